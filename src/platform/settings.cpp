/*
 * Implements the settings front and two of its stores. Reads look at the values held back in
 * unsaved_ first and then ask the store's Read; writes first check through Readable that the store
 * could read the key, and only then call its Write. FileSettings loads its file once, in the
 * constructor, answers reads from that map, and on each write saves the whole map as a new file
 * that takes the old one's place.
 */
#include "settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace pf {

std::optional<int> ParseInt(const std::string& text) {
  // The longest number in range, -2147483648, has 11 characters. The limit also keeps the sum
  // below far from overflowing a long long; 99999999999 gets through here and fails the range
  // check.
  if (text.empty() || text.size() > 11) return std::nullopt;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  if (text[0] == '-') v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

int Settings::GetInt(const std::string& key) const {
  auto v = Value(key);
  return v ? ParseInt(*v).value_or(0) : 0;
}

int Settings::GetInt(const char* key) const { return GetInt(std::string(key)); }
bool Settings::SetInt(const char* key, int value) { return SetInt(std::string(key), value); }

std::optional<std::string> Settings::Value(const std::string& key) const {
  auto it = unsaved_.find(key);
  if (it != unsaved_.end()) return it->second;
  return Read(key);
}

bool Settings::Readable(const std::string& key) const {
  if (unsaved_.count(key)) return false;
  // Called for its side effect: a store such as PageSettings learns that a key fails only by
  // reading it.
  Read(key);
  return !ReadFailed(key);
}

bool Settings::SetString(const std::string& key, const std::string& value) {
  if (!Readable(key)) {
    // From here on Value answers from unsaved_, and later writes of the key stay in memory without
    // trying the store again.
    unsaved_[key] = value;
    return false;
  }
  return Write(key, value);
}

int SaturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

std::optional<std::string> MemorySettings::Read(const std::string& key) const {
  if (failReads) return std::nullopt;
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool MemorySettings::Write(const std::string& key, const std::string& value) {
  values[key] = value;
  return !failWrites;
}

// File image:
//   party-settings 1\n
//   then per record: "<key length> <value length>\n" <key> <value> "\n"
//   end\n
static const char kHeader[] = "party-settings 1\n";

// Lengths come before the contents, so keys and values may hold line breaks or NULs: "3 2", a line
// break and "foo42" give foo the value 42. Parsing stops at the first record that does not fit and
// keeps those before it; a wrong header gives an empty map.
std::map<std::string, std::string> FileSettings::Parse(const std::string& bytes) {
  std::map<std::string, std::string> out;
  const std::string header = kHeader;
  if (bytes.compare(0, header.size(), header) != 0) return out;
  size_t at = header.size();
  auto number = [&](char stop, size_t& value) {
    size_t start = at;
    value = 0;
    // Takes ten digits at most; an eleventh then stands where the stop character should be, and
    // the record is refused.
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && at - start < 10)
      value = value * 10 + static_cast<size_t>(bytes[at++] - '0');
    if (at == start || at >= bytes.size() || bytes[at] != stop) return false;
    ++at;
    return true;
  };
  while (at < bytes.size()) {
    if (bytes.compare(at, 4, "end\n") == 0) break;
    size_t klen, vlen;
    if (!number(' ', klen) || !number('\n', vlen)) break;
    // Compared by subtraction, since the sum of two huge lengths could wrap around and pass.
    if (klen > bytes.size() - at || vlen > bytes.size() - at - klen) break;
    size_t end = at + klen + vlen;
    if (end >= bytes.size() || bytes[end] != '\n') break;
    out[bytes.substr(at, klen)] = bytes.substr(at + klen, vlen);
    at = end + 1;
  }
  return out;
}

std::string FileSettings::Serialize(const std::map<std::string, std::string>& values) {
  std::string s = kHeader;
  for (auto& [k, v] : values) {
    s += std::to_string(k.size()) + " " + std::to_string(v.size()) + "\n";
    s += k;
    s += v;
    s += "\n";
  }
  s += "end\n";
  return s;
}

FileSettings::FileSettings(std::string path) : path_(std::move(path)) {
  std::string bytes;
  if (FILE* f = std::fopen(path_.c_str(), "rb")) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    // After a read that breaks off, the records that arrived can still be used, but nothing is
    // written: Save would replace the whole file with that part.
    unreadable_ = std::ferror(f) != 0;
    std::fclose(f);
  } else {
    // A missing file is just an empty store and may be written. Any other error makes ReadFailed
    // true for every key, so SetString never reaches Save.
    unreadable_ = errno != ENOENT;  // there, but not ours to read: keep it whole
  }
  values_ = Parse(bytes);
}

std::optional<std::string> FileSettings::Read(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool FileSettings::Write(const std::string& key, const std::string& value) {
  // The value stays in the map when Save fails, so the next save that succeeds carries it too.
  values_[key] = value;
  return Save();
}

bool FileSettings::Save() const {
  const std::string image = Serialize(values_);
  const std::string tmp = path_ + ".tmp";
  // The temporary file lies beside the real one because rename cannot cross file systems.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < image.size()) {
    ssize_t n = ::write(fd, image.data() + done, image.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // The contents must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  bool ok = done == image.size() && ::fsync(fd) == 0;
  // close comes first in the expression so that it runs even after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  std::string dir = path_.substr(0, path_.find_last_of('/') == std::string::npos ? 0 : path_.find_last_of('/'));
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace pf
