// The persistent settings store: integers and texts by key. A missing key,
// or an integer key holding something that is not a number, reads as 0 or
// the empty text. Writes report whether they reached permanent storage; the
// value is kept in memory either way, so the game runs on.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace pf {

class Settings {
 public:
  virtual ~Settings() = default;
  bool HasKey(const std::string& key) const { return Read(key).has_value(); }
  int GetInt(const std::string& key) const;
  std::string GetString(const std::string& key) const { return Read(key).value_or(""); }
  bool SetInt(const std::string& key, int value) { return Write(key, std::to_string(value)); }
  bool SetString(const std::string& key, const std::string& value) { return Write(key, value); }

 protected:
  virtual std::optional<std::string> Read(const std::string& key) const = 0;
  virtual bool Write(const std::string& key, const std::string& value) = 0;
};

// Strict decimal integer in 32 bits, or nothing.
std::optional<int> ParseInt(const std::string& text);

// Kept in memory only. `failWrites` makes writes report failure (a full disk).
class MemorySettings : public Settings {
 public:
  bool failWrites = false;
  std::map<std::string, std::string> values;

 protected:
  std::optional<std::string> Read(const std::string& key) const override;
  bool Write(const std::string& key, const std::string& value) override;
};

// One file, replaced atomically on every write (temporary file, flush, rename),
// so that a crash leaves either the old or the new file whole.
class FileSettings : public Settings {
 public:
  explicit FileSettings(std::string path);
  const std::string& path() const { return path_; }
  // Reads the records of a file image; a damaged tail is dropped.
  static std::map<std::string, std::string> Parse(const std::string& bytes);
  static std::string Serialize(const std::map<std::string, std::string>& values);

 protected:
  std::optional<std::string> Read(const std::string& key) const override;
  bool Write(const std::string& key, const std::string& value) override;

 private:
  bool Save() const;
  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace pf
