/*
 * Splits a joined run at its NULs: in "ab", NUL, "c", NUL the entries start at 0 and 3. The run
 * must end in a NUL, or the length scan leaves it.
 */
#include "platform/texts.h"

namespace pf {

std::vector<const char*> TextStarts(std::span<const char> joined) {
  std::vector<const char*> out;
  for (size_t at = 0; at < joined.size(); at += std::char_traits<char>::length(out.back()) + 1)
    out.push_back(joined.data() + at);
  return out;
}

std::vector<std::string> TextList(std::span<const char> joined) {
  const std::vector<const char*> starts = TextStarts(joined);
  return std::vector<std::string>(starts.begin(), starts.end());
}

}  // namespace pf
