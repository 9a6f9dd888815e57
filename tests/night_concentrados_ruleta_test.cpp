// La noche in Concentrados and the Ruleta: who each result makes drink is
// counted by name, with a chip per player ("No tomó" takes it back); what
// a forfeit's text counts; and the result cards hold the chips and the
// water card, nothing over anything.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "concentrados/concentrados.h"
#include "group/level.h"
#include "group/night.h"
#include "group/players.h"
#include "group/tab.h"
#include "headless/headless.h"
#include "ruleta/ruleta.h"

using headless::Headless;

namespace {

using Tally = std::map<std::string, int>;  // sips by name

// Tonight's sips from one game, by name (players with none left out).
Tally Night(Headless& h, group::Game game) {
  Tally out;
  for (const group::Tally& t : group::LoadNight(h.app()).night.players)
    if (int sips = t.byGame[static_cast<int>(game)]) out[t.name] = sips;
  return out;
}

group::Tab& TabOf(Headless& h) { return h.Get<group::Tab>("Noche"); }

// The chips on show, as they read.
std::vector<std::string> Chips(Headless& h) {
  std::vector<std::string> out;
  for (const group::Tab::Chip& c : TabOf(h).chips)
    if (c.button->activeInHierarchy()) out.push_back(c.button->text());
  return out;
}

void Group(Headless& h, const std::vector<std::string>& names) {
  for (const std::string& n : names) ASSERT_EQ(group::Add(h.app(), n), group::Refusal::None) << n;
}

// A box in design px from the screen's top left.
struct Box {
  float left, top, right, bottom;
};
Box BoxOf(const pf::Object& o) {
  const pf::Vec3 p = o.position();
  return {p.x + pf::kScreenW / 2 - o.width() / 2, pf::kScreenH / 2 - p.y - o.height() / 2,
          p.x + pf::kScreenW / 2 + o.width() / 2, pf::kScreenH / 2 - p.y + o.height() / 2};
}

// What a result card shows: every text, button and picture inside the card,
// none over another, and the card clear of the advert strip (the screen's
// last 66 px on the smallest phone).
void ExpectNothingOverlaps(Headless& h, const std::string& card) {
  const pf::Object& c = h.Find(card);
  const Box cb = BoxOf(c);
  EXPECT_GE(cb.top, 0);
  EXPECT_LE(cb.bottom, 654);
  std::vector<const pf::Object*> shown;
  for (auto& o : h.app().scene().objects()) {
    const pf::Kind k = o->kind();
    if (!o->activeInHierarchy() || (k != pf::Kind::Text && k != pf::Kind::Button && k != pf::Kind::Sprite)) continue;
    for (const pf::Object* p = o->parent(); p; p = p->parent())
      if (p == &c) {
        shown.push_back(o.get());
        break;
      }
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const Box a = BoxOf(*shown[i]);
    EXPECT_TRUE(a.left >= cb.left - 0.5f && a.right <= cb.right + 0.5f && a.top >= cb.top - 0.5f &&
                a.bottom <= cb.bottom + 0.5f)
        << shown[i]->name() << " \"" << shown[i]->text() << "\" outside " << card;
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Box b = BoxOf(*shown[j]);
      const bool apart = a.right <= b.left + 0.5f || b.right <= a.left + 0.5f || a.bottom <= b.top + 0.5f ||
                         b.bottom <= a.top + 0.5f;
      EXPECT_TRUE(apart) << shown[i]->name() << " \"" << shown[i]->text() << "\" over " << shown[j]->name() << " \""
                         << shown[j]->text() << "\"";
    }
  }
}

// ---- Concentrados -------------------------------------------------------------

struct Round {
  Headless h;

  concentrados::Concentrados& round() { return h.Get<concentrados::Concentrados>("Canvas"); }
  void Start(const char* mode, int players) {
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.Frame();
    h.Tap("BotonConcentrados");
    h.Frame();
    h.Tap(mode);
    h.Frame();
    h.Tap("B" + std::to_string(players) + "Jugadores");
    h.Frame();
    Entered(players);
  }
  void Entered(int players) {
    ASSERT_EQ(h.scene(), concentrados::RoundScene(players));
    h.Frame();
  }
  // Every pad held, then each let go when the number reads values[i]
  // (it falls by 1 a frame); runs until the result shows.
  void Play(const std::vector<int>& values) {
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) {
      const pf::Vec3 p = h.Find("Jugador " + std::to_string(i + 1)).position();
      h.app().input().TouchDown(10 + i, p.x + pf::kScreenW / 2, pf::kScreenH / 2 - p.y);
    }
    round().random = 100;
    h.Frame(0.01);
    ASSERT_TRUE(round().startGame);
    for (int now = 998, left = n; left > 0; --now) {
      for (int i = 0; i < n; ++i)
        if (values[i] == now) h.app().input().TouchUp(10 + i, 180, 20), --left;
      h.Frame(0.01);
      ASSERT_GT(now, -5000);
    }
    for (int i = 0; i < 400 && !round().alreadyEndGame; ++i) h.Frame(0.01);
    ASSERT_TRUE(h.Find("endPanel").activeSelf());
  }
  void Continue(int nextPlayers) {
    h.Tap("Continuar");
    h.CloseAdvert();
    h.Frame();
    Entered(nextPlayers);
  }
  std::string result() { return h.Find("finishedText").text(); }
};

const std::vector<std::string> kFive = {"Sofi", "Juan", "Lu", "Caro", "Dani"};

TEST(NightConcentrados, CuentaAtrasCountsAShotForEachOfTheLast) {
  struct Case {
    const char* what;
    int pads;
    std::vector<int> values;
    const char* result;
    Tally drinks;
  };
  const Case cases[] = {
      {"one last; the first's four to hand out are nobody's", 5, {10, 20, 30, -30, 40},
       "El 1º reparte 4 tragos, el 4º bebe 1 shot o 5 tragos", {{"Dani", 5}}},
      {"a tie for last: both drink", 5, {10, 20, 300, -30, -300},
       "El 1º reparte 4 tragos, los 4º beben 1 shot o 5 tragos", {{"Lu", 5}, {"Dani", 5}}},
      {"a pad the list does not fill shares the last place: it is nobody's", 6, {5, -5, 9, 9, 20, 20},
       "Los 1º reparte 4 tragos, los 3º beben 1 shot o 5 tragos", {{"Dani", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Round r;
    Group(r.h, kFive);
    r.Start("StartCuentaAtras", c.pads);
    EXPECT_FALSE(TabOf(r.h).strip->activeInHierarchy());
    r.Play(c.values);
    EXPECT_EQ(r.result(), c.result);
    EXPECT_EQ(Night(r.h, group::Game::Concentrados), c.drinks);
    std::vector<std::string> chips;
    for (const std::string& n : kFive)  // in the order they sit
      if (c.drinks.count(n)) chips.push_back(n + " +5\nNo tomó");
    EXPECT_EQ(Chips(r.h), chips);
    r.h.RunFor(1);
    EXPECT_EQ(Night(r.h, group::Game::Concentrados), c.drinks) << "counted once";
  }
}

TEST(NightConcentrados, NoTomoTakesADrinkBackAndTheNextRoundCountsAfresh) {
  Round r;
  Group(r.h, kFive);
  r.Start("StartCuentaAtras", 5);
  r.Play({10, 20, 300, -30, -300});  // Lu and Dani last
  ASSERT_EQ(Chips(r.h), (std::vector<std::string>{"Lu +5\nNo tomó", "Dani +5\nNo tomó"}));

  r.h.Find("Noche").SendMessage("NoTomo", 1);  // Dani did not
  EXPECT_EQ(Night(r.h, group::Game::Concentrados), (Tally{{"Lu", 5}}));
  EXPECT_EQ(Chips(r.h), (std::vector<std::string>{"Lu +5\nNo tomó", "Dani\nSí tomó"}));
  r.h.Tap("NoTomo");  // the first chip, tapped: Lu neither
  EXPECT_EQ(Night(r.h, group::Game::Concentrados), Tally{});
  r.h.Tap("NoTomo");  // tapped again: she did after all
  EXPECT_EQ(Night(r.h, group::Game::Concentrados), (Tally{{"Lu", 5}}));
  EXPECT_EQ(group::LoadNight(r.h.app()).night.players.size(), 2u);

  r.Continue(5);
  EXPECT_TRUE(Chips(r.h).empty());
  r.Play({-1, 20, 30, 40, 400});  // Dani last again
  EXPECT_EQ(Night(r.h, group::Game::Concentrados), (Tally{{"Lu", 5}, {"Dani", 5}}));
  EXPECT_EQ(Chips(r.h), (std::vector<std::string>{"Dani +5\nNo tomó"}));
  // Kept in the store beside the list, for the night's other games.
  EXPECT_NE(r.h.store().GetString(group::kNightKey).find("\t0,5,0,0\tDani\n"), std::string::npos);
}

TEST(NightConcentrados, SalvateCountsTheAmountItsTextNamedEachRound) {
  Round r;
  Group(r.h, {"Sofi", "Juan", "Lu", "Caro"});
  r.Start("StartSalvate", 4);
  struct Step {
    std::vector<int> values;
    const char* result;
    std::vector<std::string> chips;
    Tally night;  // all of it so far
    int next;     // pads in the next round
  };
  const Step steps[] = {
      {{50, 10, 300, 400}, "Número 1 se salva.\n Los demás toman 2 tragos",
       {"Sofi +2\nNo tomó", "Lu +2\nNo tomó", "Caro +2\nNo tomó"}, {{"Sofi", 2}, {"Lu", 2}, {"Caro", 2}}, 3},
      {{5, -5, 100}, "Hubo empate.\n Se vuelve la ronda", {}, {{"Sofi", 2}, {"Lu", 2}, {"Caro", 2}}, 3},
      {{100, 30, 200}, "Número 1 se salva.\n Los demás toman 4 tragos", {"Sofi +4\nNo tomó", "Caro +4\nNo tomó"},
       {{"Sofi", 6}, {"Lu", 2}, {"Caro", 6}}, 2},
      {{20, -19}, "Número 1 safaste!.\n El perdedor toma \n6 tragos", {"Sofi +6\nNo tomó"},
       {{"Sofi", 12}, {"Lu", 2}, {"Caro", 6}}, 4},
      {{900, 800, 700, 10}, "Número 1 se salva.\n Los demás toman 2 tragos",  // a new game: 2 again
       {"Sofi +2\nNo tomó", "Juan +2\nNo tomó", "Lu +2\nNo tomó"},
       {{"Sofi", 14}, {"Juan", 2}, {"Lu", 4}, {"Caro", 6}}, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.result);
    r.Play(s.values);
    EXPECT_EQ(r.result(), s.result);
    EXPECT_EQ(Chips(r.h), s.chips);
    EXPECT_EQ(Night(r.h, group::Game::Concentrados), s.night);
    r.Continue(s.next);
  }
}

TEST(NightConcentrados, WithoutAListNothingIsCountedAndNoChipShows) {
  for (bool oneName : {false, true}) {
    SCOPED_TRACE(oneName ? "one name" : "no list");
    Round r;
    if (oneName) Group(r.h, {"Sofi"});
    r.Start("StartCuentaAtras", 3);
    r.Play({10, 20, 30});
    EXPECT_EQ(r.result(), "el 3º bebe 1 shot o 5 tragos");
    EXPECT_TRUE(Chips(r.h).empty());
    EXPECT_FALSE(TabOf(r.h).card->activeInHierarchy());
    EXPECT_TRUE(group::LoadNight(r.h.app()).night.players.empty());
    EXPECT_FALSE(r.h.store().HasKey(group::kNightKey));
    EXPECT_EQ(r.h.Find("Tarjeta").height(), 452) << "the card as always";
  }
}

TEST(NightConcentrados, TheEndCardHoldsSixChipsAndTheWaterCard) {
  Round r;
  Group(r.h, {"Sofi", "Juan", "Lu", "Caro", "Dani", "Mariano Andrés"});
  r.Start("StartCuentaAtras", 6);
  r.Play({7, 7, -7, 7, -7, 7});  // all tied: everyone is last too
  EXPECT_EQ(Chips(r.h).size(), 6u);
  EXPECT_FALSE(TabOf(r.h).card->activeSelf());
  ExpectNothingOverlaps(r.h, "Tarjeta");
  r.Continue(6);
  r.Play({7, 7, -7, 7, -7, 7});  // ten sips each: the first of them is due a glass of water
  EXPECT_EQ(Chips(r.h).size(), 6u);
  ASSERT_TRUE(TabOf(r.h).card->activeSelf());
  EXPECT_EQ(TabOf(r.h).cardText->text(), "Sofi, ¿un vaso de agua?");
  EXPECT_FALSE(r.h.Find("Puesto").activeInHierarchy() || r.h.Find("Titulo").activeInHierarchy())
      << "the water card has the title's and the ranks' place";
  ExpectNothingOverlaps(r.h, "Tarjeta");
  r.h.Tap("TomeAgua");
  r.h.Frame();
  EXPECT_TRUE(r.h.Find("Puesto").activeInHierarchy() && r.h.Find("Titulo").activeInHierarchy()) << "and gives it back";
  ExpectNothingOverlaps(r.h, "Tarjeta");
  EXPECT_EQ(group::LoadNight(r.h.app()).night.players[0].water, 1);
}

// ---- Ruleta ---------------------------------------------------------------------

// Every text the wheel can show: the content lists, and the fixed texts of
// the generator as 20,000 draws on each level bring them up (the rarest
// comes up about once in 110 draws).
std::set<std::string> EveryForfeit() {
  const auto& l = ruleta::Lists();
  std::set<std::string> all;
  for (auto list : {l.yoNunca, l.calavera, l.quePrefieres, l.PPT, l.morder, l.randomSprite, l.tranqui})
    all.insert(list.begin(), list.end());
  for (bool tranqui : {false, true}) {
    Headless h(nullptr, 31);
    if (tranqui) group::SetTranqui(h.app(), true);
    EXPECT_TRUE(h.RunUntilScene("Menu"));
    h.Tap("BotonRuleta");
    h.Frame();
    h.Tap("ComenzarButton");
    h.Frame();
    h.Frame();
    auto& p = h.Get<ruleta::Prendas>("MainCamera");
    for (int i = 0; i < 20000; ++i) {
      p.RandomItem(i % 8);
      all.insert(p.iString[i % 8]);
    }
  }
  return all;
}

TEST(NightRuleta, WhatEachForfeitCounts) {
  struct Counts {
    int sips;
    bool everyone;
    bool operator==(const Counts&) const = default;
  };
  // The forfeits that make someone drink outright; every other counts nothing.
  const std::map<std::string, Counts> counted = {
      {"Tomás un shot", {5, false}},
      {"tomás 2 shots", {10, false}},
      {"Todos toman 1 shot", {5, true}},
      {"Te hacen un trago en la boca", {1, false}},
      {"Tomás 2 tragos", {2, false}},
      {"Tomás 4 tragos", {4, false}},
      {"Tomás 6 tragos", {6, false}},
      {"Tomás 8 tragos", {8, false}},
      {"Tomás 10 tragos", {10, false}},
      {"Todos toman 2 tragos", {2, true}},
      {"Todos toman 4 tragos", {4, true}},
      {"Mala suerte… Tomás 4 shot", {20, false}},
      {"Tomá un sorbo y contá tu peor vergüenza en el colectivo", {1, false}},
      {"Tomá un sorbo con el meñique levantado, como una señora de Recoleta", {1, false}},
      {"Tomá un sorbo y contá la excusa más trucha que le pusiste a un profe", {1, false}},
      {"Todos toman un sorbo y brindan por el que organizó la previa", {1, true}},
  };
  const std::set<std::string> every = EveryForfeit();
  for (const auto& [text, counts] : counted) EXPECT_TRUE(every.count(text)) << "not on the wheel: " << text;
  for (const std::string& text : every) {
    bool everyone = true;
    const auto it = counted.find(text);
    const Counts got{ruleta::SipsFor(text, &everyone), everyone};
    const Counts want = it == counted.end() ? Counts{0, false} : it->second;
    EXPECT_TRUE(got == want) << text << ": " << got.sips << (got.everyone ? " each" : "");
  }
  // The generator's own texts that speak of drinks all came up above: every
  // string literal of its source with "trago" or "shot" and a space in it.
  std::ifstream in(std::string(QP_SOURCE) + "/src/ruleta/prendas.cpp");
  ASSERT_TRUE(in);
  const std::string source((std::istreambuf_iterator<char>(in)), {});
  int drinking = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) i = source.find('\n', i);
    if (i == std::string::npos) break;
    if (source[i] == '\'') i = source.find('\'', i + 2);
    if (source[i] != '"') continue;
    const size_t end = source.find('"', i + 1);
    const std::string text = source.substr(i + 1, end - i - 1);
    i = end;
    if (text.find(' ') == std::string::npos ||
        (text.find("trago") == std::string::npos && text.find("shot") == std::string::npos))
      continue;
    ++drinking;
    EXPECT_TRUE(every.count(text)) << text;
  }
  EXPECT_GE(drinking, 20);
  // The rules hold for texts to come: nothing but an outright amount counts.
  for (const char* text : {"Tomás 2 tragos o contás un secreto", "Tomás 3 tragos si perdés", "Tomás 2",
                           "Tomás 0 tragos", "Tomás tres tragos", "Todos toman 2 tragos por cada gol",
                           "Todos los que quieran toman 1 shot", "Reparte 4 tragos", "", "Tomás 1000 tragos"}) {
    bool everyone = true;
    EXPECT_EQ(ruleta::SipsFor(text, &everyone), 0) << text;
    EXPECT_FALSE(everyone) << text;
  }
  EXPECT_EQ(ruleta::SipsFor("Tomás 3 tragos "), 3) << "a space at the end";
}

void ToWheel(Headless& h) {
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonRuleta");
  h.Frame();
  h.Tap("ComenzarButton");
  h.Frame();
  ASSERT_EQ(h.scene(), "Ruleta");
  h.Frame();
}

// Every slot of the wheel made to hold `text` (or slot k its own `texts[k]`),
// then a spin to its result.
void SpinTo(Headless& h, const std::vector<std::string>& texts) {
  auto& p = h.Get<ruleta::Prendas>("MainCamera");
  for (int k = 0; k < ruleta::kSlots; ++k) p.iString[k] = texts[texts.size() == 1 ? 0 : k];
  h.Tap("Spin");
  h.CloseAdvert();
  for (int steps = 0; !h.Find("endCanvas").activeSelf(); ++steps) {
    ASSERT_LT(steps, 300);
    h.Frame(pf::App::fixedDeltaTime);
  }
}

TEST(NightRuleta, EachResultCountsItsForfeitForThePlayerOnTurnOrEveryone) {
  Headless h(nullptr, 5);
  Group(h, {"Ana", "Beto", "Caro"});
  ToWheel(h);
  struct Case {
    const char* forfeit;
    const char* turn;  // whose it is: the group in turn
    std::vector<std::string> chips;
    Tally night;  // all of it so far
  };
  const Case cases[] = {
      {"Tomás 4 tragos", "Ana", {"Ana +4\nNo tomó"}, {{"Ana", 4}}},
      {"Reparte 4 tragos", "Beto", {}, {{"Ana", 4}}},  // handed out: nobody's yet
      {"Todos toman 1 shot", "Caro", {"Ana +5\nNo tomó", "Beto +5\nNo tomó", "Caro +5\nNo tomó"},
       {{"Ana", 9}, {"Beto", 5}, {"Caro", 5}}},
      {"tomás 2 shots", "Ana", {"Ana +10\nNo tomó"}, {{"Ana", 19}, {"Beto", 5}, {"Caro", 5}}},
      {"Muérdele el hombro al de tu izquierda o tomás 2 tragos", "Beto", {}, {{"Ana", 19}, {"Beto", 5}, {"Caro", 5}}},
      {"Te hacen un trago en la boca", "Caro", {"Caro +1\nNo tomó"}, {{"Ana", 19}, {"Beto", 5}, {"Caro", 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forfeit);
    SpinTo(h, {c.forfeit});
    EXPECT_EQ(h.Find("Jugador").text(), c.turn);
    EXPECT_EQ(h.Find("prenda").text(), c.forfeit);
    EXPECT_EQ(Chips(h), c.chips);
    EXPECT_EQ(Night(h, group::Game::Ruleta), c.night);
    if (!c.chips.empty()) ExpectNothingOverlaps(h, "Tarjeta");
    for (int i = 0; i < 30; ++i) h.Frame(pf::App::fixedDeltaTime);
    EXPECT_EQ(Night(h, group::Game::Ruleta), c.night) << "counted once";
    h.Tap("BContinuar");
    EXPECT_FALSE(TabOf(h).strip->activeSelf()) << "the chips go with the result";
  }

  // "No tomó", on the last of everyone's shot, then on Caro's own sip.
  SpinTo(h, {"Todos toman 1 shot"});
  ASSERT_EQ(Chips(h).size(), 3u);
  h.Find("Noche").SendMessage("NoTomo", 2);
  EXPECT_EQ(Chips(h)[2], "Caro\nSí tomó");
  EXPECT_EQ(Night(h, group::Game::Ruleta), (Tally{{"Ana", 24}, {"Beto", 10}, {"Caro", 6}}));
  h.Tap("BContinuar");
  h.Find("Noche").SendMessage("NoTomo", 0);  // the result is closed: nothing left to take back
  EXPECT_EQ(Night(h, group::Game::Ruleta), (Tally{{"Ana", 24}, {"Beto", 10}, {"Caro", 6}}));
}

TEST(NightRuleta, AStopOnTheLineBetweenTwoSlotsCountsTheOneShownOnce) {
  Headless h(nullptr, 5);
  Group(h, {"Ana", "Beto"});
  ToWheel(h);
  std::vector<std::string> texts;
  for (int k = 0; k < ruleta::kSlots; ++k) texts.push_back("Tomás " + std::to_string(k + 2) + " tragos");
  auto& p = h.Get<ruleta::Prendas>("MainCamera");
  for (int k = 0; k < ruleta::kSlots; ++k) p.iString[k] = texts[k];
  h.Tap("Spin");
  h.Find("Rueda").SetLocalEuler({0, 0, 157.5f});  // slots 3 and 4 both report; 4 is the result
  h.Get<ruleta::Spinner>("Rueda").multiplier = 0;
  for (int i = 0; i < 10; ++i) h.Frame(pf::App::fixedDeltaTime);
  ASSERT_EQ(h.Find("prenda").text(), "Tomás 6 tragos");
  EXPECT_EQ(Chips(h), (std::vector<std::string>{"Ana +6\nNo tomó"}));
  EXPECT_EQ(Night(h, group::Game::Ruleta), (Tally{{"Ana", 6}}));
}

TEST(NightRuleta, WithoutAListNothingIsCountedAndTheCardIsAsAlways) {
  for (bool oneName : {false, true}) {
    SCOPED_TRACE(oneName ? "one name" : "no list");
    Headless h(nullptr, 5);
    if (oneName) Group(h, {"Ana"});
    ToWheel(h);
    SpinTo(h, {"Todos toman 1 shot"});
    EXPECT_TRUE(Chips(h).empty());
    EXPECT_TRUE(group::LoadNight(h.app()).night.players.empty());
    EXPECT_FALSE(h.store().HasKey(group::kNightKey));
    const Box card = BoxOf(h.Find("Tarjeta"));
    EXPECT_EQ(card.top, 130);
    EXPECT_EQ(card.bottom, 550);
    EXPECT_TRUE(h.Find("Encabezado").activeInHierarchy() && h.Find("item").activeInHierarchy());
  }
}

TEST(NightRuleta, TheCardHoldsTwelveChipsAndTheWaterCard) {
  Headless h(nullptr, 5);
  Group(h, {"Sofi", "Juan", "Lu", "Caro", "Dani", "Mati", "Rocío", "Nacho", "Flor", "Mariano Andrés", "Ana",
            "Beto"});
  ToWheel(h);
  SpinTo(h, {"Todos toman 1 shot"});
  EXPECT_EQ(Chips(h).size(), 12u);
  EXPECT_FALSE(TabOf(h).card->activeSelf());
  ExpectNothingOverlaps(h, "Tarjeta");
  h.Tap("BContinuar");
  SpinTo(h, {"Todos toman 1 shot"});  // ten sips each: the first is due a glass of water
  EXPECT_EQ(Chips(h).size(), 12u);
  ASSERT_TRUE(TabOf(h).card->activeSelf());
  EXPECT_EQ(TabOf(h).cardText->text(), "Sofi, ¿un vaso de agua?");
  EXPECT_FALSE(h.Find("Encabezado").activeInHierarchy()) << "the water card has the heading's place";
  ExpectNothingOverlaps(h, "Tarjeta");
  h.Tap("Despues");
  h.Frame();
  EXPECT_TRUE(h.Find("Encabezado").activeInHierarchy() && h.Find("item").activeInHierarchy());
  ExpectNothingOverlaps(h, "Tarjeta");
  h.Tap("BContinuar");
  SpinTo(h, {"Reparte 3 shots"});  // nothing counted, and the card as it is without chips
  EXPECT_TRUE(Chips(h).empty());
  EXPECT_EQ(BoxOf(h.Find("Tarjeta")).top, 108);
  ExpectNothingOverlaps(h, "Tarjeta");
}

}  // namespace
