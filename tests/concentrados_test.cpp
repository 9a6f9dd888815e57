// Concentrados: the menus, the pads that follow their fingers, the dense
// ranking, the texts of both modes and the interstitial cadence.
#include <gtest/gtest.h>

#include <algorithm>

#include "concentrados/concentrados.h"
#include "group/players.h"
#include "headless/headless.h"

using concentrados::Concentrados;
using concentrados::ConcentradosShared;
using concentrados::TouchPhases;
using headless::Headless;

namespace {

// Every test builds its own Game, so settings, counters and the advert log start fresh with it.
// The usual order is Group() if names are wanted, ToIntro(), Start(), then Play() and Continue()
// as often as needed. The ASSERT checks inside these helpers leave only the helper when they fail,
// and the test itself goes on.
struct Game {
  Headless h;

  ConcentradosShared& shared() { return h.app().state<ConcentradosShared>(); }
  // Looks the component up in the current scene at each call. A reference kept from it is good
  // only until another scene loads, so tests that change rounds call it again.
  Concentrados& round() { return h.Get<Concentrados>("Canvas"); }
  pf::Input& input() { return h.app().input(); }
  pf::Object& pad(int player) { return h.Find("Jugador " + std::to_string(player)); }
  TouchPhases& phases(int player) { return *pad(player).Get<TouchPhases>(); }
  // The result of FindDeep is used unchecked, so the child has to exist under the pad.
  std::string text(int player, const char* child) { return pad(player).FindDeep(child)->text(); }
  bool rankShown(int player) { return pad(player).FindDeep("PositionText")->activeSelf(); }
  // Counts over the whole life of the Headless, not per round or scene, so expectations are
  // running totals.
  int interstitials() { return static_cast<int>(std::count(h.ads.log.begin(), h.ads.log.end(), "interstitial.show")); }

  void ToIntro() {
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.Frame();  // the menu's own start
    h.Tap("BotonConcentrados");
    h.Frame();
    ASSERT_EQ(h.scene(), "Concentrados intro");
  }
  // From the intro: a mode, then a player count; the round's first frame has run.
  void Start(const char* mode, int players) {
    h.Tap(mode);
    h.Frame();
    ASSERT_EQ(h.scene(), "SelectPlayers");
    h.Tap("B" + std::to_string(players) + "Jugadores");
    h.Frame();
    Entered(players);
  }
  void Entered(int players) {
    ASSERT_EQ(h.scene(), concentrados::RoundScene(players));
    h.Frame();
    // The round draws its own speed on entry. The comparison with its int cast checks that it is a
    // whole number, from 75 to 299.
    float speed = round().random;
    EXPECT_TRUE(speed >= 75 && speed <= 299 && speed == static_cast<int>(speed)) << speed;
  }

  // Screen point at the centre of a pad, in design pixels from the top left.
  std::pair<float, float> centre(int player) {
    // Scene positions start at the centre of the screen with y upwards, while touches start at the
    // top left with y downwards. Hence the shift by half the screen and the flipped y: a pad at
    // (0, 0) is touched at (kScreenW / 2, kScreenH / 2).
    pf::Vec3 p = pad(player).position();
    return {p.x + pf::kScreenW / 2, pf::kScreenH / 2 - p.y};
  }
  void Down(int finger, int player) {
    auto [x, y] = centre(player);
    input().TouchDown(finger, x, y);
  }
  // Lifts at one fixed point near the top, wherever the finger landed. A pad therefore has to
  // notice the lift by the finger's id and not by where it happens.
  void Up(int finger) { input().TouchUp(finger, 180, 20); }

  // Every player holds, then lets go in the frame in which the number reads
  // values[i]; the number falls by exactly 1 a frame. Runs until the result.
  void Play(const std::vector<int>& values) {
    // Player i + 1 is held by finger 10 + i, so players with equal values let go in the same
    // frame.
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) Down(10 + i, i + 1);
    // Replaces the speed drawn at random: 100 a second at 0.01 s a frame is exactly 1 a frame. It
    // has to be set before the frame that starts the round, or the first step would already be of
    // another size.
    round().random = 100;
    h.Frame(0.01);  // all held: the round starts and reads 999
    ASSERT_TRUE(round().startGame);
    // The lift is queued before the frame that brings the number to now, so that frame reads both.
    // The first pass is for 998, which makes 998 the highest value a case may use; 900, for
    // instance, is let go on the 99th pass.
    for (int now = 998, left = n; left > 0; --now) {
      for (int i = 0; i < n; ++i) {
        if (values[i] != now) continue;
        Up(10 + i);
        --left;
      }
      h.Frame(0.01);
      // Ends the loop when a value can't be matched, such as 999 or more, instead of running for
      // ever.
      ASSERT_GT(now, -5000) << "a value was never reached";
    }
    // Gives the result up to 400 frames, 4 s of game time, to appear, and stops as soon as the
    // round says it has ended.
    for (int i = 0; i < 400 && !round().alreadyEndGame; ++i) h.Frame(0.01);
    ASSERT_TRUE(h.Find("endPanel").activeSelf());
  }
  std::vector<int> ranks(int n) {
    std::vector<int> r;
    // std::stoi reads the leading digits and throws when there are none, so call this only once
    // the ranks are written.
    for (int i = 1; i <= n; ++i) r.push_back(std::stoi(text(i, "PositionText")));
    return r;
  }
  std::string result() { return h.Find("finishedText").text(); }
  // With the group's list: the line of places under the result, "" while hidden.
  // Its no-break spaces (see PlacesLine) read as spaces.
  std::string places() {
    pf::Object& o = h.Find("placesText");
    std::string t = o.activeSelf() ? o.text() : "";
    // The no-break space takes two bytes in UTF-8, so two bytes make way for one plain space.
    for (size_t at; (at = t.find("\u00a0")) != std::string::npos;) t.replace(at, 2, " ");
    return t;
  }
  void Group(std::initializer_list<const char*> names) {
    // Stops at the first name the group refuses, so a test doesn't quietly go on with a shorter
    // list.
    for (const char* n : names) ASSERT_EQ(group::Add(h.app(), n), group::Refusal::None) << n;
  }
  // Each pad as the players see it: "name (its accessible name) colour".
  std::vector<std::string> pads(int n) {
    std::vector<std::string> out;
    for (int p = 1; p <= n; ++p) {
      std::string style = pad(p).style();
      // The search starts at 4, past "pad ", and finds the space after the colour: "pad pc3 held"
      // is cut at 7 to "pad pc3". With no further word find gives npos and the whole style stays.
      style = style.substr(0, style.find(' ', 4));  // "pad pc3", without held, out or ranked
      out.push_back(text(p, "Nombre") + " (" + pad(p).label() + ") " + style);
    }
    return out;
  }
  std::vector<std::string> chips() {
    std::vector<std::string> out;
    for (pf::Object* c : round().chips) out.push_back(c->label() + " " + c->style());
    return out;
  }
  // nextPlayers is what the test expects, not a request: the game picks the next round itself and
  // Entered() checks that its scene fits. The advert is closed before the frame runs, because the
  // game stands still under it.
  void Continue(int nextPlayers) {
    h.Tap("Continuar");
    h.CloseAdvert();  // every sixth round of a mode puts one up
    h.Frame();
    Entered(nextPlayers);
  }
};

}  // namespace

// Walks the menus forwards and back, checking after each step which of the two mode flags is set.
TEST(Concentrados, MenusKeepExactlyOneModeAndBackLeadsHome) {
  Game g;
  g.ToIntro();
  g.h.Tap("StartSalvate");
  g.h.Frame();
  // The first frame brings the new scene in and the second lets its own start run, which is what
  // hides the button for two.
  g.h.Frame();
  // Two players can't start a Salvate; in that mode a round of two is the final reached from a
  // larger one.
  EXPECT_FALSE(g.h.Find("B2Jugadores").activeSelf());
  EXPECT_TRUE(g.h.Find("B3Jugadores").activeSelf());
  EXPECT_TRUE(g.shared().salvate && !g.shared().cuentaAtras);
  g.h.Press(pf::key::Escape);
  ASSERT_EQ(g.h.scene(), "Concentrados intro");
  EXPECT_FALSE(g.shared().salvate || g.shared().cuentaAtras);

  g.Start("StartCuentaAtras", 4);
  EXPECT_TRUE(g.shared().cuentaAtras && !g.shared().salvate);
  EXPECT_EQ(g.shared().TotalPlayers, 4);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(g.pad(p).label(), "Jugador " + std::to_string(p));
    EXPECT_EQ(g.phases(p).playerNumber, p);
  }
  EXPECT_EQ(g.h.TryFind("Jugador 5"), nullptr);
  EXPECT_GT(g.h.device.keepAwake, 0);

  // Back from a round, mid-way through a Salvate game, resets the drinks only.
  g.shared().drinkAmount = 6;
  g.h.RunFor(1);  // the banner has loaded
  g.h.Press(pf::key::Escape);
  ASSERT_EQ(g.h.scene(), "SelectPlayers");
  // The second of waiting above matters here: without a loaded banner, finding none after leaving
  // would prove nothing.
  EXPECT_EQ(g.h.ads.liveBanners(), 0);
  // Back to the opening stake from the 6 set by hand above, while the chosen mode stays as it was.
  EXPECT_EQ(g.shared().drinkAmount, 2);
  EXPECT_TRUE(g.shared().cuentaAtras);
  g.h.Frame();
  EXPECT_TRUE(g.h.Find("B2Jugadores").activeSelf());
  g.h.Tap("BackButton");
  g.h.Frame();
  g.h.Tap("BackButton");
  g.h.Frame();
  EXPECT_EQ(g.h.scene(), "Menu");
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, where printf's "%.0f" would give
// 2 and -2. It would also write -0.4 as "-0"; a plain "0" is wanted.
TEST(Concentrados, RunningNumberShowsWholeUnitsAndNeverMinusZero) {
  const std::pair<float, const char*> cases[] = {{1000, "1000"}, {999.49f, "999"}, {2.5f, "3"},  {0.4f, "0"},
                                                 {-0.4f, "0"},   {-0.6f, "-1"},    {-2.5f, "-3"}, {-731.2f, "-731"}};
  for (auto [value, shown] : cases) EXPECT_EQ(concentrados::FormatF0(value), shown) << value;
}

// The rank goes by the absolute value, and ties share a rank without leaving a gap after it: 4,
// -4, 9, 12, 20 rank 1, 1, 2, 3, 4. The last rank drinks, in the singular or plural according to
// how many share it. From four players on, the first rank also hands out 4 drinks.
TEST(Concentrados, DenseRanksByDistanceFromZeroAndTheCuentaAtrasTexts) {
  struct Case {
    std::vector<int> values;  // the number each player let go at
    std::vector<int> ranks;
    const char* text;
  };
  const Case cases[] = {
      {{5, -5}, {1, 1}, "los 1º beben 1 shot o 5 tragos"},
      {{3, 3, 8}, {1, 1, 2}, "el 2º bebe 1 shot o 5 tragos"},
      {{30, 20, 10}, {3, 2, 1}, "el 3º bebe 1 shot o 5 tragos"},
      {{1, 5, -5}, {1, 2, 2}, "los 2º beben 1 shot o 5 tragos"},
      {{10, 20, 30, -30}, {1, 2, 3, 3}, "El 1º reparte 4 tragos, los 3º beben 1 shot o 5 tragos"},
      {{4, -4, 9, 12, 20}, {1, 1, 2, 3, 4}, "Los 1º reparte 4 tragos, el 4º bebe 1 shot o 5 tragos"},
      {{7, 7, -7, 7}, {1, 1, 1, 1}, "Los 1º reparte 4 tragos, los 1º beben 1 shot o 5 tragos"},
      {{-2, 2, 9, -9, 11, 11}, {1, 1, 2, 2, 3, 3}, "Los 1º reparte 4 tragos, los 3º beben 1 shot o 5 tragos"},
      {{600, 500, 400, 300, 200, 100}, {6, 5, 4, 3, 2, 1}, "El 1º reparte 4 tragos, el 6º bebe 1 shot o 5 tragos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    Game g;
    g.ToIntro();
    const int n = static_cast<int>(c.values.size());
    g.Start("StartCuentaAtras", n);
    g.Play(c.values);
    EXPECT_EQ(g.ranks(n), c.ranks);
    EXPECT_EQ(g.result(), c.text);
    // Also proves that Play() let each player go at exactly the number asked for, on which the
    // ranks above depend.
    for (int p = 1; p <= n; ++p) EXPECT_EQ(g.text(p, "TimeText"), std::to_string(c.values[p - 1]));
  }
}

// The count is the pads without a finger, so one of three held leaves 2. With no finger down the
// line is a general call instead, and once the last finger lands it changes to the round's own
// instruction in that same frame.
TEST(Concentrados, TheHeaderCountsTheFingersStillMissing) {
  Game g;
  g.ToIntro();
  g.Start("StartCuentaAtras", 3);
  auto line = [&] { return g.h.Find("Consigna").text(); };
  EXPECT_EQ(g.h.Find("modeText").text(), "Cuenta atrás · el último toma");
  EXPECT_EQ(line(), "Todos con un dedo en su color");
  g.Down(10, 1);
  g.h.Frame(0.01);
  EXPECT_EQ(line(), "Faltan 2 dedos");
  g.Down(11, 2);
  g.h.Frame(0.01);
  EXPECT_EQ(line(), "Falta 1 dedo");
  g.Down(12, 3);
  g.h.Frame(0.01);
  EXPECT_EQ(line(), "¡Soltá lo más cerca del 0!");
}

// The stake starts at 2 and grows by 2 with each decided round, while the saved player drops out:
// five players for 2, four for 4, three for 6 and the final for 8. A tie for first changes neither
// the players nor the stake.
TEST(Concentrados, SalvateShrinksTheRoundsGrowsTheDrinksAndReplaysATie) {
  Game g;
  g.ToIntro();
  g.Start("StartSalvate", 5);
  EXPECT_EQ(g.h.Find("modeText").text(), "Salvate · en juego: 2 tragos");
  g.Play({900, 800, 700, 600, 10});
  // The number in this text is the place and not the pad: the player saved here is the fifth, who
  // let go at 10.
  EXPECT_EQ(g.result(), "Número 1 se salva.\n Los demás toman 2 tragos");
  g.Continue(4);

  g.Play({50, -50, 300, 400});  // a tie for first: the same round again, same drinks
  EXPECT_EQ(g.result(), "Hubo empate.\n Se vuelve la ronda");
  EXPECT_EQ(g.shared().drinkAmount, 4);
  g.Continue(4);

  g.Play({100, 50, -300, 400});
  EXPECT_EQ(g.result(), "Número 1 se salva.\n Los demás toman 4 tragos");
  g.Continue(3);
  g.Play({-1, 30, 300});
  EXPECT_EQ(g.result(), "Número 1 se salva.\n Los demás toman 6 tragos");
  g.Continue(2);
  EXPECT_EQ(g.h.Find("modeText").text(), "Salvate · final por 8 tragos");
  // 19 below zero beats 20 above it, so the second player wins the final.
  g.Play({20, -19});
  EXPECT_EQ(g.result(), "Número 1 safaste!.\n El perdedor toma \n8 tragos");
  EXPECT_EQ(g.shared().drinkAmount, 8);
  EXPECT_EQ(g.interstitials(), 0);

  g.Continue(5);  // a new game with everyone
  EXPECT_EQ(g.shared().drinkAmount, 2);
  // Five rounds have been continued so far: four, four again after the tie, three, two and the new
  // five. The replayed tie counts like any other, and so does the step into a new game.
  EXPECT_EQ(g.shared().salvateJugadas, 5);
  g.Play({900, 800, 700, 600, 10});
  EXPECT_EQ(g.result(), "Número 1 se salva.\n Los demás toman 2 tragos");
  g.Continue(4);  // the sixth continued round of Salvate
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.shared().salvateJugadas, 0);
}

// Four continued rounds, a trip to the menu and two more make six. The count lives in the app's
// shared state rather than in the scene, so leaving the game does not reset it, nor does another
// number of players.
TEST(Concentrados, SixthContinuedRoundAsksForAnInterstitialAcrossVisits) {
  Game g;
  g.ToIntro();
  g.Start("StartCuentaAtras", 2);
  for (int i = 0; i < 4; ++i) {
    g.Play({900, 800});
    g.Continue(2);
  }
  g.h.Tap("BackButton");  // to the player count, the modes and the menu
  g.h.Frame();
  g.h.Tap("BackButton");
  g.h.Frame();
  g.h.Tap("BackButton");
  g.h.Frame();
  ASSERT_EQ(g.h.scene(), "Menu");
  g.h.Frame();
  g.h.Tap("BotonConcentrados");
  g.h.Frame();
  g.Start("StartCuentaAtras", 3);
  g.Play({900, 800, 700});
  g.Continue(3);
  EXPECT_EQ(g.interstitials(), 0);
  g.Play({900, 800, 700});
  g.Continue(3);
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_EQ(g.shared().cuentaAtrasJugadas, 0);
  EXPECT_EQ(g.h.ads.liveBanners(), 1);  // the new round's own, none left behind
}

// A pad belongs to the finger that landed on it, known by its id, until that finger lifts,
// wherever it has moved meanwhile. While the round gathers, PositionText also serves as the sign
// that a pad is held.
TEST(Concentrados, PadsFollowTheirFingerByIdWhileGathering) {
  Game g;
  g.ToIntro();
  g.Start("StartCuentaAtras", 3);
  auto& c = g.round();

  g.Down(1, 1);  // two fingers in one frame
  g.Down(2, 2);
  g.h.Frame();
  EXPECT_EQ(c.playersplaying, 2);
  EXPECT_TRUE(g.phases(1).touched && g.phases(2).touched);
  EXPECT_TRUE(g.rankShown(1) && g.rankShown(2) && !g.rankShown(3));

  g.Down(3, 1);  // a second finger on a held pad, then it lifts
  g.h.Frame();
  g.Up(3);
  g.h.Frame();
  EXPECT_EQ(c.playersplaying, 2);
  // The pad keeps its first finger: the second neither replaces it nor frees the pad on lifting,
  // and the player is not counted twice.
  EXPECT_EQ(g.phases(1).touchID, 1);
  EXPECT_TRUE(g.phases(1).touched);

  auto [x3, y3] = g.centre(3);  // finger 1 slides onto pad 3 and lifts there
  g.input().TouchMove(1, x3, y3);
  g.h.Frame();
  g.input().TouchUp(1, x3, y3);
  g.h.Frame();
  // Pad 1 is let go although the lift happened over pad 3, and pad 3 takes no notice of a finger
  // that slid in.
  EXPECT_FALSE(g.phases(1).touched);
  EXPECT_EQ(g.phases(1).touchID, -1);
  EXPECT_FALSE(g.phases(3).touched);
  EXPECT_FALSE(g.rankShown(1));
  EXPECT_EQ(c.playersplaying, 1);

  g.input().TouchDown(4, 180, 30);  // lands on the header, slides onto pad 3
  g.h.Frame();
  g.input().TouchMove(4, x3, y3);
  g.h.Frame();
  // Only a touch that begins on a pad takes it. Finger 4 stays down here, and finger 6 can still
  // claim the same pad below.
  EXPECT_FALSE(g.phases(3).touched);
  EXPECT_FALSE(c.startGame);

  // Finger 2 has held its pad since the start, so these two complete the three.
  g.Down(5, 1);
  g.Down(6, 3);
  g.h.Frame();  // every pad held at once: the round runs
  EXPECT_TRUE(c.startGame);
  // The number already falls in the frame that starts the round, which is why Play() counts on
  // from 999 and not 1000.
  EXPECT_LT(c.generalTime, 1000);
  EXPECT_FALSE(g.rankShown(1) || g.rankShown(2) || g.rankShown(3));
}

TEST(Concentrados, RunningRoundTakesNoNewFingerAndACancelLetsGo) {
  Game g;
  g.ToIntro();
  g.Start("StartCuentaAtras", 3);
  auto& c = g.round();
  for (int p = 1; p <= 3; ++p) g.Down(p, p);
  g.h.Frame();
  ASSERT_TRUE(c.startGame);
  g.h.RunFor(0.5);

  g.Up(2);
  g.h.Frame();
  // A copy of the text at the moment of the lift, to be compared after the number has gone on
  // falling.
  const std::string frozen = g.text(2, "TimeText");
  g.Down(7, 2);  // lands on the freed pad while the round runs
  g.h.RunFor(0.2);
  EXPECT_FALSE(g.phases(2).touched);
  EXPECT_EQ(c.playersplaying, 2);
  EXPECT_EQ(g.text(2, "TimeText"), frozen);

  // A cancelled touch counts as letting go at the current number, like a lift, so the round can
  // still end.
  g.input().TouchCancel(1);  // the browser took the touch away
  g.h.Frame();
  EXPECT_FALSE(g.phases(1).touched);
  EXPECT_EQ(c.playersplaying, 1);
  g.h.RunFor(0.2);
  g.Up(3);
  g.h.RunFor(0.1);
  ASSERT_TRUE(c.endGame);
  // The lifts came in the order 2, 1, 3. All of this takes about a second, and at no more than 299
  // a second the number is still far above zero, so each later lift is nearer to it.
  EXPECT_EQ(g.ranks(3), (std::vector<int>{2, 3, 1}));  // later lifts are closer to zero

  // After the ranks, a pad can be held and let go again; its rank stays and no round starts.
  g.input().TouchUp(7, 0, 0);
  g.Down(8, 1);
  g.h.Frame();
  EXPECT_TRUE(g.phases(1).touched);
  g.Up(8);
  g.h.Frame();
  EXPECT_TRUE(g.rankShown(1));
  EXPECT_FALSE(c.startGame);
  // The card comes some time after the ranks; touching a pad in between must not keep it away.
  g.h.RunFor(2.1);
  EXPECT_TRUE(g.h.Find("endPanel").activeSelf());
  EXPECT_EQ(g.result(), "el 3º bebe 1 shot o 5 tragos");
}

// ---- With the group's list --------------------------------------------------

TEST(Concentrados, WithoutAListOfTwoThePadsAndTheCardAreAsAlways) {
  for (bool oneName : {false, true}) {  // one name is not a list
    SCOPED_TRACE(oneName ? "one name" : "no list");
    Game g;
    if (oneName) g.Group({"Sofi"});
    g.ToIntro();
    g.Start("StartCuentaAtras", 4);
    // Without names a pad's style is p and its number; with a list it is pc and the colour of the
    // person, which need not match the pad's number.
    EXPECT_EQ(g.pads(4), (std::vector<std::string>{"Jugador 1 (Jugador 1) pad p1", "Jugador 2 (Jugador 2) pad p2",
                                                   "Jugador 3 (Jugador 3) pad p3", "Jugador 4 (Jugador 4) pad p4"}));
    // Taken before the round so that it can be compared afterwards: with no names to show, the
    // card must neither move nor grow.
    const pf::Vec3 card = g.h.Find("Tarjeta").localPosition();
    g.Play({10, 20, 30, -30});
    EXPECT_EQ(g.result(), "El 1º reparte 4 tragos, los 3º beben 1 shot o 5 tragos");
    EXPECT_EQ(g.places(), "");
    EXPECT_EQ(g.chips(), (std::vector<std::string>{"Jugador 1: puesto 1 chip p1 first", "Jugador 2: puesto 2 chip p2",
                                                   "Jugador 3: puesto 3 chip p3 last",
                                                   "Jugador 4: puesto 3 chip p4 last"}));
    EXPECT_EQ(g.h.Find("Tarjeta").localPosition().y, card.y);
    EXPECT_EQ(g.h.Find("Tarjeta").height(), 452);
    EXPECT_EQ(g.pad(1).FindDeep("Nombre")->height(), 30);
  }
}

// The result speaks only of places and stays the same with names. Who they are goes in a separate
// text: the places on its first line and those who drink on its second.
TEST(Concentrados, PadsCarryTheNamesAndTheCardNamesThePlacesAndWhoDrinks) {
  struct Case {
    const char* what;
    int players;
    std::vector<int> values;
    std::vector<std::string> pads;
    const char* result;  // word for word as without names
    const char* places;
  };
  const Case cases[] = {
      {"everyone of the list, a tie for last",
       5,
       {10, 20, 30, -30, 40},
       {"Sofi (Sofi) pad pc1", "Juan (Juan) pad pc2", "Lu (Lu) pad pc3", "Caro (Caro) pad pc4", "Dani (Dani) pad pc5"},
       "El 1º reparte 4 tragos, el 4º bebe 1 shot o 5 tragos",
       "1º Sofi · 2º Juan · 3º Lu y Caro · 4º Dani\nToma Dani"},
      {"a pad more than the list: Jugador 6 in the first free colour",
       6,
       {5, -5, 9, 9, 20, 20},
       {"Sofi (Sofi) pad pc1", "Juan (Juan) pad pc2", "Lu (Lu) pad pc3", "Caro (Caro) pad pc4", "Dani (Dani) pad pc5",
        "Jugador 6 (Jugador 6) pad pc6"},
       "Los 1º reparte 4 tragos, los 3º beben 1 shot o 5 tragos",
       "1º Sofi y Juan · 2º Lu y Caro · 3º Dani y Jugador 6\nToman Dani y Jugador 6"},
      {"all tied",
       5,
       {7, 7, -7, 7, -7},
       {"Sofi (Sofi) pad pc1", "Juan (Juan) pad pc2", "Lu (Lu) pad pc3", "Caro (Caro) pad pc4", "Dani (Dani) pad pc5"},
       "Los 1º reparte 4 tragos, los 1º beben 1 shot o 5 tragos",
       "1º Sofi, Juan, Lu, Caro y Dani\nToman Sofi, Juan, Lu, Caro y Dani"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g;
    g.Group({"Sofi", "Juan", "Lu", "Caro", "Dani"});
    g.ToIntro();
    g.Start("StartCuentaAtras", c.players);
    EXPECT_EQ(g.pads(c.players), c.pads);
    g.Play(c.values);
    EXPECT_EQ(g.result(), c.result);
    EXPECT_EQ(g.places(), c.places);
    EXPECT_EQ(g.pads(c.players), c.pads);  // the ranks do not take the names or colours away
    EXPECT_EQ(g.chips()[0].substr(0, 17), "Sofi: puesto 1 ch");
    // Juan's place differs between the cases, 2 in the first and 1 in the others, so only the part
    // they share is compared. His colour is looked for separately below, because the words after
    // it can differ too.
    EXPECT_EQ(g.chips()[1].substr(0, 12), "Juan: puesto");
    EXPECT_NE(g.chips()[1].find("chip pc2"), std::string::npos);
    g.Continue(c.players);  // Cuenta atrás: the same pads again
    EXPECT_EQ(g.pads(c.players), c.pads);
  }
}

TEST(Concentrados, ExtraPadsTakeColoursNobodyAtTheTableHas) {
  Game g;
  g.Group({"Ana", "Beto", "Caro"});
  // The index counts from 0, so 1 is the second name.
  group::Remove(g.h.app(), 1);  // Beto leaves; Caro keeps her colour, the third
  g.ToIntro();
  g.Start("StartCuentaAtras", 4);
  // The pads without a name take the lowest free colours, 2 and then 4, since 1 and 3 are in use.
  // Their names still follow the pad's number, so Jugador 3 has colour 2.
  EXPECT_EQ(g.pads(4), (std::vector<std::string>{"Ana (Ana) pad pc1", "Caro (Caro) pad pc3",
                                                 "Jugador 3 (Jugador 3) pad pc2", "Jugador 4 (Jugador 4) pad pc4"}));
  g.Play({3, 30, 300, 4});
  EXPECT_EQ(g.result(), "El 1º reparte 4 tragos, el 4º bebe 1 shot o 5 tragos");
  EXPECT_EQ(g.places(), "1º Ana · 2º Jugador 4 · 3º Caro · 4º Jugador 3\nToma Jugador 3");
}

// The pads are numbered anew each round, but the people keep their order and their own colours, so
// after the first round pad 2 is Lu in colour 3.
TEST(Concentrados, SalvateTakesTheSavedPlayersPadAwayAndTheFinalNamesWhoWonAndWhoLost) {
  Game g;
  g.Group({"Sofi", "Juan", "Lu", "Caro"});
  g.ToIntro();
  g.Start("StartSalvate", 4);
  g.Play({50, 10, 300, 400});
  EXPECT_EQ(g.result(), "Número 1 se salva.\n Los demás toman 2 tragos");
  EXPECT_EQ(g.places(), "1º Juan · 2º Sofi · 3º Lu · 4º Caro\nSe salva Juan · toman Sofi, Lu y Caro");
  g.Continue(3);
  const std::vector<std::string> three = {"Sofi (Sofi) pad pc1", "Lu (Lu) pad pc3", "Caro (Caro) pad pc4"};
  EXPECT_EQ(g.pads(3), three);

  g.Play({5, -5, 100});  // a tie for first: nobody is saved, nobody drinks yet
  EXPECT_EQ(g.result(), "Hubo empate.\n Se vuelve la ronda");
  // No second line after a tie for first, as nobody is saved and nobody drinks.
  EXPECT_EQ(g.places(), "1º Sofi y Lu · 2º Caro");
  g.Continue(3);
  EXPECT_EQ(g.pads(3), three);

  g.Play({100, 30, 200});
  EXPECT_EQ(g.places(), "1º Lu · 2º Sofi · 3º Caro\nSe salva Lu · toman Sofi y Caro");
  g.Continue(2);
  EXPECT_EQ(g.pads(2), (std::vector<std::string>{"Sofi (Sofi) pad pc1", "Caro (Caro) pad pc4"}));
  g.Play({20, -19});
  // Third stake of a game begun with four: 2, then 4 for the tie and its replay, then 6.
  EXPECT_EQ(g.result(), "Número 1 safaste!.\n El perdedor toma \n6 tragos");
  EXPECT_EQ(g.places(), "1º Caro · 2º Sofi\nGanó Caro · perdió Sofi, que toma 6 tragos");
  EXPECT_EQ(g.chips(), (std::vector<std::string>{"Sofi: puesto 2 chip pc1 last", "Caro: puesto 1 chip pc4 first"}));

  g.Continue(4);  // a new game with everyone, in their seats
  EXPECT_EQ(g.pads(4), (std::vector<std::string>{"Sofi (Sofi) pad pc1", "Juan (Juan) pad pc2", "Lu (Lu) pad pc3",
                                                 "Caro (Caro) pad pc4"}));
}

// The question comes only when the list is longer than the number of pads. Any number of names may
// be ticked on the way, but ¡Listo! works only when exactly as many are chosen as will play.
TEST(Concentrados, MoreNamesThanPadsAsksWhoPlaysAndRemembersTheChoice) {
  Game g;
  g.Group({"Sofi", "Juan", "Lu", "Caro", "Dani", "Mati"});
  g.ToIntro();
  g.h.Tap("StartCuentaAtras");
  g.h.Frame();
  auto choosing = [&] { return g.h.Get<concentrados::SelectPlayers>("SelectPlayers").choosing(); };
  auto chosen = [&] {
    std::string out;
    // Goes through all twelve buttons and skips the hidden ones, which have no name to offer.
    for (int i = 1; i <= 12; ++i) {
      pf::Object& b = g.h.Find("Elegir " + std::to_string(i));
      if (!b.activeSelf()) continue;
      const bool on = b.FindDeep("Elegido")->activeSelf();
      // The tick and the style must agree, since each shows the choice in its own way. The space
      // before "on" keeps it from matching inside another word.
      EXPECT_EQ(on, b.style().find(" on") != std::string::npos) << b.text();
      out += (on ? "+" : "-") + b.text() + " ";
    }
    return out;
  };
  auto listo = [&] { return g.h.Find("Listo").label(); };

  g.h.Tap("B4Jugadores");
  g.h.Frame();
  ASSERT_EQ(g.h.scene(), "SelectPlayers");
  ASSERT_TRUE(choosing() && g.h.Find("Eleccion").activeSelf());
  // With no earlier choice, the first names of the list fill the pads.
  EXPECT_EQ(chosen(), "+Sofi +Juan +Lu +Caro -Dani -Mati ");
  EXPECT_EQ(listo(), "¡Listo!");

  g.h.Tap("Elegir 2");  // Juan sits this one out
  EXPECT_EQ(g.h.Find("Cuantos").text(), "Juegan 4 · elegiste 3");
  EXPECT_EQ(listo(), "¡Listo! · falta 1");
  g.h.Tap("Elegir 3");
  EXPECT_EQ(listo(), "¡Listo! · faltan 2");
  g.h.Tap("Elegir 3");
  g.h.Tap("Listo");  // three are not four: nothing happens
  g.h.Frame();
  EXPECT_EQ(g.h.scene(), "SelectPlayers");
  g.h.Tap("Elegir 5");
  g.h.Tap("Elegir 6");
  EXPECT_EQ(listo(), "¡Listo! · sobra 1");
  g.h.Tap("Elegir 2");
  // The ticks so far: 4, then 3, 2, 3, 4, 5 and now 6, two more than there are pads.
  EXPECT_EQ(g.h.Find("Cuantos").text(), "Juegan 4 · elegiste 6");
  EXPECT_EQ(listo(), "¡Listo! · sobran 2");
  g.h.Tap("Elegir 2");
  EXPECT_NE(g.h.Find("Listo").style().find("off"), std::string::npos);
  g.h.Tap("Elegir 5");
  EXPECT_EQ(chosen(), "+Sofi -Juan +Lu +Caro -Dani +Mati ");
  g.h.Tap("Listo");
  g.h.Frame();
  g.Entered(4);
  EXPECT_EQ(g.shared().TotalPlayers, 4);
  EXPECT_EQ(g.pads(4), (std::vector<std::string>{"Sofi (Sofi) pad pc1", "Lu (Lu) pad pc3", "Caro (Caro) pad pc4",
                                                 "Mati (Mati) pad pc6"}));

  // Next time, the last choice comes chosen, in the order they sit.
  g.h.Press(pf::key::Escape);
  ASSERT_EQ(g.h.scene(), "SelectPlayers");
  g.h.Frame();
  EXPECT_FALSE(g.h.Find("Eleccion").activeSelf());
  g.h.Tap("B3Jugadores");
  // Four were chosen last time but only three fit now, so the last of them in seating order is
  // left out.
  EXPECT_EQ(chosen(), "+Sofi -Juan +Lu +Caro -Dani -Mati ");
  g.h.Press(pf::key::Escape);  // the back key closes the choice, then leaves the screen
  EXPECT_EQ(g.h.scene(), "SelectPlayers");
  EXPECT_FALSE(g.h.Find("Eleccion").activeSelf());
  g.h.Tap("B4Jugadores");
  g.h.Tap("CerrarEleccion");
  EXPECT_FALSE(choosing());

  group::Remove(g.h.app(), 0);  // Sofi left: the others of last time, and the first who sits
  g.h.Tap("B4Jugadores");
  // Mati is still chosen, although the choice for three had left him out: closing the question
  // without ¡Listo! does not change what is remembered. Three of last time's four remain, and the
  // first of the others in the list takes the empty seat.
  EXPECT_EQ(chosen(), "+Juan +Lu +Caro -Dani +Mati ");
  g.h.Tap("Listo");
  g.h.Frame();
  g.Entered(4);
  EXPECT_EQ(g.pads(4)[0], "Juan (Juan) pad pc2");
  g.h.Press(pf::key::Escape);
  g.h.Frame();
  g.h.Tap("B5Jugadores");  // as many names as pads: no question
  g.h.Frame();
  g.Entered(5);
  EXPECT_EQ(g.pads(5)[4], "Mati (Mati) pad pc6");
  g.h.Press(pf::key::Escape);
  g.h.Frame();
  // With no choice open, the back key leaves the screen straight away.
  g.h.Press(pf::key::Escape);
  EXPECT_EQ(g.h.scene(), "Concentrados intro");
}

TEST(Concentrados, NamesAreJoinedAsSpokenAndPlacesShareTies) {
  using concentrados::JoinNames;
  using concentrados::PlacesLine;
  EXPECT_EQ(JoinNames({}), "");
  EXPECT_EQ(JoinNames({"Sofi"}), "Sofi");
  EXPECT_EQ(JoinNames({"Sofi", "Juan"}), "Sofi y Juan");
  EXPECT_EQ(JoinNames({"Sofi", "Juan", "Lu"}), "Sofi, Juan y Lu");
  // A place stays on a line with its first name, the dot with the name before it.
  EXPECT_EQ(PlacesLine({"Sofi", "Juan", "Lu"}, {2, 1, 2}), "1º\u00a0Juan\u00a0· 2º\u00a0Sofi y Lu");
  // Names go in as they are: markup, emoji and even a comma or an "y" inside a name are left
  // alone.
  EXPECT_EQ(PlacesLine({"<b>Lu</b>😀", "A, B y C"}, {1, 2}), "1º\u00a0<b>Lu</b>😀\u00a0· 2º\u00a0A, B y C");
}

TEST(Concentrados, TheFirstScreenSaysWhichLevelIsOn) {
  for (const char* stored : {"", "0", "1"}) {
    // The Headless gets a pointer to the store, so the store is declared first and outlives it.
    pf::MemorySettings store;
    // An empty entry leaves the key out of the store altogether, which is the case of a player who
    // has not set a level.
    if (*stored) store.values["Nivel"] = stored;
    Headless h(&store);
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.Tap("BotonConcentrados");
    h.Frame();
    h.Frame();
    // Only a stored 1 means Tranqui; a stored 0 and no setting at all both read as Picante.
    EXPECT_EQ(h.Find("Nivel").text(), std::string(stored) == "1" ? "😇 Tranqui" : "🌶️ Picante") << stored;
  }
}
