// The forfeit generator: a kind draw, then the kind's own draws of tint and
// text; and what a forfeit's text makes drink.
#include <array>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "group/level.h"
#include "group/night.h"
#include "platform/texts.h"
#include "ruleta/ruleta.h"
#include "yonunca/items.h"
#include "yonunca/yonunca.h"

namespace ruleta {

namespace {
constexpr const char* kYoNunca[] = {
#include "content/ruleta/yo_nunca.inc"
};
constexpr const char* kCalaveraItems[] = {
#include "content/ruleta/calavera.inc"
};
constexpr auto kCalavera = pf::JoinTexts<kCalaveraItems>();
constexpr const char* kQuePrefieresItems[] = {
#include "content/ruleta/que_prefieres.inc"
};
constexpr auto kQuePrefieres = pf::JoinTexts<kQuePrefieresItems>();
constexpr const char* kPPTItems[] = {
#include "content/ruleta/ppt.inc"
};
constexpr auto kPPT = pf::JoinTexts<kPPTItems>();
constexpr const char* kMorderItems[] = {
#include "content/ruleta/morder.inc"
};
constexpr auto kMorder = pf::JoinTexts<kMorderItems>();
constexpr const char* kRandomSpriteItems[] = {
#include "content/ruleta/random_sprite.inc"
};
constexpr auto kRandomSprite = pf::JoinTexts<kRandomSpriteItems>();
constexpr const char* kTranquiItems[] = {
#include "content/ruleta/tranqui.inc"
};
constexpr auto kTranqui = pf::JoinTexts<kTranquiItems>();

// Each entry's mark for the Tranqui level: true when it suits any group.
constexpr bool kYoNuncaOk[] = {
#include "content/ruleta/yo_nunca.tranqui.inc"
};
constexpr bool kCalaveraOk[] = {
#include "content/ruleta/calavera.tranqui.inc"
};
constexpr bool kQuePrefieresOk[] = {
#include "content/ruleta/que_prefieres.tranqui.inc"
};
constexpr bool kPPTOk[] = {
#include "content/ruleta/ppt.tranqui.inc"
};
constexpr bool kMorderOk[] = {
#include "content/ruleta/morder.tranqui.inc"
};
constexpr bool kRandomSpriteOk[] = {
#include "content/ruleta/random_sprite.tranqui.inc"
};
static_assert(std::size(kYoNuncaOk) == std::size(kYoNunca) && std::size(kCalaveraOk) == std::size(kCalaveraItems) &&
                  std::size(kQuePrefieresOk) == std::size(kQuePrefieresItems) && std::size(kPPTOk) == std::size(kPPTItems) &&
                  std::size(kMorderOk) == std::size(kMorderItems) && std::size(kRandomSpriteOk) == std::size(kRandomSpriteItems),
              "one Tranqui mark per entry");

// Most "Yo nunca …" forfeits are a Yo nunca statement after "Yo nunca ": each
// is kept as the statement's number (yonunca/items.h), found at compile time,
// and the few of the Ruleta's own (a negative number, -1 the first) as text.
constexpr bool Same(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
constexpr int StatementOf(const char* forfeit) {
  for (const char* p = "Yo nunca "; *p; ++p, ++forfeit)
    if (*forfeit != *p) return -1;
  // Plain indices and the first letter first: the compilers bound the steps
  // of a constant evaluation, and this one compares hundreds of texts each.
  const char* const* all = yonunca::items::kAll.data();
  for (int n = 0, size = static_cast<int>(yonunca::items::kAll.size()); n < size; ++n)
    if (*all[n] == *forfeit && Same(forfeit, all[n])) return n;
  return -1;
}
constexpr auto kYoNuncaFrom = [] {
  std::array<short, std::size(kYoNunca)> from{};
  short own = 0;
  for (size_t i = 0; i < from.size(); ++i) {
    const int n = StatementOf(kYoNunca[i]);
    from[i] = static_cast<short>(n >= 0 ? n : -1 - own++);
  }
  return from;
}();
constexpr size_t kYoNuncaOwnSize = [] {
  size_t size = 0;
  for (size_t i = 0; i < kYoNuncaFrom.size(); ++i)
    if (kYoNuncaFrom[i] < 0) size += std::string_view(kYoNunca[i]).size() + 1;
  return size;
}();
constexpr auto kYoNuncaOwn = [] {
  std::array<char, kYoNuncaOwnSize> out{};
  size_t at = 0;
  for (size_t i = 0; i < kYoNuncaFrom.size(); ++i)
    if (kYoNuncaFrom[i] < 0)
      for (const char* c = kYoNunca[i];; ++c)
        if (!(out[at++] = *c)) break;
  return out;
}();

bool Has(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (text.find(w) != std::string_view::npos) return true;
  return false;
}
}  // namespace

const ForfeitLists& Lists() {
  static const std::vector<std::string> yoNuncaTexts = [] {
    std::vector<const std::string*> statements;
    for (auto* list : {&yonunca::BarderosContent(), &yonunca::SexualesContent(), &yonunca::AlcoholicosContent(),
                       &yonunca::TranquilosContent()})
      for (const std::string& s : *list) statements.push_back(&s);
    const std::vector<std::string> own = pf::TextList(kYoNuncaOwn);
    std::vector<std::string> out;
    for (short n : kYoNuncaFrom) out.push_back(n >= 0 ? "Yo nunca " + *statements[n] : own[-1 - n]);
    return out;
  }();
  static const std::vector<const char*> yoNunca = [] {
    std::vector<const char*> out;
    for (const std::string& s : yoNuncaTexts) out.push_back(s.c_str());
    return out;
  }();
  static const std::vector<const char*> calavera = pf::TextStarts(kCalavera), quePrefieres = pf::TextStarts(kQuePrefieres),
                                        ppt = pf::TextStarts(kPPT), morder = pf::TextStarts(kMorder),
                                        randomSprite = pf::TextStarts(kRandomSprite), tranqui = pf::TextStarts(kTranqui);
  static const ForfeitLists lists{yoNunca, calavera, quePrefieres, ppt, morder, randomSprite, tranqui};
  return lists;
}

void Prendas::Start() {
  tranqui_ = group::Tranqui(app());
  // The mild forfeits are drawn apart from the wheel's own draws, which stay
  // those of Picante: seeded from a copy, the game's generator is not moved.
  pf::Random copy = app().random();
  mild_.Seed(copy.Next());
  iString.resize(iString.size() + kSlots);
  for (int i = 0; i < kSlots; ++i) RandomItem(i);
}

// Maps a draw from 0 to 99 to a kind. The bounds are inclusive and must stay in rising order,
// since the first match wins; a kind's chance is the gap to the bound before it. Thus tragos takes
// 30 to 59, which is 30 in 100, calavera takes 86 alone, and PPT gets the remaining 95 to 99.
Prendas::Item Prendas::RandomToItem(int d) {
  if (d <= 8) return Item::shots;
  if (d <= 12) return Item::boca;
  if (d <= 15) return Item::morder;
  if (d <= 19) return Item::nariz;
  if (d <= 22) return Item::vuelta;
  if (d <= 29) return Item::randomSprite;
  if (d <= 59) return Item::tragos;
  if (d <= 65) return Item::beso;
  if (d <= 69) return Item::ropa;
  if (d <= 72) return Item::fuerza;
  if (d <= 76) return Item::barquito;
  if (d <= 79) return Item::hielo;
  if (d <= 82) return Item::señala;
  if (d <= 85) return Item::yoNunca;
  if (d == 86) return Item::calavera;
  if (d <= 94) return Item::quePrefieres;
  return Item::PPT;
}

void Prendas::Put(int position, const std::string& sprite, Color tint, const char* text) {
  // Indexed by the value of Color, so the order must follow that enum, not the order in which the
  // header declares the four tint fields.
  const pf::Color32 tints[] = {negro, rojo, verde, noncolor};
  pf::Object& slot = *Items[position];
  slot.SetSprite(sprite);
  slot.SetColor(tints[static_cast<int>(tint)]);
  slot.SetLabel(text);  // what a screen reader says for the slot
  // Kept in step with the icon and tint: EndCanvas::WritePrenda shows this text next to the sprite
  // and color it reads from the slot.
  iString[position] = text;
}

void Prendas::RandomItem(int position) {
  if (position < 0 || position >= static_cast<int>(Items.size()) || position >= static_cast<int>(iString.size()))
    return;
  pf::Random& rng = app().random();
  auto draw = [&rng](int n) { return rng.Range(0, n + 1); };  // 0 to n, both included
  // The draw as Picante has it; Tranqui then puts a mild forfeit in place of
  // a heavy one, after all of the kind's draws, so every draw stays the same.
  bool heavy = false;
  auto pick = [&](const std::string& sprite, Color tint, const auto& list, const bool* fine) {
    const int size = static_cast<int>(std::size(list));
    const int i = draw(size - 1);
    Put(position, sprite, tint, list[i]);
    heavy = !fine[i];
  };
  const Item kind = RandomToItem(draw(99));
  switch (kind) {
    case Item::shots: {
      int a = draw(9);
      if (a <= 4) Put(position, shots, Color::negro, draw(3) <= 2 ? "Tomás un shot" : "tomás 2 shots");
      else if (a <= 7) Put(position, shots, Color::rojo, draw(1) == 0 ? "Reparte un shot" : "Reparte 3 shots");
      else Put(position, shots, Color::verde, "Todos toman 1 shot");
      break;
    }
    case Item::boca:
      if (draw(1) == 0) Put(position, boca, Color::negro, "Te hacen un trago en la boca");
      else Put(position, boca, Color::rojo, "Elige a quien le harás un trago en la boca");
      break;
    case Item::tragos: {
      int a = draw(9);
      if (a <= 4) {
        const std::string* sprites[] = {&tragos2, &tragos4, &tragos6, &tragos8, &tragos10};
        const char* texts[] = {"Tomás 2 tragos", "Tomás 4 tragos", "Tomás 6 tragos", "Tomás 8 tragos",
                               "Tomás 10 tragos"};
        int b = draw(4);
        Put(position, *sprites[b], Color::negro, texts[b]);
        heavy = b >= 3;  // more than six sips is heavy drinking
      } else if (a <= 6) {
        const std::string* sprites[] = {&tragos4, &tragos6, &tragos8, &tragos10, &tragos20};
        const char* texts[] = {"Reparte 4 tragos", "Reparte 6 tragos", "Reparte 8 tragos", "Reparte 10 tragos",
                               "Reparte 20 tragos"};
        int b = draw(4);
        Put(position, *sprites[b], Color::rojo, texts[b]);
        heavy = b >= 2;  // 8, 10 or 20 to deal out
      } else {
        if (draw(1) == 0) Put(position, tragos2, Color::verde, "Todos toman 2 tragos");
        else Put(position, tragos4, Color::verde, "Todos toman 4 tragos");
      }
      break;
    }
    case Item::beso: {
      if (draw(9) <= 6) {
        const char* texts[] = {"Beso al de la derecha", "Beso al de la izquierda", "Chape al de la derecha"};
        Put(position, beso, Color::negro, texts[draw(2)]);
      } else {
        Put(position, beso, Color::rojo,
            draw(1) == 0 ? "Elige a dos para que se besen" : "Elige a 3 para que hagan un beso triple");
      }
      break;
    }
    case Item::ropa: {
      int a = draw(9);
      if (a <= 4) Put(position, ropa, Color::negro, "Te quitas una prenda");
      else if (a <= 6) Put(position, ropa, Color::rojo, "Elige a alguien para que se saque una prenda");
      else Put(position, ropa, Color::verde, "todos se sacan una prenda");
      break;
    }
    case Item::fuerza: Put(position, fuerza, Color::negro, "Haz 10 flexiones"); break;
    case Item::barquito:
      Put(position, barquito, Color::verde, "todos juegan una ronda de barquito peruano");
      break;
    case Item::hielo: Put(position, hielo, Color::verde, "Todos juegan a pasarse el hielo"); break;
    case Item::nariz:
      Put(position, nariz, Color::noncolor, "La última persona que se pone el dedo en la nariz toma 5 tragos!");
      break;
    case Item::vuelta:
      Put(position, vuelta, Color::noncolor,
          "Haz todas las prendas que le toquen a todos hasta que sea tu turno de nuevo!");
      break;
    case Item::señala:
      Put(position, señala, Color::verde,
          draw(1) == 1 ? "El grupo elige al más borracho y toma 3 tragos" : "El grupo elige al más careta y toma 3 tragos");
      break;
    case Item::yoNunca: pick(yoNunca, Color::verde, Lists().yoNunca, kYoNuncaOk); break;
    case Item::calavera: pick(calavera, Color::noncolor, Lists().calavera, kCalaveraOk); break;
    case Item::quePrefieres: pick(quePrefieres, Color::negro, Lists().quePrefieres, kQuePrefieresOk); break;
    case Item::PPT: pick(PPT, Color::negro, Lists().PPT, kPPTOk); break;
    case Item::morder: pick(morder, Color::noncolor, Lists().morder, kMorderOk); break;
    case Item::randomSprite: pick(RandomSprite, Color::noncolor, Lists().randomSprite, kRandomSpriteOk); break;
  }
  if (tranqui_ && (heavy || LeftOutInTranqui(kind))) PutMild(position);
}

// Kisses, undressing, bites, drinks into someone's mouth, shots and the
// drinking games that end in a whole glass (the barquito peruano, the
// calavera), and the ice passed from mouth to mouth.
bool Prendas::LeftOutInTranqui(Item kind) {
  switch (kind) {
    case Item::shots: case Item::boca: case Item::beso: case Item::ropa: case Item::barquito: case Item::hielo:
    case Item::calavera: case Item::morder:
      return true;
    default:
      return false;
  }
}

// The next of the mild forfeits, shuffled as a deck so none comes back before
// the rest have shown. Its icon follows its words, its tint its opening.
void Prendas::PutMild(int position) {
  if (mildDeck_.empty()) {
    for (int i = 0; i < static_cast<int>(std::size(kTranquiItems)); ++i) mildDeck_.push_back(i);
    for (int i = static_cast<int>(mildDeck_.size()) - 1; i > 0; --i) std::swap(mildDeck_[i], mildDeck_[mild_.Range(0, i + 1)]);
  }
  const char* text = Lists().tranqui[mildDeck_.back()];
  mildDeck_.pop_back();
  const std::string_view t = text;
  const std::string& sprite =
      Has(t, {"Imitá", "Actuá", "Narrá", "Hacé de ", "mímica", "acento", "Hablá como", "Presentá"}) ? actuar
      : Has(t, {"piropo", "Decile", "Dedicale", "halago", "Mandale", "Cantale"}) ? piropo
      : Has(t, {"sorbo"}) ? sorbo
                          : reto;
  const Color tint = t.starts_with("Todos")                                   ? Color::verde
                     : t.starts_with("Elegí")                                 ? Color::rojo
                     : t.starts_with("El último") || t.starts_with("El primero") ? Color::noncolor
                                                                              : Color::negro;
  Put(position, sprite, tint, text);
}

int SipsFor(std::string_view t, bool* everyone) {
  if (everyone) *everyone = false;
  constexpr std::string_view kBadLuck = "Mala suerte… ";
  if (t.starts_with(kBadLuck)) t.remove_prefix(kBadLuck.size());
  while (t.ends_with(' ')) t.remove_suffix(1);
  // Who: everyone, or the player on turn, told outright.
  const bool all = t.starts_with("Todos toman ");
  size_t who = 0;
  for (std::string_view w : {"Todos toman ", "Tomás ", "tomás ", "Tomá ", "Te hacen "})
    if (t.starts_with(w)) who = w.size();
  if (!who) return 0;
  t.remove_prefix(who);
  // How much: "un" or a number, then what.
  int n = 1;
  if (t.starts_with("un ")) {
    t.remove_prefix(3);
  } else {
    auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (err != std::errc() || n < 1 || n > 99 || end == t.data() + t.size() || *end != ' ') return 0;
    t.remove_prefix(static_cast<size_t>(end - t.data()) + 1);
  }
  int each = 0;
  for (auto [what, sips] : {std::pair<std::string_view, int>{"shots", group::kShotSips}, {"shot", group::kShotSips},
                            {"tragos", 1}, {"trago", 1}, {"sorbo", 1}})
    if (t.starts_with(what)) {
      t.remove_prefix(what.size());
      each = sips;
      break;
    }
  // After it, nothing but where it goes or what else to do: not a choice
  // ("o …"), a condition ("si …") or a count ("por cada …").
  if (!each || !(t.empty() || t == " en la boca" || t.starts_with(" y ") || t.starts_with(" con "))) return 0;
  if (everyone) *everyone = all;
  return n * each;
}

bool Prendas::Receive(std::string_view m, const pf::Arg& arg) {
  if (!pf::Is(m, "RandomItem")) return false;
  if (auto* position = std::get_if<int>(&arg)) RandomItem(*position);
  return true;
}

}  // namespace ruleta
