#include "yonunca/yonunca.h"

#include <iterator>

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
// Beside each list, which of its statements the Tranqui level deals (1) and
// which it leaves out (0), entry by entry.
constexpr bool kBarderosTranqui[] = {
#include "content/yonunca/barderos.tranqui.inc"
};
constexpr bool kSexualesTranqui[] = {
#include "content/yonunca/sexuales.tranqui.inc"
};
constexpr bool kAlcoholicosTranqui[] = {
#include "content/yonunca/alcoholicos.tranqui.inc"
};
constexpr bool kTranquilosTranqui[] = {
#include "content/yonunca/tranquilos.tranqui.inc"
};
static_assert(std::size(kBarderosTranqui) == std::size(kBarderos), "one mark per Barderos statement");
static_assert(std::size(kSexualesTranqui) == std::size(kSexuales), "one mark per Sexuales statement");
static_assert(std::size(kAlcoholicosTranqui) == std::size(kAlcoholicos), "one mark per Alcoholicos statement");
static_assert(std::size(kTranquilosTranqui) == std::size(kTranquilos), "one mark per Tranquilos statement");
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

std::span<const bool> BarderosTranqui() { return kBarderosTranqui; }
std::span<const bool> SexualesTranqui() { return kSexualesTranqui; }
std::span<const bool> AlcoholicosTranqui() { return kAlcoholicosTranqui; }
std::span<const bool> TranquilosTranqui() { return kTranquilosTranqui; }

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
