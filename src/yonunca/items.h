// The Yo nunca statements as written, list by list, for the program to read
// at compile time: the game keeps each list as one run of characters
// (platform/texts.h), and the Ruleta's "Yo nunca …" forfeits are found among
// them by their text, so that each statement is stored once.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace yonunca::items {

inline constexpr const char* kBarderos[] = {
#include "content/yonunca/barderos.inc"
};
inline constexpr const char* kSexuales[] = {
#include "content/yonunca/sexuales.inc"
};
inline constexpr const char* kAlcoholicos[] = {
#include "content/yonunca/alcoholicos.inc"
};
inline constexpr const char* kTranquilos[] = {
#include "content/yonunca/tranquilos.inc"
};

// The four lists one after the other: a statement's number is its place here.
inline constexpr auto kAll = [] {
  std::array<const char*, std::size(kBarderos) + std::size(kSexuales) + std::size(kAlcoholicos) + std::size(kTranquilos)>
      all{};
  size_t at = 0;
  for (std::span<const char* const> list : {std::span<const char* const>(kBarderos), std::span<const char* const>(kSexuales),
                                            std::span<const char* const>(kAlcoholicos), std::span<const char* const>(kTranquilos)})
    for (const char* s : list) all[at++] = s;
  return all;
}();

}  // namespace yonunca::items
