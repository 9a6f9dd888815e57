/*
 * Provides the built-in statement lists, the marks that say which statements the Tranqui level
 * deals, and the text form in which the players' own are stored. Each list is joined at compile
 * time and becomes a vector of strings when first asked for. YNController walks lists and marks
 * side by side by position, so both must keep the same order.
 */
#include "yonunca/yonunca.h"

#include <iterator>

#include "platform/texts.h"
#include "yonunca/items.h"

namespace yonunca {

namespace {
constexpr auto kBarderos = pf::JoinTexts<items::kBarderos>();
constexpr auto kSexuales = pf::JoinTexts<items::kSexuales>();
constexpr auto kAlcoholicos = pf::JoinTexts<items::kAlcoholicos>();
constexpr auto kTranquilos = pf::JoinTexts<items::kTranquilos>();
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
// Only the counts are compared: a statement added without its mark stops the build, a changed
// order does not.
static_assert(std::size(kBarderosTranqui) == std::size(items::kBarderos), "one mark per Barderos statement");
static_assert(std::size(kSexualesTranqui) == std::size(items::kSexuales), "one mark per Sexuales statement");
static_assert(std::size(kAlcoholicosTranqui) == std::size(items::kAlcoholicos), "one mark per Alcoholicos statement");
static_assert(std::size(kTranquilosTranqui) == std::size(items::kTranquilos), "one mark per Tranquilos statement");
}  // namespace

const std::vector<std::string>& BarderosContent() {
  // Built at the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const auto list = pf::TextList(kBarderos);
  return list;
}
const std::vector<std::string>& SexualesContent() {
  static const auto list = pf::TextList(kSexuales);
  return list;
}
const std::vector<std::string>& AlcoholicosContent() {
  static const auto list = pf::TextList(kAlcoholicos);
  return list;
}
const std::vector<std::string>& TranquilosContent() {
  static const auto list = pf::TextList(kTranquilos);
  return list;
}

std::span<const bool> BarderosTranqui() { return kBarderosTranqui; }
std::span<const bool> SexualesTranqui() { return kSexualesTranqui; }
std::span<const bool> AlcoholicosTranqui() { return kAlcoholicosTranqui; }
std::span<const bool> TranquilosTranqui() { return kTranquilosTranqui; }

// Cuts at each "#": "a#b#" gives "a" and "b", "a#b" only "a", an empty text nothing.
std::vector<std::string> SplitCustom(const std::string& stored) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t hash = stored.find('#'); hash != std::string::npos; hash = stored.find('#', start)) {
    out.push_back(stored.substr(start, hash - start));
    start = hash + 1;
  }
  return out;  // what follows the last "#" is not a statement
}

// Undoes SplitCustom as long as no statement holds a "#", which CreateYN::OnTyped takes out of the
// field.
std::string JoinCustom(const std::vector<std::string>& statements) {
  std::string s;
  for (auto& t : statements) {
    s += t;
    s += '#';
  }
  return s;
}

}  // namespace yonunca
