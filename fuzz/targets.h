// Fuzz targets: the native settings file and the loader of the players'
// own Yo nunca statements. Built as libFuzzer binaries with clang
// (make fuzz), and replayed over the seed corpus by the unit tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "headless/headless.h"
#include "platform/settings.h"
#include "yonunca/lists.h"

namespace fuzz {

// Any file image parses; what is read back serializes and parses to the same.
inline void Settings(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto values = pf::FileSettings::Parse(bytes);
  auto again = pf::FileSettings::Parse(pf::FileSettings::Serialize(values));
  if (again != values) __builtin_trap();
}

// Any stored value loads at launch without trouble, and saving the loaded
// list gives back the value without its tail after the last "#".
inline void Custom(const uint8_t* data, size_t size) {
  std::string stored(reinterpret_cast<const char*>(data), size);
  pf::MemorySettings store;
  store.values["Personalizados"] = stored;
  headless::Headless h(&store);
  const auto& list = h.app().state<yonunca::YNShared>().Personalizados;
  std::string joined = yonunca::JoinCustom(list);
  size_t last = stored.rfind('#');
  if (joined != (last == std::string::npos ? "" : stored.substr(0, last + 1))) __builtin_trap();
  if (yonunca::SplitCustom(joined) != list) __builtin_trap();
}

}  // namespace fuzz
