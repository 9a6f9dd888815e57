/*
 * Splits a joined list, stepping past each entry's closing NUL to the next.
 */
#include "platform/texts.h"

namespace pf {

std::vector<std::string> TextList(std::span<const char> joined) {
  std::vector<std::string> out;
  for (size_t at = 0; at < joined.size(); at += out.back().size() + 1) out.emplace_back(joined.data() + at);
  return out;
}

}  // namespace pf
