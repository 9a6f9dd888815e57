// Que soy: the tilt bands, the round's timers and endings, the deck and its
// cycles, the advert cadence across visits and the category screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "headless/headless.h"
#include "quesoy/quesoy.h"

using headless::Headless;
using quesoy::GyroscopeController;
using quesoy::QSController;
using quesoy::QSShared;

namespace {

// The three tints expected on the "Fondo" object: white while a word is waiting for its answer,
// green after a guess, red after a pass.
constexpr pf::Color32 kWhite{255, 255, 255, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

// The game screen opened straight from the splash with one category chosen.
struct Game {
  Headless h;
  explicit Game(bool QSShared::*flag = &QSShared::animales) { Open(flag); }

  // The flag is raised before the scene loads, because after the two frames the tests already
  // expect the deck and title to match it. A null flag leaves the shared state as it is, which
  // lets a test come back in with no category chosen.
  void Open(bool QSShared::*flag) {
    if (flag) h.app().state<QSShared>().*flag = true;
    h.app().LoadScene("Que soy");
    h.Frame();
    h.Frame();
  }
  QSController& words() { return h.Get<QSController>("QSController"); }
  GyroscopeController& tilt() { return h.Get<GyroscopeController>("QSController"); }
  QSShared& shared() { return h.app().state<QSShared>(); }
  // Acceleration that gives these tilt readings.
  void Reading(float x, float y, float z) { h.app().input().SetAcceleration({x / 100, y / 100, z / 100}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) h.Frame();
  }
  // Sideways, then through the countdown into the first frame of play.
  void ToPlay(float side = 100) {
    // A reading of 100 or -100 on x is a sideways hold, so a single frame is enough to leave the
    // introduction and start the countdown.
    Reading(side, 0, 0);
    h.Frame();
    ASSERT_TRUE(tilt().inGame);
    // The countdown lasts about 120 frames, so the cap of 200 leaves room and turns a countdown
    // that never ends into a failed assertion instead of a hang. A failed ASSERT returns from this
    // helper but does not stop the test that called it.
    for (int i = 0; i < 200 && !tilt().activateGyroscope; ++i) h.Frame();
    ASSERT_TRUE(tilt().activateGyroscope);
  }
  // One whole answer takes two frames: z at -90 scores the guess and sets returnPhone, then z at 0
  // falls in the return band, which clears it and draws the next word. Without the second half,
  // further tilts would not count. When the guess ends the round, the second half changes nothing
  // and returnPhone stays set.
  void Guess() {
    Reading(40, 0, -90);
    h.Frame();
    Reading(100, 0, 0);
    h.Frame();
  }
  pf::Color32 tint() { return h.Find("Fondo").color(); }
  std::string endText() { return h.Find("EndGameText").text(); }
  // Counts over the whole life of the Headless, so the figure adds up across rounds and visits.
  int interstitials() {
    return static_cast<int>(std::count(h.ads.log.begin(), h.ads.log.end(), "interstitial.show"));
  }
};

}  // namespace

// The eighths are exact in binary, so times 100 they land right on a half: 0.125 gives 12.5 and
// rounds down to 12, while 0.375 gives 37.5 and rounds up to 38. The case -0.7049 gives -70, one
// short of the -71 that counts as a guess.
TEST(QueSoy, TiltReadingsRoundHalvesToEven) {
  const std::pair<float, float> cases[] = {{0.125f, 12},   {0.375f, 38},  {-0.625f, -62}, {0.875f, 88},
                                           {-1.125f, -112}, {0.954f, 95}, {-0.7049f, -70}, {0.0f, 0}};
  for (auto [g, reading] : cases) EXPECT_EQ(quesoy::TiltReading(g), reading) << g;
}

TEST(QueSoy, OnlyASidewaysHoldStartsTheRoundTurnedForTheSideDown) {
  struct Case {
    float x, y, z;
    bool starts;
    float rotation;
  };
  // The size of x must lie strictly between 90 and 110: 90 and 110 themselves do not start, 91 and
  // -109 do, even with some tilt on y or z. A positive x leaves the panel at 0 degrees, a negative
  // one turns it to 180.
  const Case cases[] = {{90, 0, 0, false, 0},    {110, 0, 0, false, 0},  {-90, 0, 0, false, 0},
                        {-110, 0, 0, false, 0},  {95, 0, 0, true, 0},    {-95, 0, 0, true, 180},
                        {91, 0, -40, true, 0},   {-109, 20, 0, true, 180}, {0, 0, -100, false, 0},
                        {0, -100, 0, false, 0}};
  for (const Case& c : cases) {
    Game g;
    g.Reading(c.x, c.y, c.z);
    g.Frames(3);
    // The reading must survive the division by 100 and the rounding unchanged, or the cases would
    // not sit exactly on the limits.
    EXPECT_EQ(g.tilt().CoordX, c.x);
    EXPECT_EQ(g.tilt().inGame, c.starts) << c.x;
    if (c.starts) {
      EXPECT_EQ(g.h.Find("InGamePanel").worldRotationZ(), c.rotation) << c.x;
    }
    EXPECT_EQ(g.words().acertadas + g.words().pasadas, 0);
  }
}

TEST(QueSoy, TheWordFollowsTheEdgeDownUntilPlayBegins) {
  Game g;
  auto rotation = [&] { return g.h.Find("InGamePanel").worldRotationZ(); };
  g.Reading(100, 0, 0);
  g.h.Frame();
  ASSERT_TRUE(g.tilt().inGame);
  EXPECT_EQ(rotation(), 0);
  // Starts at one because the frame that began the round has already run; plainFrames below counts
  // that same frame inside its loop.
  int frames = 1;
  // Stops as soon as play begins, so the total stays exact whatever n is. The holds end after at
  // most 1 + 30 + 5 * 10 = 81 frames, well inside the countdown, so every turn is tried before
  // play.
  auto countdown = [&](int n) {
    for (int i = 0; i < n && !g.tilt().activateGyroscope; ++i) g.h.Frame(), ++frames;
  };
  countdown(30);
  // Turned over on the forehead (or the screen turned by the browser): the
  // word turns with it; upright or flat in between keeps the last way.
  const std::pair<float, float> holds[] = {{-100, 180}, {0, 180}, {-60, 180}, {95, 0}, {-105, 180}};
  for (auto [x, turned] : holds) {
    // An x of 0 is paired with y at -100, the phone held upright; the other holds use x alone.
    g.Reading(x, x ? 0 : -100, 0);
    countdown(10);
    EXPECT_EQ(rotation(), turned) << x;
  }
  countdown(600);
  Game plain;  // the countdown takes as long as ever
  plain.Reading(100, 0, 0);
  int plainFrames = 0;
  for (; plainFrames < 600 && !plain.tilt().activateGyroscope; ++plainFrames) plain.h.Frame();
  EXPECT_EQ(frames, plainFrames);
  ASSERT_TRUE(g.tilt().activateGyroscope);
  // During the countdown this same reading turned the word back to 0, so staying at 180 shows that
  // the direction is fixed once play starts.
  g.Reading(95, 0, 0);  // in play the word stays as it started
  g.Frames(3);
  EXPECT_EQ(rotation(), 180);
  EXPECT_EQ(g.words().acertadas + g.words().pasadas, 0);
}

TEST(QueSoy, AnswerBandsAndTheLevelBand) {
  enum Outcome { None, Guessed, Passed };
  struct Case {
    float y, z;
    Outcome outcome;
  };
  // A guess needs z at -71 or lower, a pass z at 61 or higher, and both need y between -49 and 49.
  // At y of 50 or -50 even a full tilt of 100 gives no answer.
  const Case cases[] = {{0, -70, None},     {0, 60, None},      {0, -71, Guessed}, {0, 61, Passed},
                        {49, -71, Guessed}, {-49, 99, Passed},  {50, -100, None},  {-50, 100, None},
                        {80, -100, None},   {0, -100, Guessed}, {0, 0, None}};
  for (const Case& c : cases) {
    Game g;
    g.ToPlay();
    // Emptied here so that the list compared below holds just what the answer itself adds.
    g.h.device.vibrations.clear();
    g.Reading(100, c.y, c.z);
    g.h.Frame();
    auto& w = g.words();
    EXPECT_EQ(w.acertadas, c.outcome == Guessed ? 1 : 0) << c.y << "," << c.z;
    EXPECT_EQ(w.pasadas, c.outcome == Passed ? 1 : 0) << c.y << "," << c.z;
    // The count starts at 10 and a guess takes one off; a pass leaves it alone.
    EXPECT_EQ(w.cantidadDeTragos, c.outcome == Guessed ? 9 : 10);
    EXPECT_EQ(g.tint(), c.outcome == Guessed ? kGreen : c.outcome == Passed ? kRed : kWhite);
    EXPECT_EQ(g.h.device.vibrations,
              c.outcome == None ? std::vector<int>{} : std::vector<int>{pf::Device::kDefaultVibration});
    EXPECT_EQ(g.tilt().returnPhone, c.outcome != None);
  }
}

TEST(QueSoy, OnlyTheReturnBandBringsTheNextWord) {
  struct Case {
    float y, z;
    bool next;
  };
  // After an answer, z must come back to between -29 and 34. With z at 0 a y of 60 still keeps the
  // next word away, and swinging straight over to the pass side at z 100 neither scores nor draws.
  const Case cases[] = {{0, 35, false}, {0, -30, false}, {0, 34, true},    {0, -29, true},
                        {0, 0, true},   {60, 0, false},  {0, -100, false}, {0, 100, false}};
  for (const Case& c : cases) {
    Game g;
    g.ToPlay();
    g.Reading(100, 0, -100);
    g.h.Frame();
    // Taken after the answer and before the return, so the difference is the draw made by the
    // return alone.
    const size_t drawn = g.words().AppearedNumbers.size();
    g.Reading(100, c.y, c.z);
    g.h.Frame();
    EXPECT_EQ(g.words().AppearedNumbers.size(), drawn + (c.next ? 1 : 0)) << c.y << "," << c.z;
    EXPECT_EQ(g.tilt().returnPhone, !c.next);
    EXPECT_EQ(g.tint(), c.next ? kWhite : kGreen);
    EXPECT_EQ(g.words().acertadas, 1);  // never a second answer before the return
  }
}

TEST(QueSoy, CountdownShowsThreeTwoOneAndIgnoresTiltsUntilPlay) {
  Game g;
  g.Reading(100, 0, 0);
  g.h.Frame();
  g.Reading(0, 0, -100);  // screen up all through the countdown
  std::vector<std::pair<std::string, int>> shown;  // value and frames
  while (!g.tilt().activateGyroscope) {
    g.h.Frame();
    // Leaves before the checks below, which hold for the countdown alone: the frame that starts
    // play has already scored the raised screen.
    if (g.tilt().activateGyroscope) break;
    EXPECT_EQ(g.words().acertadas, 0);
    EXPECT_TRUE(g.h.Find("PreparateText").activeInHierarchy());
    EXPECT_FALSE(g.h.Find("IngameText").activeInHierarchy());
    const std::string t = g.h.Find("Timer321").text();
    // A new entry is added when the text changes, so a number that came back later would make a
    // fourth entry and fail the size check.
    if (shown.empty() || shown.back().first != t) shown.push_back({t, 0});
    ++shown.back().second;
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].first, "3");
  EXPECT_EQ(shown[1].first, "2");
  EXPECT_EQ(shown[2].first, "1");
  // A steady count from 3 down to 1, rounded to the nearest whole number, shows "3" for half a
  // unit, "2" for a whole one and "1" for half, hence 30, 60 and 30 frames. The margin of one
  // allows for the frame that falls on a rounding edge.
  EXPECT_NEAR(shown[0].second, 30, 1);
  EXPECT_NEAR(shown[1].second, 60, 1);
  EXPECT_NEAR(shown[2].second, 30, 1);
  // The frame that starts play already takes the tilt, and shows 60.
  EXPECT_EQ(g.words().acertadas, 1);
  EXPECT_EQ(g.h.Find("GeneralTimer").text(), "60");
  EXPECT_TRUE(g.h.Find("InGameText").activeInHierarchy());
}

TEST(QueSoy, HeldTiltCountsOnceAndTheTenthGuessEndsTheRoundAtOnce) {
  Game g;
  g.ToPlay(-100);
  g.Reading(-40, 0, -90);
  g.Frames(40);
  EXPECT_EQ(g.words().acertadas, 1);
  EXPECT_EQ(g.h.device.vibrations.size(), 1u);
  g.Reading(-100, 0, 0);
  g.h.Frame();
  // Starts at 1 because the held tilt above was the first guess; eight more make nine and leave
  // one drink.
  for (int i = 1; i < 9; ++i) g.Guess();
  EXPECT_FALSE(g.tilt().endGame);
  EXPECT_EQ(g.words().cantidadDeTragos, 1);
  g.Reading(-40, 0, -90);
  g.h.Frame();
  EXPECT_TRUE(g.tilt().endGame);
  // The timer starts from 60, so this much left shows that the tenth guess closed the round, not
  // the clock.
  EXPECT_GT(g.tilt().timer, 50);
  EXPECT_EQ(g.endText(), "De 10 tragos iniciales tomás 0");
  EXPECT_EQ(g.shared().amountPlayed, 1);
  g.Frames(60);  // no further answers, and the round is closed once
  EXPECT_EQ(g.words().acertadas, 10);
  EXPECT_EQ(g.shared().amountPlayed, 1);
  EXPECT_TRUE(g.h.Find("EndGamePanel").activeInHierarchy());
  EXPECT_FALSE(g.h.Find("InGamePanel").activeInHierarchy());
  EXPECT_FALSE(g.tilt().activateGyroscope);
  EXPECT_TRUE(g.tilt().returnPhone);  // set by the last answer, kept
}

TEST(QueSoy, RoundEndsOnTimeWithTheDrinksLeft) {
  for (int guesses : {0, 3}) {
    Game g;
    g.ToPlay();
    for (int i = 0; i < guesses; ++i) g.Guess();
    for (int i = 0; i < 5; ++i) {  // passes cost nothing
      g.Reading(100, 0, 90);
      g.h.Frame();
      g.Reading(100, 0, 0);
      g.h.Frame();
    }
    while (g.tilt().timer > 0.2f) g.h.Frame();
    // With up to 0.2 left on the timer the round must still be open; the 20 frames that follow
    // carry it past zero.
    EXPECT_FALSE(g.tilt().endGame);
    g.Frames(20);
    EXPECT_TRUE(g.tilt().endGame);
    EXPECT_EQ(g.endText(), "De 10 tragos iniciales tomás " + std::to_string(10 - guesses));
    EXPECT_EQ(g.words().pasadas, 5);
    // A clear guess tilt after the end, which must leave the score as it was.
    g.Reading(100, 0, -100);
    g.Frames(5);
    EXPECT_EQ(g.words().acertadas, guesses);
  }
}

TEST(QueSoy, ReturnPhoneCarriesIntoTheNextRoundAndIsClearedUnscored) {
  Game g;
  g.ToPlay();
  for (int i = 0; i < 9; ++i) g.Guess();
  // The tenth guess is made without the return that Guess() adds, so the round ends with
  // returnPhone set.
  g.Reading(40, 0, -90);
  g.h.Frame();
  ASSERT_TRUE(g.tilt().endGame);
  g.Reading(0, -100, 0);  // in the hand again
  g.Frames(2);
  g.h.Tap("NextTurn");
  g.h.Frame();
  EXPECT_TRUE(g.h.Find("IntroductionPanel").activeInHierarchy());
  EXPECT_EQ(g.words().cantidadDeTragos, 10);
  EXPECT_EQ(g.words().acertadas, 0);
  EXPECT_TRUE(g.tilt().returnPhone);
  g.Reading(100, 0, 0);
  g.h.Frame();
  for (int i = 0; i < 200 && !g.tilt().activateGyroscope; ++i) {
    g.Reading(100, 0, -100);  // screen up during the countdown: not an answer yet
    g.h.Frame();
  }
  // Still set: the first play frame is screen up, out of the return band.
  EXPECT_TRUE(g.tilt().returnPhone);
  // The flag left from the last round blocks the raised screen from scoring as play begins. Coming
  // level then clears it and draws a fresh word in place of the first one, with the score still at
  // zero. Resetting the flag between rounds would change this: the raised screen would count as a
  // guess.
  const size_t drawn = g.words().AppearedNumbers.size();
  g.Reading(100, 0, 0);
  g.h.Frame();
  EXPECT_FALSE(g.tilt().returnPhone);
  EXPECT_EQ(g.words().AppearedNumbers.size(), drawn + 1);
  EXPECT_EQ(g.words().acertadas, 0);
}

TEST(QueSoy, InterstitialAfterThreeRoundsOverTwoVisitsAndBackClearsTheChoice) {
  Game g(&QSShared::zarpados);
  auto tenGuesses = [&] {
    g.ToPlay();
    for (int i = 0; i < 10; ++i) g.Guess();
    ASSERT_TRUE(g.tilt().endGame);
    // Held upright so that the introduction of the next round does not see a sideways phone and
    // start by itself.
    g.Reading(0, -100, 0);
    g.h.Frame();
  };
  for (int round = 0; round < 2; ++round) {
    tenGuesses();
    g.h.Tap("NextTurn");
    g.h.Frame();
  }
  EXPECT_EQ(g.interstitials(), 0);
  EXPECT_EQ(g.shared().amountPlayed, 2);
  // Leaving clears all eight category flags but keeps amountPlayed, so the third round, played on
  // the next visit, completes the count of three.
  g.h.Press(pf::key::Escape);
  EXPECT_EQ(g.h.scene(), "Que soy intro");
  const QSShared& s = g.shared();
  EXPECT_FALSE(s.animales || s.comidas || s.lugares || s.peliculas || s.zarpados || s.objetos || s.marcas ||
               s.personajes);

  // Back in without a choice: an empty deck, and the round still plays.
  g.Open(nullptr);
  EXPECT_TRUE(g.words().GeneralList.empty());
  EXPECT_EQ(g.h.Find("introductionPanelTitle").text(), "¿Qué soy?");
  EXPECT_EQ(g.h.Find("InGameText").text(), "");
  tenGuesses();
  EXPECT_EQ(g.endText(), "De 10 tragos iniciales tomás 0");
  EXPECT_EQ(g.shared().amountPlayed, 3);
  // The count is still 3 when the round ends; the tap on "NextTurn" is what shows the advert and
  // sets it back to zero.
  g.h.Tap("NextTurn");
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.shared().amountPlayed, 0);
  // One request for each of the two visits to the game screen, not one per round.
  EXPECT_EQ(g.h.device.keepAwake, 2);
}

TEST(QueSoy, EachCycleShowsEveryEntryOnceAsStored) {
  Game g(&QSShared::comidas);
  const auto& list = quesoy::CategoryWords(1);
  ASSERT_EQ(g.words().GeneralList, list);
  EXPECT_EQ(g.h.Find("introductionPanelTitle").text(), "Comidas");
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::multiset<std::string> shown;
    for (size_t i = 0; i < list.size(); ++i) {
      // Opening the screen has already drawn the first word, so the first cycle skips one call;
      // the second cycle needs a call for every word.
      if (cycle || i) g.words().NextWord();
      shown.insert(g.h.Find("InGameText").text());
    }
    // Twice-stored words come twice, trailing spaces and all.
    EXPECT_EQ(shown, std::multiset<std::string>(list.begin(), list.end())) << "cycle " << cycle;
    EXPECT_EQ(g.words().AppearedNumbers.size(), list.size());
  }
  // With every entry used, the next draw empties the record of drawn entries and starts again with
  // one.
  g.words().NextWord();
  EXPECT_EQ(g.words().AppearedNumbers.size(), 1u);
}

TEST(QueSoy, CategoryScreenChoosesOneListAtATime) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonQueSoy");
  h.Frame();
  ASSERT_EQ(h.scene(), "Que soy intro");
  h.Frame();
  EXPECT_TRUE(h.Find("canvasIntro").activeSelf());
  EXPECT_FALSE(h.Find("canvas").activeSelf());
  h.Tap("ComenzarButton");
  EXPECT_FALSE(h.Find("canvasIntro").activeSelf());
  h.Press(pf::key::Escape);  // from the category layer straight to the menu
  EXPECT_EQ(h.scene(), "Menu");

  h.Tap("BotonQueSoy");
  h.Frame();
  h.Frame();
  h.Tap("ComenzarButton");
  h.Tap("Lugares");
  h.Frame();
  ASSERT_EQ(h.scene(), "Que soy");
  h.Frame();
  EXPECT_EQ(h.Get<QSController>("QSController").GeneralList.size(), 132u);
  EXPECT_EQ(h.Find("introductionPanelTitle").text(), "Lugares");
  h.Tap("BackButton");
  h.Frame();
  ASSERT_EQ(h.scene(), "Que soy intro");
  h.Frame();
  EXPECT_TRUE(h.Find("canvasIntro").activeSelf());
  h.Tap("ComenzarButton");
  h.Tap("Personajes");
  h.Frame();
  h.Frame();
  // The deck equals this one list, so the "Lugares" chosen on the earlier visit has not been mixed
  // in.
  EXPECT_EQ(h.Get<QSController>("QSController").GeneralList, quesoy::CategoryWords(7));
  EXPECT_EQ(h.Find("introductionPanelTitle").text(), "Personas o Personajes");
  EXPECT_TRUE(h.device.vibrations.size() == 2u);  // the two menu taps only
}

TEST(QueSoy, SensorNoticeOffersPermissionOrTheFallbackStart) {
  using M = pf::Input::Motion;
  Game g;
  auto shown = [&](const char* name) { return g.h.Find(name).activeInHierarchy(); };
  // The state is set directly on the input and the notice follows it on the next frame, so each
  // change below is followed by a frame before anything is checked.
  g.h.app().input().motion = M::NeedsPermission;
  g.h.Frame();
  EXPECT_TRUE(shown("ActivarSensores"));
  EXPECT_FALSE(shown("EmpezarSinSensor"));
  g.h.Tap("ActivarSensores");
  EXPECT_EQ(g.h.device.requests, std::vector<std::string>{"motion-permission"});
  g.h.app().input().motion = M::Missing;
  g.h.Frame();
  EXPECT_FALSE(shown("ActivarSensores"));
  EXPECT_TRUE(shown("EmpezarSinSensor"));
  EXPECT_NE(g.h.Find("EstadoSensor").text().find("Empezar sin sensor"), std::string::npos);
  g.h.Tap("EmpezarSinSensor");
  EXPECT_EQ(g.h.device.requests.back(), "tilt-fallback-start");
  // The player said no: that is what it says, and how to allow it; the start without it stays.
  g.h.app().input().motion = M::Refused;
  g.h.Frame();
  const std::string refused = g.h.Find("EstadoSensor").text();
  EXPECT_NE(refused.find("No diste permiso"), std::string::npos) << refused;
  EXPECT_NE(refused.find("ajustes del navegador"), std::string::npos) << refused;
  // The search is case-sensitive: the capital S looks for the missing-sensor message and would not
  // match a mention of "Empezar sin sensor".
  EXPECT_EQ(refused.find("Sin sensor"), std::string::npos) << refused;
  EXPECT_TRUE(shown("EmpezarSinSensor"));
  EXPECT_FALSE(shown("ActivarSensores"));
  g.h.app().input().motion = static_cast<M>(9);  // a state this build does not know: nothing is offered
  g.h.Frame();
  EXPECT_FALSE(shown("ActivarSensores") || shown("EmpezarSinSensor"));
  g.h.app().input().motion = M::Available;
  g.h.Frame();
  EXPECT_FALSE(shown("ActivarSensores") || shown("EmpezarSinSensor"));
}

TEST(QueSoy, EveryEntryGetsLargeTypeThatShrinksWithLength) {
  const float w = 696, h = 284;  // the word's box
  float smallest = 1e9f;
  std::string longest;
  for (int c = 0; c < 8; ++c)
    for (const std::string& word : quesoy::CategoryWords(c)) {
      const float size = quesoy::WordFontSize(word, w, h);
      // Despite its name, longest holds the word that gets the smallest type, so that a failure
      // names the entry to look at.
      if (size < smallest) smallest = size, longest = word;
    }
  EXPECT_GE(smallest, 180) << longest;  // 60 px or more on the design screen
  const std::string harry = "Harry Potter y la piedra filosofal";
  // The short word must get more than one and a half times the type of the long title, and halving
  // the box's width must shrink the title further.
  EXPECT_GT(quesoy::WordFontSize("Perro", w, h), 3 * quesoy::WordFontSize(harry, w, h) / 2);
  EXPECT_GT(quesoy::WordFontSize(harry, w, h), quesoy::WordFontSize(harry, w / 2, h));
  EXPECT_GT(quesoy::WordFontSize("", w, h), 0);
  // These two bytes are not valid UTF-8; like the empty word, they must still give a size above
  // zero.
  EXPECT_GT(quesoy::WordFontSize("\xff\xfe", w, h), 0);
  // A small negative value rounds to "0" with no minus sign, and 59.6 rounds up to "60".
  EXPECT_EQ(quesoy::FormatF0(-0.3f), "0");
  EXPECT_EQ(quesoy::FormatF0(59.6f), "60");
}
