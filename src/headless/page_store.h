// A page's localStorage for native runs: UTF-16 strings by key, with the
// browser's failures on call. The browser's own settings store
// (pf::PageSettings) runs over it exactly as it runs over the real one.
#pragma once

#include <map>
#include <string>

#include "platform/page_settings.h"

namespace headless {

class PageStore : public pf::PageStorage {
 public:
  std::map<std::string, std::u16string> items;
  bool throwOnRead = false;  // getItem throws (storage disabled)
  bool refuseWrites = false;  // setItem throws (quota exceeded, private mode)
  int writes = 0;             // setItem calls that stored something

  Lookup Get(const std::string& key, std::u16string& value) override {
    if (throwOnRead) return Lookup::Failed;
    auto it = items.find(key);
    if (it == items.end()) return Lookup::Missing;
    value = it->second;
    return Lookup::Found;
  }
  bool Set(const std::string& key, const std::u16string& value) override {
    if (refuseWrites) return false;
    items[key] = value;
    ++writes;
    return true;
  }
};

}  // namespace headless
