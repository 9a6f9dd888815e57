// The persistent settings store: integers and texts by key. A missing key,
// or an integer key holding something that is not a number, reads as 0 or
// the empty text. Writes report whether they reached permanent storage; the
// value is kept in memory either way, so the game runs on. A key that the
// store could not read is never written over: what was stored may still be
// there, so new values stay in memory and the write reports failure.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace pf {

class Settings {
 public:
  virtual ~Settings() = default;
  bool HasKey(const std::string& key) const { return Value(key).has_value(); }
  int GetInt(const std::string& key) const;
  std::string GetString(const std::string& key) const { return Value(key).value_or(""); }
  bool SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }
  // The same for a key written in the code: its string made here, not at every call.
  int GetInt(const char* key) const;
  bool SetInt(const char* key, int value);
  bool SetString(const std::string& key, const std::string& value);
  // False when reading the key failed (not when it is missing).
  bool Readable(const std::string& key) const;

 protected:
  virtual std::optional<std::string> Read(const std::string& key) const = 0;
  virtual bool Write(const std::string& key, const std::string& value) = 0;
  // Whether the last read of the key failed; hosts whose reads can fail say so.
  virtual bool ReadFailed(const std::string& /*key*/) const { return false; }

 private:
  std::optional<std::string> Value(const std::string& key) const;
  std::map<std::string, std::string> unsaved_;  // values of unreadable keys
};

// a + b, held at the ends of int's range instead of overflowing.
int SaturatingAdd(int a, int b);

// Strict decimal integer in 32 bits, or nothing.
std::optional<int> ParseInt(const std::string& text);

// Kept in memory only. `failWrites` makes writes report failure (a full disk);
// `failReads` makes every read fail (a store that cannot be opened).
class MemorySettings : public Settings {
 public:
  bool failWrites = false;
  bool failReads = false;
  std::map<std::string, std::string> values;

 protected:
  std::optional<std::string> Read(const std::string& key) const override;
  bool Write(const std::string& key, const std::string& value) override;
  bool ReadFailed(const std::string&) const override { return failReads; }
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
  bool ReadFailed(const std::string&) const override { return unreadable_; }

 private:
  bool Save() const;
  bool unreadable_ = false;  // the file is there but could not be read
  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace pf
