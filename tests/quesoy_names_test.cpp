// Que soy with the players' list and the night's level: whose turn it is,
// each player's line at the end, the table of a round of turns; without a
// list the screens of always. Tranqui leaves out the words marked 0 and
// Zarpados; Picante deals every list whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "group/level.h"
#include "group/players.h"
#include "headless/headless.h"
#include "quesoy/quesoy.h"

using headless::Headless;
using quesoy::GyroscopeController;
using quesoy::QSController;
using quesoy::QSShared;
using quesoy::QSTurns;
using Camera = pf::Input::Camera;

namespace {

// The game screen on Animales (or another list), with these names typed on
// the players' screen and the level as given; `record`: "Grabar la ronda" on,
// the test answering for the page's camera.
struct Table {
  Headless h;
  explicit Table(std::vector<std::string> names, bool tranqui = false, bool QSShared::*flag = &QSShared::animales,
                 uint64_t seed = 1, bool record = false)
      : h(nullptr, seed) {
    for (const std::string& n : names) group::Add(h.app(), n);
    group::SetTranqui(h.app(), tranqui);
    if (record) h.store().SetInt(quesoy::kRecordKey, 1);
    h.cameraAnswer.reset();
    Open(flag);
  }
  Camera& camera() { return h.app().input().camera; }
  void Open(bool QSShared::*flag = &QSShared::animales) {
    h.app().state<QSShared>().*flag = true;
    h.app().LoadScene("Que soy");
    h.Frame();
    h.Frame();
  }
  QSController& words() { return h.Get<QSController>("QSController"); }
  GyroscopeController& tilt() { return h.Get<GyroscopeController>("QSController"); }
  QSTurns& turns() { return h.Get<QSTurns>("QSController"); }
  void Reading(float x, float y, float z) { h.app().input().SetAcceleration({x / 100, y / 100, z / 100}); }
  bool shown(const char* name) { return h.Find(name).activeInHierarchy(); }
  std::string text(const char* name) { return h.Find(name).text(); }
  // One turn: sideways, the answers, then the time runs out; back in the hand.
  void Play(int guesses, int passes) {
    Reading(100, 0, 0);
    for (int i = 0; i < 600 && !tilt().activateGyroscope; ++i) {
      if (camera() == Camera::Opening) camera() = Camera::Ready;  // the page opened it
      h.Frame();
    }
    ASSERT_TRUE(tilt().activateGyroscope);
    if (camera() == Camera::Ready) camera() = Camera::Recording;  // and records
    for (int i = 0; i < guesses + passes; ++i) {
      Reading(100, 0, i < guesses ? -90 : 90);
      h.Frame();
      Reading(100, 0, 0);
      h.Frame();
    }
    for (int i = 0; i < 4000 && !tilt().endGame; ++i) h.Frame();
    ASSERT_TRUE(tilt().endGame);
    Reading(0, -100, 0);
    h.Frame();
  }
  // "Siguiente jugador"; every third round the advert it may bring is closed.
  void Next() {
    h.Tap("NextTurn");
    h.Frame();
    if (h.CloseAdvert()) h.Frame();
  }
  // The table's rows on show: place, name, guessed words.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (pf::Object* row : h.Find("FilasTabla").children())
      if (row->activeInHierarchy())
        out.push_back(row->Find("Puesto")->text() + " " + row->Find("Nombre")->text() + " " +
                      row->Find("Adivinadas")->text());
    return out;
  }
  int interstitials() {
    return static_cast<int>(std::count(h.ads.log.begin(), h.ads.log.end(), "interstitial.show"));
  }
};

}  // namespace

TEST(QueSoyNames, TurnsGoRoundTheListAndTheTableComesAfterTheLast) {
  Table t({"Sofi", "Juan", "<b>Lu</b>😀"});
  const auto players = group::Playing(t.h.app());
  EXPECT_TRUE(t.shown("Turno"));
  EXPECT_FALSE(t.shown("Categoria"));
  EXPECT_EQ(t.text("introductionPanelTitle"), "Animales");  // the category, under the turn
  struct Turn {
    int guesses, passes;
    const char* opening;
    const char* line;  // the unanswered last word counts among those shown
  };
  const Turn turns[] = {{3, 2, "Le toca a Sofi", "Sofi adivinó 3 de 6"},
                        {5, 0, "Le toca a Juan", "Juan adivinó 5 de 6"},
                        {3, 1, "Le toca a <b>Lu</b>😀", "<b>Lu</b>😀 adivinó 3 de 5"}};
  for (size_t i = 0; i < std::size(turns); ++i) {
    const Turn& turn = turns[i];
    SCOPED_TRACE(turn.opening);
    ASSERT_TRUE(t.shown("IntroductionPanel"));
    EXPECT_EQ(t.text("Turno"), turn.opening);
    EXPECT_NE(t.h.Find("Turno").style().find(group::ColorStyle(players[i].color)), std::string::npos);
    t.Play(turn.guesses, turn.passes);
    EXPECT_EQ(t.text("AdivinoJugador"), turn.line);
    EXPECT_TRUE(t.shown("AdivinoJugador"));
    EXPECT_FALSE(t.shown("Adivinaste"));  // the named line takes the tally's place
    EXPECT_EQ(t.text("EndGameText"), "De 10 tragos iniciales tomás " + std::to_string(10 - turn.guesses));
    EXPECT_EQ(t.words().shownWords.size(), static_cast<size_t>(turn.guesses + turn.passes + 1));
    EXPECT_FALSE(t.shown("Tabla"));
    t.Next();
  }
  // After the last player's end: the table, best first, ties in seat order
  // sharing their place, over the end; the phone held sideways starts nothing.
  ASSERT_TRUE(t.turns().tableShown());
  EXPECT_EQ(t.rows(), (std::vector<std::string>{"1º Juan 5", "2º Sofi 3", "2º <b>Lu</b>😀 3"}));
  for (const char* name : {"TablaTitulo", "Tabla", "OtraVuelta", "Terminar"}) EXPECT_TRUE(t.shown(name)) << name;
  for (const char* name : {"Fin", "EndGameText", "AdivinoJugador", "Palabras", "NextTurn", "BackButton"})
    EXPECT_FALSE(t.shown(name)) << name;
  t.Reading(100, 0, 0);
  for (int i = 0; i < 240; ++i) t.h.Frame();
  EXPECT_TRUE(t.shown("OtraVuelta"));
  EXPECT_FALSE(t.shown("InGamePanel") || t.shown("IntroductionPanel"));
  EXPECT_EQ(t.h.Get<quesoy::RoundSummary>("Resumen").side(), 1);  // it turns with the end
  EXPECT_EQ(t.interstitials(), 0);

  // "Otra vuelta": from the first player again, the table cleared; the
  // advert cadence goes on as at any next turn (three rounds played).
  t.Reading(0, -100, 0);
  t.h.Frame();
  t.h.Tap("OtraVuelta");
  t.h.Frame();
  EXPECT_EQ(t.interstitials(), 1);
  t.h.CloseAdvert();
  t.h.Frame();
  EXPECT_FALSE(t.turns().tableShown());
  EXPECT_TRUE(t.shown("IntroductionPanel"));
  EXPECT_EQ(t.text("Turno"), "Le toca a Sofi");
  EXPECT_EQ(t.words().cantidadDeTragos, 10);
  for (int guesses : {0, 1, 0}) {
    t.Play(guesses, 0);
    EXPECT_TRUE(t.shown("NextTurn"));
    t.Next();
  }
  EXPECT_EQ(t.rows(), (std::vector<std::string>{"1º Juan 1", "2º Sofi 0", "2º <b>Lu</b>😀 0"}));

  // "Terminar": the category choice, as the back action does.
  t.h.Tap("Terminar");
  t.h.Frame();
  EXPECT_EQ(t.h.scene(), "Que soy intro");
  EXPECT_FALSE(t.h.app().state<QSShared>().animales);
}

TEST(QueSoyNames, LeavingTheScreenDropsTheTurnsAndTheTable) {
  Table t({"Sofi", "Juan", "Caro"});
  t.Play(4, 0);
  t.Next();
  EXPECT_EQ(t.text("Turno"), "Le toca a Juan");
  t.h.Tap("BackButton");  // "Volver", on Juan's introduction
  t.h.Frame();
  ASSERT_EQ(t.h.scene(), "Que soy intro");
  t.Open(&QSShared::comidas);
  EXPECT_EQ(t.text("Turno"), "Le toca a Sofi");
  t.Play(5, 0);
  t.h.Press(pf::key::Escape);  // the back key at Sofi's end
  t.h.Frame();
  ASSERT_EQ(t.h.scene(), "Que soy intro");
  t.Open();
  EXPECT_EQ(t.text("Turno"), "Le toca a Sofi");
  for (int guesses : {1, 2, 0}) {
    t.Play(guesses, 0);
    t.Next();
  }
  // Only this visit's turns: the 4 and the 5 went with the screen.
  EXPECT_EQ(t.rows(), (std::vector<std::string>{"1º Juan 2", "2º Sofi 1", "3º Caro 0"}));
  t.h.Tap("Terminar");
  t.h.Frame();
  t.Open();
  EXPECT_EQ(t.text("Turno"), "Le toca a Sofi");
  EXPECT_FALSE(t.turns().tableShown());
}

TEST(QueSoyNames, TheTableThrowsTheLastVideoAwayAsANextTurnDoes) {
  Table t({"Sofi", "Juan"}, false, &QSShared::animales, 1, true);
  for (int turn = 0; turn < 2; ++turn) {
    t.Play(1, 0);
    ASSERT_EQ(t.camera(), Camera::Saving);
    t.camera() = Camera::Replay;  // the page has the video
    t.h.Frame();
    EXPECT_TRUE(t.shown("VerRepeticion"));
    t.Next();
  }
  ASSERT_TRUE(t.turns().tableShown());
  EXPECT_EQ(t.camera(), Camera::Off);
  const auto& asked = t.h.device.requests;
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[asked.size() - 2], "record-drop");
  EXPECT_EQ(asked.back(), "turns-table");  // the page holds the phone as the screen is turned
  t.h.Frame();
  EXPECT_FALSE(t.shown("VerRepeticion"));
}

TEST(QueSoyNames, WithoutAListTheScreensAreTheOnesOfAlways) {
  for (const std::vector<std::string>& names : {std::vector<std::string>{}, std::vector<std::string>{"Sofi"}}) {
    SCOPED_TRACE(names.size());
    Table t(names);
    Table built({});  // the introduction as the scene builds it
    EXPECT_FALSE(t.shown("Turno"));
    EXPECT_TRUE(t.shown("Categoria"));
    EXPECT_EQ(t.h.Find("introductionPanelTitle").position().y, built.h.Find("introductionPanelTitle").position().y);
    EXPECT_EQ(t.h.Find("introductionPanelTitle").style(), "title");
    for (int turn = 0; turn < 4; ++turn) {
      t.Play(2, 1);
      EXPECT_TRUE(t.shown("Adivinaste"));
      EXPECT_EQ(t.text("Adivinaste"), "Adivinaste 2 de 4");
      EXPECT_FALSE(t.shown("AdivinoJugador"));
      t.Next();
      EXPECT_TRUE(t.shown("IntroductionPanel"));
      EXPECT_FALSE(t.shown("Tabla"));
    }
  }
}

TEST(QueSoyLevel, TranquiNeverShowsAWordMarkedOutAndPicanteDealsEveryListWhole) {
  bool QSShared::*const flags[] = {&QSShared::animales, &QSShared::comidas,  &QSShared::lugares,
                                   &QSShared::peliculas, &QSShared::zarpados, &QSShared::objetos,
                                   &QSShared::marcas,    &QSShared::personajes};
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    const auto& list = quesoy::CategoryWords(c);
    const auto marks = quesoy::CategoryTranqui(c);
    ASSERT_EQ(marks.size(), list.size());
    std::multiset<std::string> fine, out;
    for (size_t k = 0; k < list.size(); ++k) (marks[k] ? fine : out).insert(list[k]);
    EXPECT_EQ(Table({}, false, flags[c]).words().GeneralList, list);
    // Zarpados cannot be chosen in Tranqui; set by hand, its deck is marked all the same.
    Table t({}, true, flags[c]);
    ASSERT_EQ(t.words().GeneralList.size(), fine.size());
    std::multiset<std::string> dealt;
    for (size_t i = 0; i < fine.size(); ++i) {  // the deck run through whole
      if (i) t.words().NextWord();
      dealt.insert(t.text("InGameText"));
    }
    EXPECT_EQ(dealt, fine);
    for (const std::string& w : out) EXPECT_EQ(dealt.count(w), 0u) << w;
  }
  const auto zarpados = quesoy::CategoryTranqui(4);  // the marks leave something out to check against
  EXPECT_TRUE(std::count(zarpados.begin(), zarpados.end(), false) > 0);

  // A list with nothing left out deals the same words in the same order at
  // either level, for the same seed.
  for (uint64_t seed : {1u, 7u}) {
    Table picante({}, false, &QSShared::animales, seed), tranqui({}, true, &QSShared::animales, seed);
    for (int i = 0; i < 30; ++i) {
      ASSERT_EQ(picante.text("InGameText"), tranqui.text("InGameText")) << i;
      picante.words().NextWord();
      tranqui.words().NextWord();
    }
  }
}

TEST(QueSoyLevel, CategoryScreenShowsTheLevelAndTranquiRefusesZarpados) {
  for (bool tranqui : {false, true}) {
    SCOPED_TRACE(tranqui);
    Headless h;
    group::SetTranqui(h.app(), tranqui);
    h.app().LoadScene("Que soy intro");
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.Find("Nivel").text(), group::LevelCaption(tranqui));
    EXPECT_TRUE(h.Find("Nivel").activeInHierarchy());
    h.Tap("ComenzarButton");
    EXPECT_EQ(h.Find("Zarpados").activeInHierarchy(), !tranqui);
    EXPECT_EQ(h.Find("ZarpadosNo").activeInHierarchy(), tranqui);
    EXPECT_NE(h.Find("ZarpadosNo").text().find("Picante"), std::string::npos);  // why it is off
    h.Find("QSIntro").SendMessage("ZarpadosSelected");  // even asked for, in Tranqui it is not chosen
    h.Frame();
    EXPECT_EQ(h.scene(), tranqui ? "Que soy intro" : "Que soy");
    EXPECT_EQ(h.app().state<QSShared>().zarpados, !tranqui);
  }
}
