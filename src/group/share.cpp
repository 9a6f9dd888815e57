#include "group/share.h"

#include <algorithm>

namespace group {

namespace {

constexpr std::string_view kMagic = "QP1";

struct Words {
  const char* token;  // the kind's line in a payload
  const char* one;    // what an item is called
  const char* many;
  const char* whole;  // "Un mazo tiene que tener..."
  const char* of;     // "El nombre del mazo..."
};
constexpr Words kWords[] = {
    {"mazo", "palabra", "palabras", "Un mazo", "del mazo"},
    {"ruleta", "prenda", "prendas", "Una ruleta", "de la ruleta"},
    {"yonunca", "frase", "frases", "Un link", ""},
};
const Words& WordsOf(Kind kind) { return kWords[static_cast<int>(kind)]; }

std::string Why(Broken broken, Kind kind) {
  const Words& w = WordsOf(kind);
  const Bounds& b = BoundsOf(kind);
  switch (broken) {
    case Broken::None: return "";
    case Broken::Empty: return "El link llegó vacío: pedí que te lo manden de nuevo.";
    case Broken::TooBig: return "Este link trae demasiado para abrirlo.";
    case Broken::NotOurs: return "Este link no es de ¿Qué pinta?";
    case Broken::Newer:
    case Broken::Unknown: return "Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo.";
    case Broken::Cut: return "El link llegó cortado: pedí que te lo manden de nuevo, entero.";
    case Broken::Encoding: return "El link trae letras que no se pueden leer: pedí que te lo manden de nuevo.";
    case Broken::Control: return "El link trae caracteres invisibles que no se pueden usar.";
    case Broken::Markup: return "El link trae < o >, que no se pueden usar.";
    case Broken::Name: return std::string("El nombre ") + w.of + " tiene que tener de 1 a " + std::to_string(kMaxListName) + " letras.";
    case Broken::Count:
      return std::string(w.whole) + " tiene que tener de " + std::to_string(b.minItems) + " a " +
             std::to_string(b.maxItems) + " " + w.many + ".";
    case Broken::Item:
      return std::string("Cada ") + w.one + " tiene que tener de 1 a " + std::to_string(b.maxLength) + " letras" +
             (kind == Kind::Statements ? ", sin #." : ".");
    case Broken::Repeated: return std::string("El link trae ") + w.many + " repetidas.";
    case Broken::Damaged: break;
  }
  return "El link está dañado: pedí que te lo manden de nuevo.";
}

// A count as the encoder writes it: decimal digits, no leading zero.
int CountOf(std::string_view line) {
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
    if (first.size() == bytes.size() && kMagic.substr(0, first.size()) == first) return Broken::Cut;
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
  d.kind = static_cast<Kind>(known - std::begin(kWords));
  if (!line(name) || !line(count)) return Broken::Cut;
  const int n = CountOf(count);
  if (n < 0) return Broken::Damaged;
  if (n < BoundsOf(d.kind).minItems || n > BoundsOf(d.kind).maxItems) return Broken::Count;
  d.list.name = name;
  for (std::string_view item; static_cast<int>(d.list.items.size()) < n; d.list.items.emplace_back(item))
    if (!line(item)) return Broken::Cut;
  if (!bytes.empty()) return Broken::Damaged;  // more items than it says
  switch (FlawOf(d.kind, d.list)) {
    case Flaw::None: return Broken::None;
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
  std::string out = std::string(kMagic) + "\n" + WordsOf(kind).token + "\n" +
                    (kind == Kind::Statements ? "" : list.name) + "\n" + std::to_string(list.items.size()) + "\n";
  for (const std::string& item : list.items) out += item + "\n";
  return out.size() <= kMaxPayload ? out : std::string();
}

std::vector<std::string> Shareable(const std::vector<std::string>& statements) {
  std::vector<std::string> out;
  size_t bytes = EncodePayload(Kind::Statements, {}).size() + 2;  // the count grows to three digits
  for (const std::string& typed : statements) {
    std::string clean = CleanName(typed);
    const Problem p = CheckItem(Kind::Statements, out, clean);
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
  const std::string count = std::to_string(n) + " " + (n == 1 ? w.one : w.many);
  if (kind == Kind::Statements) return "Yo nunca: " + count;
  return std::string(kind == Kind::Deck ? "Mazo" : "Ruleta") + " «" + list.name + "», " + count;
}

}  // namespace group
