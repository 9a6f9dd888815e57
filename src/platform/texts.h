// A text list kept as one run of characters, each entry ended by a NUL, built
// at compile time from an array of literals. The program then holds the
// characters alone, without a table of addresses beside them; the lists the
// games use are split from it at their first use.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace pf {

template <size_t N>
constexpr size_t JoinedSize(const char* const (&items)[N]) {
  size_t size = 0;
  for (const char* s : items) {
    while (*s++) ++size;
    ++size;
  }
  return size;
}

// The entries of `Items` (an array of literals), each followed by a NUL.
template <auto& Items>
constexpr auto JoinTexts() {
  std::array<char, JoinedSize(Items)> out{};
  size_t at = 0;
  for (const char* s : Items) {
    while (*s) out[at++] = *s++;
    out[at++] = '\0';
  }
  return out;
}

// The entries of a joined list, in order.
std::vector<std::string> TextList(std::span<const char> joined);
// Where each entry of a joined list begins (the list itself stays put).
std::vector<const char*> TextStarts(std::span<const char> joined);

}  // namespace pf
