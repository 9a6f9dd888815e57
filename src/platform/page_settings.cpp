/*
 * Reads each key from the page at most once: a value found or written is answered from memory
 * afterwards, and a key without one is remembered as such.
 */
#include "page_settings.h"

#include <algorithm>

#include "text.h"

namespace pf {

namespace {
bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

std::optional<std::string> PageSettings::Read(const std::string& key) const {
  auto it = values_.find(key);
  // values_ comes before absent_, because a key once read as missing stays in absent_ after a
  // later Write.
  if (it != values_.end()) return it->second;
  if (Holds(absent_, key)) return std::nullopt;
  std::u16string units;
  const PageStorage::Lookup found = page_.Get(key, units);
  if (found == PageStorage::Lookup::Found) return values_[key] = Wtf8FromUtf16(units);
  // A failed key goes into both lists: absent_ stops another try, failed_ makes
  // Settings::SetString keep new values off the page.
  if (found == PageStorage::Lookup::Failed) failed_.push_back(key);
  absent_.push_back(key);
  return std::nullopt;
}

bool PageSettings::ReadFailed(const std::string& key) const { return Holds(failed_, key); }

bool PageSettings::Write(const std::string& key, const std::string& value) {
  values_[key] = value;
  return page_.Set(key, Utf16FromWtf8(value));
}

}  // namespace pf
