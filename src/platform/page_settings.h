// The settings store of the browser: the page's localStorage, which holds
// UTF-16 strings and may throw on a read (storage disabled, a sandboxed
// frame) or refuse a write (full, private mode). The page's side only
// copies code units; the texts are converted here (platform/text.h), so
// that whatever the page stored comes back unchanged through a save.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings.h"

namespace pf {

// What the page's storage offers, one call each.
class PageStorage {
 public:
  enum class Lookup { Found, Missing, Failed };  // Failed: the read threw
  virtual ~PageStorage() = default;
  virtual Lookup Get(const std::string& key, std::u16string& value) = 0;
  // False when the page refused to store it.
  virtual bool Set(const std::string& key, const std::u16string& value) = 0;
};

// Each key is read through once and then kept; a value the page refused to
// store lives on in memory, so the game runs on.
class PageSettings : public Settings {
 public:
  explicit PageSettings(PageStorage& page) : page_(page) {}

 protected:
  std::optional<std::string> Read(const std::string& key) const override;
  bool Write(const std::string& key, const std::string& value) override;
  bool ReadFailed(const std::string& key) const override;

 private:
  PageStorage& page_;
  mutable std::map<std::string, std::string> values_;  // read or written
  // Keys read through without a value: missing, or the read failed (also in failed_). A few at most.
  mutable std::vector<std::string> absent_, failed_;
};

}  // namespace pf
