// The forfeit generator: a kind draw, then the kind's own draws of tint and text.
#include <iterator>

#include "ruleta/ruleta.h"

namespace ruleta {

namespace {
// No size is written: the compiler counts the included entries, and the span in Lists() carries
// that count to the draw in RandomItem. Adding or removing a text needs no other change.
const char* const kYoNunca[] = {
#include "content/ruleta/yo_nunca.inc"
};
const char* const kCalavera[] = {
#include "content/ruleta/calavera.inc"
};
const char* const kQuePrefieres[] = {
#include "content/ruleta/que_prefieres.inc"
};
const char* const kPPT[] = {
#include "content/ruleta/ppt.inc"
};
const char* const kMorder[] = {
#include "content/ruleta/morder.inc"
};
const char* const kRandomSprite[] = {
#include "content/ruleta/random_sprite.inc"
};
}  // namespace

// The spans are views of the arrays above, which live as long as the program, so the result can be
// kept. The initializers are matched to the members of ForfeitLists by position and all have the
// same type, so a swapped pair would still compile and mix up the kinds.
const ForfeitLists& Lists() {
  static const ForfeitLists lists{kYoNunca, kCalavera, kQuePrefieres, kPPT, kMorder, kRandomSprite};
  return lists;
}

// The scene must have filled Items by now. The texts get their room first, because RandomItem
// ignores a position that either vector lacks.
void Prendas::Start() {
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

// Redraws one slot without looking at the others, so two slots can hold the same forfeit and a
// redraw can repeat the old one.
void Prendas::RandomItem(int position) {
  // Put indexes both vectors unchecked, so a position must exist in both; otherwise the slot is
  // left alone.
  if (position < 0 || position >= static_cast<int>(Items.size()) || position >= static_cast<int>(iString.size()))
    return;
  pf::Random& rng = app().random();
  auto draw = [&rng](int n) { return rng.Range(0, n + 1); };  // 0 to n, both included
  // Gives each text of a list the same chance: 12 entries draw an index from 0 to 11. The list
  // needs at least one entry.
  auto pick = [&](const std::string& sprite, Color tint, const auto& list) {
    const int size = static_cast<int>(std::size(list));
    Put(position, sprite, tint, list[draw(size - 1)]);
  };
  switch (RandomToItem(draw(99))) {
    case Item::shots: {
      // Half the draws are negro (0 to 4), three in ten rojo (5 to 7) and two in ten verde (8 and
      // 9). With the 9 in 100 for this kind, the verde text comes up in 1.8 of 100 draws.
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
        // Sprites and texts are parallel and share the index b, so the icon shows the amount the
        // text names: b = 2 gives tragos6 with "Tomás 6 tragos". A new amount needs an entry in
        // both arrays and a wider draw.
        const std::string* sprites[] = {&tragos2, &tragos4, &tragos6, &tragos8, &tragos10};
        const char* texts[] = {"Tomás 2 tragos", "Tomás 4 tragos", "Tomás 6 tragos", "Tomás 8 tragos",
                               "Tomás 10 tragos"};
        int b = draw(4);
        Put(position, *sprites[b], Color::negro, texts[b]);
      } else if (a <= 6) {
        const std::string* sprites[] = {&tragos4, &tragos6, &tragos8, &tragos10, &tragos20};
        const char* texts[] = {"Reparte 4 tragos", "Reparte 6 tragos", "Reparte 8 tragos", "Reparte 10 tragos",
                               "Reparte 20 tragos"};
        int b = draw(4);
        Put(position, *sprites[b], Color::rojo, texts[b]);
      } else {
        if (draw(1) == 0) Put(position, tragos2, Color::verde, "Todos toman 2 tragos");
        else Put(position, tragos4, Color::verde, "Todos toman 4 tragos");
      }
      break;
    }
    case Item::beso: {
      // Seven draws in ten go to the three negro texts, the other three to the rojo pair.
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
    case Item::yoNunca: pick(yoNunca, Color::verde, Lists().yoNunca); break;
    case Item::calavera: pick(calavera, Color::noncolor, Lists().calavera); break;
    case Item::quePrefieres: pick(quePrefieres, Color::negro, Lists().quePrefieres); break;
    case Item::PPT: pick(PPT, Color::negro, Lists().PPT); break;
    case Item::morder: pick(morder, Color::noncolor, Lists().morder); break;
    case Item::randomSprite: pick(RandomSprite, Color::noncolor, Lists().randomSprite); break;
  }
}

// EndCanvas::BContinuar sends this message to replace the forfeit just played. A message with an
// argument that is not an int counts as handled but changes nothing.
bool Prendas::Receive(std::string_view m, const pf::Arg& arg) {
  if (m != "RandomItem") return false;
  if (auto* position = std::get_if<int>(&arg)) RandomItem(*position);
  return true;
}

}  // namespace ruleta
