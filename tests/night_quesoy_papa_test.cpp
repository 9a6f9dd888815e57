// La noche in Que soy and La papa: what each result makes a named player
// drink is counted once, as it shows (Que soy: the sips its end says, for
// the player whose turn it was; La papa: one sip for the player it blew up
// on), "No tomó" takes it back and gives it again, the water card comes at
// most once in twenty minutes, and without a list nothing of it shows.
#include <gtest/gtest.h>

#include <cmath>

#include "group/night.h"
#include "group/players.h"
#include "headless/headless.h"
#include "papa/papa.h"
#include "quesoy/quesoy.h"

using group::Game;
using headless::Headless;

namespace {

const group::Tally* TallyOf(pf::App& app, const std::string& name) {
  for (const group::Tally& t : group::LoadNight(app).night.players)
    if (t.name == name) return &t;
  return nullptr;
}
int SipsOf(pf::App& app, const std::string& name, Game game) {
  const group::Tally* t = TallyOf(app, name);
  return t ? t->byGame[static_cast<int>(game)] : 0;
}

// What both games' results show of La noche.
struct Night {
  Headless& h;
  group::Tab& tab() { return h.Get<group::Tab>("Noche"); }
  bool chip() { return tab().strip->activeInHierarchy() && tab().chips[0].button->activeInHierarchy(); }
  std::string chipText() { return tab().chips[0].button->text(); }
  bool card() { return tab().card->activeInHierarchy(); }
  std::string cardText() { return tab().cardText->text(); }
};

// Que soy on Animales with these names; a turn is played sideways to its
// end. `record`: "Grabar la ronda" on, the test answering for the page's camera.
struct QueSoy {
  using Camera = pf::Input::Camera;
  static constexpr Game kGame = Game::QueSoy;
  Headless h;
  Night night{h};
  explicit QueSoy(const std::vector<std::string>& names, bool record = false) {
    for (const std::string& n : names) group::Add(h.app(), n);
    if (record) h.store().SetInt(quesoy::kRecordKey, 1);
    h.cameraAnswer.reset();
    h.app().state<quesoy::QSShared>().animales = true;
    h.app().LoadScene("Que soy");
    h.Frame();
    h.Frame();
  }
  quesoy::GyroscopeController& tilt() { return h.Get<quesoy::GyroscopeController>("QSController"); }
  void Reading(float x, float y, float z) { h.app().input().SetAcceleration({x / 100, y / 100, z / 100}); }
  // One turn guessing `guesses` words, then the time runs out; back in the hand.
  Camera& camera() { return h.app().input().camera; }
  void Play(int guesses) {
    Reading(100, 0, 0);
    for (int i = 0; i < 600 && !tilt().activateGyroscope; ++i) {
      if (camera() == Camera::Opening) camera() = Camera::Ready;  // the page opened it
      h.Frame();
    }
    ASSERT_TRUE(tilt().activateGyroscope);
    if (camera() == Camera::Ready) camera() = Camera::Recording;  // and records
    for (int i = 0; i < guesses; ++i) {
      Reading(100, 0, -90);
      h.Frame();
      Reading(100, 0, 0);
      h.Frame();
    }
    for (int i = 0; i < 4000 && !tilt().endGame; ++i) h.Frame();
    ASSERT_TRUE(tilt().endGame);
    if (camera() == Camera::Saving) camera() = Camera::Replay;  // the video is ready
    Reading(0, -100, 0);
    h.Frame();
  }
  // "Siguiente jugador" (the table after the last player: "Otra vuelta").
  void Next() {
    h.Tap(h.Find("NextTurn").activeInHierarchy() ? "NextTurn" : "OtraVuelta");
    h.Frame();
    if (h.CloseAdvert()) h.Frame();
    if (h.Find("OtraVuelta").activeInHierarchy()) Next();
  }
  // A result for the player whose turn it is: the end of a turn of 10 - sips guesses.
  void Result(int sips) { Play(10 - sips); }
};

// La papa with these names: the fuse lit, the red button, on to the result.
struct Papa {
  static constexpr Game kGame = Game::Papa;
  Headless h;
  Night night{h};
  bool lit = false;
  explicit Papa(const std::vector<std::string>& names) {
    for (const std::string& n : names) group::Add(h.app(), n);
    h.app().LoadScene("La papa");
    h.Frame();
    h.Frame();
  }
  bool RunUntil(const char* shown) {
    for (int i = 0; i < 900 && !h.Find(shown).activeInHierarchy(); ++i) h.Frame();
    return h.Find(shown).activeInHierarchy();
  }
  void Explode() {
    if (lit) {
      h.Tap("Button2");
      h.CloseAdvert();
    } else {
      h.Tap("BigButton");
    }
    lit = true;
    ASSERT_TRUE(RunUntil("Explodebutton"));
    h.Tap("Explodebutton");
    ASSERT_TRUE(RunUntil("FinalImage"));
    h.Frame();
  }
  // A result naming the player in that seat.
  void Pick(int seat) {
    Explode();
    h.Tap("Nombre " + std::to_string(seat + 1));
    h.Frame();
  }
  void Result(int) { Pick(0); }
};

}  // namespace

TEST(NightQueSoy, EachEndCountsItsSipsOnceForThePlayerWhoseTurnItWas) {
  QueSoy g({"Sofi", "Juan", "Lu"});
  struct Turn {
    const char* name;
    int guesses;
    const char* chip;  // nullptr: nothing to drink, no chip
  };
  const Turn turns[] = {{"Sofi", 3, "Sofi +7\nNo tomó"}, {"Juan", 10, nullptr}, {"Lu", 2, "Lu +8\nNo tomó"}};
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.name);
    // The new turn put the last end's chip away: nothing of it to take back.
    EXPECT_FALSE(g.night.tab().strip->activeSelf());
    EXPECT_TRUE(g.night.tab().counted().empty());
    g.Play(t.guesses);
    EXPECT_EQ(g.h.Find("EndGameText").text(), "De 10 tragos iniciales tomás " + std::to_string(10 - t.guesses));
    ASSERT_EQ(g.night.chip(), t.chip != nullptr);
    if (t.chip) {
      EXPECT_EQ(g.night.chipText(), t.chip);
    }
    // Turned sideways and back, a while at the end: counted once.
    for (float x : {100.f, 0.f}) {
      g.Reading(x, x ? 0 : -100, 0);
      for (int i = 0; i < 30; ++i) g.h.Frame();
    }
    EXPECT_EQ(SipsOf(g.h.app(), t.name, Game::QueSoy), 10 - t.guesses);
    g.h.Tap("NextTurn");
    g.h.Frame();
  }
  EXPECT_EQ(TallyOf(g.h.app(), "Juan"), nullptr) << "ten guessed: not a sip";
  EXPECT_EQ(group::Sips(group::LoadNight(g.h.app()).night), 15);
  ASSERT_TRUE(g.h.Find("Tabla").activeInHierarchy());
  EXPECT_FALSE(g.night.chip()) << "the table in the end's place";
  EXPECT_FALSE(g.night.card());

  // The second round of turns adds to the first.
  g.Next();
  g.Play(6);
  EXPECT_EQ(g.night.chipText(), "Sofi +4\nNo tomó");
  EXPECT_EQ(SipsOf(g.h.app(), "Sofi", Game::QueSoy), 11);
}

TEST(NightQueSoy, TheChipAndTheCardTakeTheListsTopUprightAndSideways) {
  {
    // A recorded round: the list, shorter still, ends above "Ver repetición".
    QueSoy g({"Sofi", "Juan"}, true);
    g.Play(0);
    g.h.Frame();
    ASSERT_TRUE(g.night.card());
    ASSERT_TRUE(g.h.Find("VerRepeticion").activeInHierarchy());
    const pf::Object &list = g.h.Find("Palabras"), &watch = g.h.Find("VerRepeticion");
    EXPECT_GE(list.localPosition().y - list.height() / 2, watch.localPosition().y + watch.height() / 2);
    EXPECT_GE(list.height(), 90) << "two words in sight";
    g.h.Tap("VerRepeticion");
    EXPECT_EQ(g.h.device.requests.back(), "replay-show");
  }
  QueSoy g({"Sofi", "Juan"});
  pf::Object& list = g.h.Find("Palabras");
  g.Play(0);
  ASSERT_TRUE(g.night.chip());
  ASSERT_TRUE(g.night.card());
  for (float x : {0.f, 100.f}) {
    SCOPED_TRACE(x);
    g.Reading(x, x ? 0 : -100, 0);
    g.h.Frame();
    g.h.Frame();
    const auto& summary = g.h.Get<quesoy::RoundSummary>("Resumen");
    ASSERT_EQ(summary.side(), x ? 1 : 0);
    // In the content's frame (the tab's layer is the content's size, at its
    // centre): the chip, under it the card, under that the list, apart.
    pf::Object& content = g.h.Find("Resumen");
    pf::Object& layer = g.night.tab().gameObject();
    EXPECT_EQ(layer.width(), content.width());
    EXPECT_EQ(layer.height(), content.height());
    EXPECT_EQ(layer.localPosition().x, 0);
    EXPECT_EQ(layer.localPosition().y, 0);
    for (pf::Object* o : {g.night.tab().strip, g.night.tab().card, &list}) {
      const pf::Vec3 p = o->localPosition();
      EXPECT_LE(std::abs(p.x) + o->width() / 2, content.width() / 2 + 0.01f) << o->name();
      EXPECT_LE(std::abs(p.y) + o->height() / 2, content.height() / 2 + 0.01f) << o->name();
    }
    const auto top = [&](pf::Object* o) { return o->localPosition().y + o->height() / 2; };
    const auto bottom = [&](pf::Object* o) { return o->localPosition().y - o->height() / 2; };
    EXPECT_GE(bottom(g.night.tab().strip), top(g.night.tab().card));
    EXPECT_GE(bottom(g.night.tab().card), top(&list));
  }
  // "Después": the card goes and the list has its room back.
  const float shorter = list.height();
  g.h.Tap("Despues");
  g.h.Frame();
  EXPECT_FALSE(g.night.card());
  EXPECT_GT(list.height(), shorter + 100);
  EXPECT_TRUE(g.night.chip());
}

TEST(NightPapa, TheNameTappedDrinksOneSipAndSaltarNobody) {
  Papa g({"Sofi", "Juan", "Lu"});
  g.Explode();
  EXPECT_FALSE(g.night.chip()) << "not while asked";
  g.h.Tap("Nombre 2");
  g.h.RunFor(1);
  ASSERT_TRUE(g.night.chip());
  EXPECT_EQ(g.night.chipText(), "Juan +1\nNo tomó");
  EXPECT_EQ(SipsOf(g.h.app(), "Juan", Game::Papa), 1);
  EXPECT_EQ(group::Sips(group::LoadNight(g.h.app()).night), 1);
  EXPECT_TRUE(g.h.Find("Restos").activeInHierarchy());

  g.Explode();  // "¡Otra vuelta!" clears it
  EXPECT_FALSE(g.night.chip());
  g.h.Tap("Saltar");
  g.h.Frame();
  EXPECT_FALSE(g.night.chip());
  EXPECT_EQ(group::Sips(group::LoadNight(g.h.app()).night), 1);

  g.Pick(1);
  EXPECT_EQ(SipsOf(g.h.app(), "Juan", Game::Papa), 2);
}

// "No tomó" by the tab's message and by a tap on the chip, in both games.
template <class G>
void NoTomoTakesItBackAndGivesItAgain(int sips) {
  G g({"Sofi", "Juan"});
  g.Result(sips);
  ASSERT_TRUE(g.night.chip());
  EXPECT_EQ(SipsOf(g.h.app(), "Sofi", G::kGame), sips);
  g.h.Find("Noche").SendMessage("NoTomo", 0);
  EXPECT_EQ(SipsOf(g.h.app(), "Sofi", G::kGame), 0);
  EXPECT_EQ(g.night.chipText(), "Sofi\nSí tomó");
  g.h.Tap("NoTomo");
  EXPECT_EQ(SipsOf(g.h.app(), "Sofi", G::kGame), sips);
  EXPECT_EQ(g.night.chipText(), "Sofi +" + std::to_string(sips) + "\nNo tomó");
  g.h.Tap("NoTomo");
  EXPECT_EQ(SipsOf(g.h.app(), "Sofi", G::kGame), 0);
  // As stored, for the next launch.
  Headless again(&g.h.store());
  EXPECT_EQ(group::Sips(group::LoadNight(again.app()).night), 0);
}

TEST(NightResults, NoTomoTakesTheSipsBackAndASecondTapCountsThemAgain) {
  NoTomoTakesItBackAndGivesItAgain<QueSoy>(6);
  NoTomoTakesItBackAndGivesItAgain<Papa>(1);
}

template <class G>
void NothingWithoutAList() {
  for (const std::vector<std::string>& names : {std::vector<std::string>{}, std::vector<std::string>{"Sofi"}}) {
    SCOPED_TRACE(names.size());
    G g(names);
    for (int i = 0; i < 2; ++i) {
      if constexpr (G::kGame == Game::Papa) {
        g.Explode();
      } else {
        g.Play(3);
      }
      EXPECT_FALSE(g.night.tab().strip->activeSelf());
      EXPECT_FALSE(g.night.card());
      if constexpr (G::kGame == Game::QueSoy) g.Next();
    }
    EXPECT_FALSE(g.h.store().HasKey(group::kNightKey));
  }
}

TEST(NightResults, WithoutAListNothingIsCountedAndNothingShows) {
  NothingWithoutAList<QueSoy>();
  NothingWithoutAList<Papa>();
}

// Over 8 sips since the last water: the card on that result; "Tomé agua"
// starts the count since water afresh; not again within twenty minutes.
TEST(NightResults, TheWaterCardComesOnceInTwentyMinutes) {
  {
    QueSoy g({"Sofi", "Juan"});
    g.Play(2);  // 8: not yet
    EXPECT_FALSE(g.night.card());
    g.Next();
    g.Play(10);
    g.Next();
    g.Play(9);  // Sofi at 9
    ASSERT_TRUE(g.night.card());
    EXPECT_EQ(g.night.cardText(), "Sofi, ¿un vaso de agua?");
    g.h.Tap("TomeAgua");
    g.h.Frame();
    EXPECT_FALSE(g.night.card());
    EXPECT_EQ(TallyOf(g.h.app(), "Sofi")->water, 1);
    EXPECT_EQ(TallyOf(g.h.app(), "Sofi")->sinceWater, 0);
    EXPECT_EQ(TallyOf(g.h.app(), "Sofi")->sips, 9);
    g.Next();
    g.Play(0);  // Juan: 10, his first card
    EXPECT_EQ(g.night.cardText(), "Juan, ¿un vaso de agua?");
    g.h.Tap("Despues");
    g.Next();
    g.Play(0);  // Sofi: 10 since the water, but her card came just now
    EXPECT_FALSE(g.night.card());
    g.Next();
    g.h.device.clock += 20 * 60;
    g.Play(10);  // Juan drinks nothing; twenty minutes on, Sofi's card is due
    ASSERT_TRUE(g.night.card());
    EXPECT_EQ(g.night.cardText(), "Sofi, ¿un vaso de agua?");
  }
  {
    Papa g({"Sofi", "Juan", "Lu"});
    group::Count(g.h.app(), Game::Ruleta, {{"Lu", 8}});  // from another game tonight
    g.Pick(1);
    EXPECT_FALSE(g.night.card());
    g.Pick(2);  // Lu at 9
    ASSERT_TRUE(g.night.card());
    EXPECT_EQ(g.night.cardText(), "Lu, ¿un vaso de agua?");
    EXPECT_FALSE(g.h.Find("Restos").activeInHierarchy()) << "the card in the remains' place";
    g.h.Tap("TomeAgua");
    g.h.Frame();
    EXPECT_TRUE(g.h.Find("Restos").activeInHierarchy());
    EXPECT_EQ(TallyOf(g.h.app(), "Lu")->sinceWater, 0);
    group::Count(g.h.app(), Game::Ruleta, {{"Lu", 9}});
    g.h.device.clock += 20 * 60 - 1;
    g.Pick(2);
    EXPECT_FALSE(g.night.card()) << "a second short of twenty minutes";
    g.h.device.clock += 1;
    g.Pick(0);
    EXPECT_EQ(g.night.cardText(), "Lu, ¿un vaso de agua?");
    g.h.Tap("Despues");
    g.h.Frame();
    EXPECT_FALSE(g.night.card());
    EXPECT_TRUE(g.h.Find("Restos").activeInHierarchy());
    EXPECT_EQ(TallyOf(g.h.app(), "Lu")->water, 1) << "\"Después\" is no glass";
  }
}
