#include "platform/texts.h"

namespace pf {

std::vector<std::string> TextList(std::span<const char> joined) {
  std::vector<std::string> out;
  for (size_t at = 0; at < joined.size(); at += out.back().size() + 1) out.emplace_back(joined.data() + at);
  return out;
}

std::vector<const char*> TextStarts(std::span<const char> joined) {
  std::vector<const char*> out;
  for (size_t at = 0; at < joined.size(); at += std::char_traits<char>::length(out.back()) + 1)
    out.push_back(joined.data() + at);
  return out;
}

}  // namespace pf
