/*
 * Writes a list as the line-by-line text of a shared link and reads such text back, with the
 * Spanish lines the player sees. Decode hands the bytes to Read, which consumes them from the
 * front, fills the result as it goes and stops at the first thing wrong; Decode then adds the line
 * from Why and drops the half-read list. kWords ties the two directions together, since both take
 * a kind's token from it. Shareable picks the statements that EncodePayload can carry.
 */
#include "group/share.h"

#include <algorithm>

namespace group {

namespace {

constexpr std::string_view kMagic = "QP1";

struct Words {
  const char* token;  // the kind's line in a payload
  const char* one;    // what an item is called
  const char* many;
  const char* described;  // for Describe
  const char* broken[4];  // Why: Name, Count, Item, Repeated
};
// The entries stand in the order of Kind's values: WordsOf indexes by the enum and Read turns a
// position back into a Kind, so a new kind goes at the same place in both.
constexpr Words kWords[] = {
    {"mazo", "palabra", "palabras", "Mazo @, #",
     {"El nombre del mazo tiene que tener de 1 a 24 letras.", "Un mazo tiene que tener de 10 a 300 palabras.",
      "Cada palabra tiene que tener de 1 a 40 letras.", "El link trae palabras repetidas."}},
    {"ruleta", "prenda", "prendas", "Ruleta @, #",
     {"El nombre de la ruleta tiene que tener de 1 a 24 letras.", "Una ruleta tiene que tener de 2 a 24 prendas.",
      "Cada prenda tiene que tener de 1 a 120 letras.", "El link trae prendas repetidas."}},
    {"yonunca", "frase", "frases", "Yo nunca: #",
     {"", "Un link tiene que tener de 1 a 200 frases.", "Cada frase tiene que tener de 1 a 120 letras, sin #.",
      "El link trae frases repetidas."}},
};
const Words& WordsOf(Kind kind) { return kWords[static_cast<int>(kind)]; }

// Up to Markup, by Broken; Damaged's line also stands for what has no other.
constexpr const char* kBroken[] = {
    "",
    "El link llegó vacío: pedí que te lo manden de nuevo.",
    "Este link trae demasiado para abrirlo.",
    "Este link no es de ¿Qué pinta?",
    "Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo.",
    "Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo.",
    "El link llegó cortado: pedí que te lo manden de nuevo, entero.",
    "El link está dañado: pedí que te lo manden de nuevo.",
    "El link trae letras que no se pueden leer: pedí que te lo manden de nuevo.",
    "El link trae caracteres invisibles que no se pueden usar.",
    "El link trae < o >, que no se pueden usar.",
};

}  // namespace

// Values below Name share kBroken; from Name on the line is the kind's own, so Count, one past
// Name, reads broken[1]. An empty line, as statements have for Name, falls back to Damaged's,
// while None keeps its empty one.
const char* Why(Broken broken, Kind kind) {
  const int i = static_cast<int>(broken);
  constexpr int kOwn = static_cast<int>(Broken::Name);
  const char* line = i < kOwn ? kBroken[i] : WordsOf(kind).broken[i - kOwn];
  return *line || broken == Broken::None ? line : kBroken[static_cast<int>(Broken::Damaged)];
}

namespace {

// A count as the encoder writes it: decimal digits, no leading zero.
int CountOf(std::string_view line) {
  // Six digits at most keep n well inside an int. "0" passes but "042" does not, since the encoder
  // would write 42 and the bytes would differ.
  if (line.empty() || line.size() > 6 || (line[0] == '0' && line.size() > 1)) return -1;
  int n = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

Broken Read(std::string_view bytes, Decoded& d) {
  if (bytes.empty()) return Broken::Empty;
  if (bytes.size() > kMaxPayload) return Broken::TooBig;
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (first != kMagic) {
    // With no line break at all, a beginning of the magic such as "QP" is a link cut short; "QP"
    // followed by a break is not ours.
    if (first.size() == bytes.size() && kMagic.substr(0, first.size()) == first) return Broken::Cut;
    // min keeps substr from throwing on a line of fewer than two characters. "QP12" counts as
    // later, "QP0" and "QPx" as not ours.
    const std::string_view version = first.substr(std::min<size_t>(2, first.size()));
    const bool later = first.substr(0, 2) == "QP" && !version.empty() && version[0] != '0' &&
                       std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    return later ? Broken::Newer : Broken::NotOurs;
  }
  switch (CheckChars(bytes, true)) {
    case Chars::Encoding: return Broken::Encoding;
    case Chars::Control: return Broken::Control;
    case Chars::Markup: return Broken::Markup;
    case Chars::Fine: break;
  }
  if (bytes.back() != '\n') return Broken::Cut;
  // The last byte is a break, so the first line has one too and skipping size + 1 stays within the
  // bytes.
  bytes.remove_prefix(first.size() + 1);
  auto line = [&bytes](std::string_view& out) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return false;
    out = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return true;
  };
  std::string_view kind, name, count;
  if (!line(kind)) return Broken::Cut;
  const auto known = std::find_if(std::begin(kWords), std::end(kWords), [&](const Words& w) { return kind == w.token; });
  if (known == std::end(kWords)) return Broken::Unknown;
  // Set before the checks below, so that Why can word their refusals for this kind.
  d.kind = static_cast<Kind>(known - std::begin(kWords));
  if (!line(name) || !line(count)) return Broken::Cut;
  const int n = CountOf(count);
  if (n < 0) return Broken::Damaged;
  // Checked before the loop, so the number in the link cannot ask for more items than the kind
  // allows.
  if (n < BoundsOf(d.kind).minItems || n > BoundsOf(d.kind).maxItems) return Broken::Count;
  d.list.name = name;
  for (std::string_view item; static_cast<int>(d.list.items.size()) < n; d.list.items.push_back(std::string(item)))
    if (!line(item)) return Broken::Cut;
  if (!bytes.empty()) return Broken::Damaged;  // more items than it says
  switch (FlawOf(d.kind, d.list)) {
    case Flaw::None: return Broken::None;
    // Statements carry an empty name line, so for them a bad name means a malformed payload.
    case Flaw::Name: return d.kind == Kind::Statements ? Broken::Damaged : Broken::Name;
    case Flaw::Count: return Broken::Count;
    case Flaw::Item: return Broken::Item;
    case Flaw::Repeated: return Broken::Repeated;
    case Flaw::Untrimmed: break;
  }
  return Broken::Damaged;
}

}  // namespace

std::string EncodePayload(Kind kind, const List& list) {
  std::string out = Fill("QP1\n~\n", WordsOf(kind).token);
  if (kind != Kind::Statements) out += list.name;
  FillIn(out, "\n#\n", {}, list.items.size());
  for (const std::string& item : list.items) (out += item) += '\n';
  return out.size() <= kMaxPayload ? out : std::string();
}

std::vector<std::string> Shareable(const std::vector<std::string>& statements) {
  std::vector<std::string> out;
  // Empty, the payload is 15 bytes with the count "0"; two more leave room for a count like 200,
  // so the sum never falls short of the real size.
  size_t bytes = EncodePayload(Kind::Statements, {}).size() + 2;  // the count grows to three digits
  for (const std::string& typed : statements) {
    std::string clean = CleanName(typed);
    const Problem p = CheckItem(Kind::Statements, out, clean);
    // A full list or too many bytes ends the search, even if a shorter statement follows; any
    // other problem skips just this one.
    if (p == Problem::Full || bytes + clean.size() + 1 > kMaxPayload) break;
    if (p != Problem::None) continue;
    bytes += clean.size() + 1;
    out.push_back(std::move(clean));
  }
  return out;
}

Decoded Decode(std::string_view bytes) {
  Decoded d;
  d.broken = Read(bytes, d);
  if (d.broken != Broken::None) {
    d.why = Why(d.broken, d.kind);
    d.list = {};
  }
  return d;
}

std::string Describe(Kind kind, const List& list) {
  const Words& w = WordsOf(kind);
  const size_t n = list.items.size();
  std::string out = Fill(w.described, list.name, n);
  FillIn(out, " ~", n == 1 ? w.one : w.many);
  return out;
}

}  // namespace group
