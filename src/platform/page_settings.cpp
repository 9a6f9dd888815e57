/*
 * Answers settings reads from a cache filled on first use, and sends each write to both the cache
 * and the page.
 */
#include "page_settings.h"

#include "text.h"

namespace pf {

std::optional<std::string> PageSettings::Read(const std::string& key) const {
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  std::u16string units;
  std::optional<std::string> v;
  switch (page_.Get(key, units)) {
    case PageStorage::Lookup::Found: v = Wtf8FromUtf16(units); break;
    case PageStorage::Lookup::Missing: break;
    case PageStorage::Lookup::Failed: failed_.insert(key); break;
  }
  // A missing or failed key is cached as nullopt too, so the page is not asked again.
  cache_[key] = v;
  return v;
}

bool PageSettings::Write(const std::string& key, const std::string& value) {
  cache_[key] = value;
  return page_.Set(key, Utf16FromWtf8(value));
}

}  // namespace pf
