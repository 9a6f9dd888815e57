#include "yonunca/yonunca.h"

namespace yonunca {

namespace {
// Tables of literals, unlike the other lists (platform/texts.h): most statements
// are the end of a Ruleta "Yo nunca …" forfeit, and the linker keeps each inside it.
const char* const kBarderos[] = {
#include "content/yonunca/barderos.inc"
};
const char* const kSexuales[] = {
#include "content/yonunca/sexuales.inc"
};
const char* const kAlcoholicos[] = {
#include "content/yonunca/alcoholicos.inc"
};
const char* const kTranquilos[] = {
#include "content/yonunca/tranquilos.inc"
};
template <size_t N>
std::vector<std::string> List(const char* const (&items)[N]) {
  return std::vector<std::string>(items, items + N);
}
}  // namespace

const std::vector<std::string>& BarderosContent() {
  static const auto list = List(kBarderos);
  return list;
}
const std::vector<std::string>& SexualesContent() {
  static const auto list = List(kSexuales);
  return list;
}
const std::vector<std::string>& AlcoholicosContent() {
  static const auto list = List(kAlcoholicos);
  return list;
}
const std::vector<std::string>& TranquilosContent() {
  static const auto list = List(kTranquilos);
  return list;
}

std::vector<std::string> SplitCustom(const std::string& stored) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t hash = stored.find('#'); hash != std::string::npos; hash = stored.find('#', start)) {
    out.push_back(stored.substr(start, hash - start));
    start = hash + 1;
  }
  return out;  // what follows the last "#" is not a statement
}

std::string JoinCustom(const std::vector<std::string>& statements) {
  std::string s;
  for (auto& t : statements) {
    s += t;
    s += '#';
  }
  return s;
}

}  // namespace yonunca
