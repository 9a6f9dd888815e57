// La papa: the challenge pool across visits, the round's show from the big
// button to the explosion and the replay countdown, the fuse's length, the
// explosion clips' timing, the advert cadence of replays, and with the
// group's list the question of whom it blew up on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "group/level.h"
#include "group/players.h"
#include "headless/headless.h"
#include "papa/papa.h"

using headless::Headless;
using papa::GIF;
using papa::PapaAnimatorController;
using papa::PapaController;

namespace {

// Every named message that reaches the camera object, in order.
struct Heard {
  std::vector<std::string> messages;
};
class Ear : public pf::Component {
 public:
  bool Receive(std::string_view m, const pf::Arg&) override {
    app().state<Heard>().messages.emplace_back(m);
    return false;
  }
};

struct Papa {
  Headless h;

  explicit Papa(const std::vector<std::string>& group = {}) {
    EXPECT_TRUE(h.RunUntilScene("Menu"));
    for (const std::string& name : group) EXPECT_EQ(group::Add(h.app(), name), group::Refusal::None) << name;
    Enter();
  }
  void Enter() {
    h.Tap("BotonLaPapa");
    h.Frame();
    EXPECT_EQ(h.scene(), "La papa");
    h.Frame();  // screen start
    h.Find("MainCamera").Add<Ear>();
    h.app().state<Heard>().messages.clear();
  }
  void Leave() {
    h.Tap("BackButton");
    h.Frame();
    EXPECT_EQ(h.scene(), "Menu");
  }

  PapaController& game() { return h.Get<PapaController>("MainCamera"); }
  PapaAnimatorController& driver() { return h.Get<PapaAnimatorController>("papa"); }
  pf::Animator& figure() { return h.Get<pf::Animator>("papa"); }
  GIF& gif() { return h.Get<GIF>("FinalGif"); }
  std::vector<std::string>& pool() { return game().Retos(); }
  std::string shown() { return h.Find("instructionsText").text(); }
  bool active(const char* name) { return h.Find(name).activeInHierarchy(); }
  std::vector<std::string> adverts() {
    std::vector<std::string> out;
    for (auto& m : h.app().state<Heard>().messages)
      if (m == "AskInterstitial" || m == "CloseBanner" || m == "askBanner") out.push_back(m);
    return out;
  }

  // Runs frames until `done` holds, at most `seconds`; true if it did.
  template <class F>
  bool RunUntil(F done, double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds; t += step) {
      if (done()) return true;
      h.Frame(step);
    }
    return done();
  }
  // From the big button (or the end of a countdown) to the running round.
  void ToRound() {
    ASSERT_TRUE(RunUntil([&] { return active("Explodebutton"); }, 10));
  }
  void Explode() { h.Tap("Explodebutton"); }
  void ToFinalImage() {
    ASSERT_TRUE(RunUntil([&] { return active("FinalImage"); }, 5));
  }
  void Replay() {
    h.Tap("Button2");
    h.CloseAdvert();  // every third replay puts one up
    ToRound();
  }
};

}  // namespace

TEST(LaPapa, ChallengePoolRunsOutRefillsAndCarriesAcrossVisits) {
  Papa p;
  const auto& content = papa::RetosContent();
  ASSERT_EQ(content.size(), 224u);
  ASSERT_EQ(p.pool().size(), 224u);
  std::multiset<std::string> all(content.begin(), content.end()), seen;

  // 100 draws, leave, come back: the visit adds nothing and goes on with the rest.
  for (int i = 0; i < 100; ++i) {
    p.game().ChangueReto();
    seen.insert(p.shown());
  }
  p.Leave();
  p.Enter();
  EXPECT_EQ(p.pool().size(), 124u);
  for (int i = 0; i < 123; ++i) {
    p.game().ChangueReto();
    seen.insert(p.shown());
  }
  ASSERT_EQ(p.pool().size(), 1u);
  p.game().ChangueReto();  // the 224th empties the pool and refills it at once
  seen.insert(p.shown());
  EXPECT_EQ(seen, all) << "every challenge once, across both visits";
  EXPECT_EQ(p.pool().size(), 224u);
  p.game().ChangueReto();  // the 225th draws from 224
  EXPECT_EQ(p.pool().size(), 223u);
}

TEST(LaPapa, RoundFromTheBigButtonToTheReplayCountdown) {
  Papa p;
  p.h.device.vibrations.clear();
  p.h.Tap("BigButton");
  EXPECT_EQ(p.figure().stateName(), "Quieto");
  EXPECT_EQ(p.h.Get<pf::Animator>("Background").stateName(), "zoom backgroun");
  p.ToRound();
  EXPECT_EQ(p.h.Find("BigButton").text(), "¡Hecho!");
  EXPECT_EQ(p.h.Find("instructionsText").fontSize(), 66);
  EXPECT_EQ(p.pool().size(), 223u) << "the round start drew the first challenge";
  EXPECT_EQ(p.figure().stateName(), "Mecha");
  EXPECT_EQ(p.h.Get<pf::Animator>("Figura").stateName(), "ZoomBack");
  EXPECT_GE(p.game().timePlaying, 90.f);
  EXPECT_LE(p.game().timePlaying, 240.f);
  EXPECT_FLOAT_EQ(p.figure().GetFloat("RunMultiplier"), 100.f / p.game().timePlaying);
  std::string first = p.shown();
  p.h.Tap("BigButton");
  EXPECT_NE(p.shown(), first);
  EXPECT_EQ(p.h.device.vibrations, (std::vector<int>{50, 50}));

  p.Explode();
  EXPECT_FALSE(p.active("papa"));
  EXPECT_FALSE(p.active("Explodebutton"));
  EXPECT_TRUE(p.active("FinalGif"));
  EXPECT_EQ(p.h.device.vibrations.back(), 500);
  p.ToFinalImage();
  EXPECT_FALSE(p.active("FinalGif"));

  p.h.Tap("Button2");
  EXPECT_TRUE(p.active("papa"));
  EXPECT_EQ(p.h.Find("BigButton").text(), "ESPERA");
  EXPECT_EQ(p.h.Find("instructionsText").fontSize(), 200);
  EXPECT_EQ(p.h.Find("papa").localScale(), (pf::Vec3{90, 80, 0}));
  pf::Vec3 hand = p.h.Find("mano-izq").position();
  EXPECT_NEAR(hand.x, -1, 1e-4);
  EXPECT_NEAR(hand.y, 2.07, 1e-4);
  EXPECT_NEAR(p.h.Find("mano-izq").worldRotationZ(), -43.084, 1e-3);
  std::vector<std::string> countdown;
  size_t pool = p.pool().size();
  while (!p.active("Explodebutton") && countdown.size() < 1000) {
    p.h.Frame();
    if (p.game().waitingTime) p.h.Tap("BigButton");  // ignored meanwhile
    if (countdown.empty() || countdown.back() != p.shown()) countdown.push_back(p.shown());
  }
  ASSERT_GE(countdown.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(countdown.begin(), countdown.begin() + 4),
            (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(countdown[4], countdown.back()) << "then the next round's first challenge";
  EXPECT_EQ(p.pool().size(), pool - 1);
  EXPECT_EQ(p.figure().stateName(), "Mecha");
  EXPECT_FALSE(p.figure().GetBool("ArmsFalled")) << "shown again with default parameters";

  // The back button closes the banner and leaves; the back key does nothing here.
  p.h.Press(pf::key::Escape);
  EXPECT_EQ(p.h.scene(), "La papa");
  p.Leave();
  EXPECT_EQ(p.adverts(), (std::vector<std::string>{"CloseBanner"}));
}

// 100 s of fuse at "RunMultiplier" 1: at 100 / T it burns for T seconds; its
// arms give up a tenth before the end.
TEST(LaPapa, TheFuseBurnsForTheDrawnTime) {
  Papa p;
  p.h.Tap("BigButton");
  for (float fuse : {90.f, 240.f}) {
    p.ToRound();
    p.figure().SetFloat("RunMultiplier", 100 / fuse);
    double start = p.h.app().time();
    const double step = 0.05;
    ASSERT_TRUE(p.RunUntil([&] { return p.driver().armsFalled; }, 300, step));
    EXPECT_NEAR(p.h.app().time() - start, 0.9 * fuse, 2 * step);
    ASSERT_TRUE(p.RunUntil([&] { return p.driver().endGame; }, 300, step));
    EXPECT_NEAR(p.h.app().time() - start, fuse, 2 * step) << fuse;
    EXPECT_EQ(p.figure().stateName(), "Brazos caidos");
    p.h.Frame();
    EXPECT_TRUE(p.active("FinalGif")) << "the explosion follows at once";
    p.ToFinalImage();
    p.h.Tap("Button2");
  }
}

TEST(LaPapa, ExplosionClipsKeepTheirFrameRates) {
  Papa p;
  p.h.Tap("BigButton");
  p.ToRound();
  ASSERT_EQ(p.gif().Gifs.size(), 4u);
  EXPECT_EQ(p.gif().fps, (std::vector<int>{10, 13, 8, 15}));
  const double step = 1.0 / 64;
  // Which frame of which clip shows, from the explosion until the final image.
  auto play = [&](int clip, double stallAt = -1) {
    p.Explode();
    p.gif().random = clip;  // as the controller's draw would have it
    double start = -1;
    std::vector<int> frames;
    while (p.active("FinalGif") && frames.size() < 2000) {
      bool stall = stallAt >= 0 && start >= 0 && p.h.app().time() - start >= stallAt;
      p.h.Frame(stall ? 0.2 : step);
      if (stall) stallAt = -1;
      if (start < 0) start = p.h.app().time();
      frames.push_back(p.gif().index);
    }
    EXPECT_EQ(p.h.Find("FinalGif").sprite(), "gif:" + std::to_string(clip) + ":15");
    EXPECT_TRUE(p.active("FinalImage"));
    return std::pair(p.h.app().time() - start, frames);
  };
  auto replay = [&] {
    p.h.Tap("Button2");
    p.ToRound();
  };

  auto [casa, casaFrames] = play(2);
  EXPECT_NEAR(casa, 1.875, step + 1e-3) << "16 frames at 8 fps";
  EXPECT_EQ(casaFrames.front(), 0);
  EXPECT_TRUE(std::is_sorted(casaFrames.begin(), casaFrames.end()));
  replay();
  auto [nuclear, nuclearFrames] = play(3);
  EXPECT_NEAR(nuclear, 1.0, step + 1e-3) << "16 frames at 15 fps";
  EXPECT_EQ(nuclearFrames.front(), 0) << "a second explosion starts its clip at frame 0";

  // A stall at frame 14 skips the last frame: the clip wraps and ends a pass later.
  replay();
  auto [stalled, stalledFrames] = play(3, 14.5 / 15);
  EXPECT_FALSE(std::is_sorted(stalledFrames.begin(), stalledFrames.end()));
  EXPECT_NEAR(stalled, 31.0 / 15, step + 1e-3);
}

TEST(LaPapa, AfterTheExplodeButtonTheHandsStayHidden) {
  Papa p;
  p.h.Tap("BigButton");
  p.ToRound();
  p.Explode();
  EXPECT_FALSE(p.h.Find("mano-izq").activeSelf());
  EXPECT_FALSE(p.h.Find("mano-der").activeSelf());
  p.ToFinalImage();
  p.Replay();
  p.h.RunFor(3);
  EXPECT_TRUE(p.active("papa"));
  EXPECT_FALSE(p.h.Find("mano-izq").activeSelf());
  EXPECT_FALSE(p.h.Find("mano-der").activeSelf());
}

TEST(LaPapa, EveryThirdReplayOfAVisitAsksForAnInterstitialAndANewBanner) {
  Papa p;
  p.h.Tap("BigButton");
  p.ToRound();
  std::vector<int> with;
  for (int replay = 1; replay <= 9; ++replay) {
    size_t before = p.adverts().size();
    p.Explode();
    p.ToFinalImage();
    p.Replay();
    auto all = p.adverts();
    std::vector<std::string> sent(all.begin() + before, all.end());
    if (sent.empty()) continue;
    EXPECT_EQ(sent, (std::vector<std::string>{"AskInterstitial", "CloseBanner", "askBanner"})) << replay;
    with.push_back(replay);
  }
  EXPECT_EQ(with, (std::vector<int>{3, 6, 9}));
  // A new visit counts from 0.
  p.Explode();
  p.ToFinalImage();
  p.h.Tap("Button2");
  p.Leave();
  p.Enter();
  p.h.Tap("BigButton");
  p.ToRound();
  for (int replay = 1; replay <= 3; ++replay) {
    p.Explode();
    p.ToFinalImage();
    p.Replay();
    EXPECT_EQ(p.adverts().size(), replay < 3 ? 0u : 3u) << replay;
  }
}

// What the page draws after a frame is what the screen shows: nothing that the
// screen's start hides is drawn first, and a clip never opens on another's picture.
TEST(LaPapa, FirstFramesShowOnlyWhatBelongs) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonLaPapa");
  h.Frame();  // the screen opens after this frame: this is the first one drawn
  ASSERT_EQ(h.scene(), "La papa");
  for (const char* hidden : {"FinalGif", "FinalImage", "Button2"})
    EXPECT_FALSE(h.Find(hidden).activeInHierarchy()) << hidden;
  EXPECT_TRUE(h.Find("papa").activeInHierarchy());

  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    Headless g(nullptr, seed);
    g.app().LoadScene("La papa");
    g.Frame();
    g.Tap("BigButton");
    for (int i = 0; i < 600 && !g.Find("Explodebutton").activeInHierarchy(); ++i) g.Frame();
    g.Tap("Explodebutton");
    const GIF& gif = g.Get<GIF>("FinalGif");
    ASSERT_TRUE(g.Find("FinalGif").activeInHierarchy());
    EXPECT_EQ(g.Find("FinalGif").sprite(), gif.Gifs[gif.random][0]) << "clip " << gif.random;
  }
}

// With reduced motion the round's show keeps still: the bomb neither breathes,
// jumps, trembles nor waves, nothing zooms, no flash, the spark does not
// flicker and the clip shows in place at its own size. What tells the game
// stays: the fuse burns down with the spark on it, the bomb swells, the arms
// fall. And the round is the same: every sound, vibration, state and thing
// shown or hidden at the same frame as with motion.
TEST(LaPapa, ReducedMotionKeepsTheShowStillAndTheRoundTheSame) {
  struct Run {
    std::vector<std::string> round;                      // per frame: what the game did and showed
    std::set<float> papaX, papaY, papaTurn, handTurnBefore, zoom, figureScale, flash, sparkScale, sparkTurn;
    std::set<float> clipX, clipScale, handTurnAfter, sparkY, fuseEnd;
    std::vector<float> papaScale;  // over the round
  };
  auto play = [](bool reduced) {
    Papa p;
    p.h.app().SetReducedMotion(reduced);
    Run r;
    auto& h = p.h;
    bool lit = false;
    auto frame = [&] {
      h.Frame();
      pf::Object &papa = h.Find("papa"), &hand = h.Find("mano-der"), &spark = h.Find("chispa");
      std::string line = p.figure().stateName() + "|" + h.Get<pf::Animator>("Background").stateName() + "|" +
                         h.Get<pf::Animator>("Figura").stateName() + "|" + h.Find("BigButton").text();
      for (const char* o : {"papa", "Explodebutton", "FinalGif", "FinalImage", "chispa", "mano-der"})
        line += p.active(o) ? "+" : "-";
      line += std::to_string(h.device.sounds.size()) + "," + std::to_string(h.device.vibrations.size());
      r.round.push_back(line);
      if (p.active("papa")) {
        r.papaX.insert(papa.localPosition().x);
        r.papaY.insert(papa.localPosition().y);
        r.papaTurn.insert(papa.localEuler().z);
        r.papaScale.push_back(papa.localScale().x);
        (p.driver().armsFalled || p.figure().GetBool("ArmsFalled") ? r.handTurnAfter : r.handTurnBefore)
            .insert(hand.localEuler().z);
        r.zoom.insert(h.Find("Background").localScale().x);
        r.figureScale.insert(h.Find("Figura").localScale().x);
        r.flash.insert(h.Find("destello").localScale().x);
        r.fuseEnd.insert(h.Find("mecha-4").localScale().y);
      }
      if (spark.activeInHierarchy()) {
        r.sparkScale.insert(spark.localScale().x);
        r.sparkTurn.insert(spark.localEuler().z);
        r.sparkY.insert(spark.localPosition().y);
      }
      if (p.active("FinalGif")) {
        r.clipX.insert(h.Find("FinalGif").localPosition().x);
        r.clipScale.insert(h.Find("FinalGif").localScale().x);
      }
    };
    for (int i = 0; i < 120; ++i) frame();  // waiting for the fuse
    h.Tap("BigButton");
    for (int i = 0; i < 1500 && !p.active("FinalImage"); ++i) {
      frame();
      if (!lit && p.active("Explodebutton")) {
        lit = true;
        p.figure().SetFloat("RunMultiplier", 100 / 12.f);  // a 12 s fuse
      }
    }
    EXPECT_TRUE(p.active("FinalImage"));
    return r;
  };
  const Run moving = play(false), still = play(true);

  EXPECT_EQ(still.round, moving.round);
  ASSERT_FALSE(still.papaScale.empty());

  // Shown with motion, as the show has it.
  EXPECT_GT(moving.papaX.size(), 2u);
  EXPECT_GT(moving.papaTurn.size(), 2u);
  EXPECT_GT(moving.handTurnBefore.size(), 2u);
  EXPECT_FLOAT_EQ(*moving.zoom.rbegin(), 1.6f);
  EXPECT_GT(*moving.flash.rbegin(), 1);
  EXPECT_GT(moving.sparkScale.size(), 2u);
  EXPECT_GT(*moving.clipScale.rbegin(), 1.4f);
  EXPECT_GT(moving.clipX.size(), 2u);

  // Still with reduced motion.
  using Set = std::set<float>;
  EXPECT_EQ(still.papaX, Set{0});
  EXPECT_EQ(still.papaY.size(), 1u);
  EXPECT_EQ(still.papaTurn, Set{0});
  EXPECT_EQ(still.handTurnBefore.size(), 1u) << "no waving";
  EXPECT_EQ(still.zoom, Set{1});
  EXPECT_EQ(still.figureScale, Set{1});
  EXPECT_EQ(still.flash, Set{0});
  EXPECT_EQ(still.sparkScale, Set{1});
  EXPECT_EQ(still.sparkTurn, Set{0});
  EXPECT_EQ(still.clipX, Set{0});
  EXPECT_EQ(still.clipScale, Set{1});

  // What tells the game moves the same with or without.
  EXPECT_EQ(still.sparkY, moving.sparkY);
  EXPECT_EQ(still.fuseEnd, moving.fuseEnd);
  EXPECT_EQ(*still.fuseEnd.begin(), 0) << "the fuse burnt down";
  EXPECT_GT(still.handTurnAfter.size(), 2u) << "the arms fall";
  EXPECT_TRUE(std::is_sorted(still.papaScale.begin(), still.papaScale.end()));
  EXPECT_GT(still.papaScale.back(), 90 * 1.1f) << "it swells";
}

// ---- Whom it blew up on -----------------------------------------------------------

namespace {

// The names on the question's buttons, those shown, in screen order.
std::vector<std::string> NamesAsked(Papa& p) {
  std::vector<std::string> out;
  for (int i = 1; i <= group::kMaxPlayers; ++i)
    if (pf::Object& b = p.h.Find("Nombre " + std::to_string(i)); b.activeInHierarchy()) out.push_back(b.text());
  return out;
}

// Where two runs' frames first part, and what differs there; "" when they are the same.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
    if (i >= a.size() || i >= b.size()) return "frame " + std::to_string(i) + ": one run ends";
    size_t at = std::mismatch(a[i].begin(), a[i].end(), b[i].begin(), b[i].end()).first - a[i].begin();
    size_t from = a[i].rfind(';', at) == std::string::npos ? 0 : a[i].rfind(';', at) + 1;
    return "frame " + std::to_string(i) + ": " + a[i].substr(from, 120) + " / " + b[i].substr(from, 120);
  }
  return "";
}

}  // namespace

TEST(LaPapa, WithTheGroupsListTheResultAsksWhomItBlewUpOnOncePerExplosion) {
  Papa p({"Sofi", "Juan", "<b>Lu</b>😀"});
  const std::vector<group::Player> group = group::Playing(p.h.app());
  ASSERT_EQ(group.size(), 3u);
  p.h.Tap("BigButton");
  p.ToRound();
  p.Explode();
  EXPECT_FALSE(p.active("Pregunta")) << "not over the clip";
  p.ToFinalImage();

  // The question in the remains' place; the verdict and the replay stay.
  ASSERT_TRUE(p.active("Pregunta"));
  EXPECT_TRUE(p.game().asking());
  EXPECT_FALSE(p.active("Restos"));
  EXPECT_TRUE(p.active("Veredicto"));
  EXPECT_TRUE(p.active("Button2"));
  const std::string verdict = p.h.Find("Veredicto").text();
  EXPECT_EQ(NamesAsked(p), (std::vector<std::string>{"Sofi", "Juan", "<b>Lu</b>😀"}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(p.h.Find("Nombre " + std::to_string(i + 1)).style(),
              "btn papa-nombre " + group::ColorStyle(group[static_cast<size_t>(i)].color));
  EXPECT_FALSE(p.active("Quien"));
  EXPECT_EQ(p.game().blownOn, -1);

  // The back key does what it does on this screen: nothing.
  p.h.Press(pf::key::Escape);
  p.h.Frame();
  EXPECT_EQ(p.h.scene(), "La papa");
  EXPECT_TRUE(p.active("Pregunta"));

  // One tap names the player under the verdict, which stays word for word.
  p.h.Tap("Nombre 3");
  EXPECT_EQ(p.game().blownOn, 2);
  EXPECT_FALSE(p.active("Pregunta"));
  EXPECT_TRUE(p.active("Restos"));
  ASSERT_TRUE(p.active("Quien"));
  EXPECT_EQ(p.h.Find("Quien").text(), "Le explotó a <b>Lu</b>😀.");
  EXPECT_EQ(p.h.Find("Quien").style(), "papa-quien " + group::ColorStyle(group[2].color));
  EXPECT_EQ(p.h.Find("Veredicto").text(), verdict);
  const float named = p.h.Find("Restos").width();
  // Asked once: a late answer changes nothing.
  p.h.Find("MainCamera").SendMessage("BlewUpOn", 0);
  p.h.Find("MainCamera").SendMessage("Saltar");
  EXPECT_EQ(p.game().blownOn, 2);
  p.h.RunFor(1);
  EXPECT_FALSE(p.active("Pregunta"));

  // A new round clears it; the next explosion asks again, and "Saltar" names nobody.
  p.Replay();
  EXPECT_EQ(p.game().blownOn, -1);
  EXPECT_FALSE(p.active("Quien"));
  p.Explode();
  p.ToFinalImage();
  ASSERT_TRUE(p.active("Pregunta"));
  EXPECT_GT(p.h.Find("Restos").width(), named) << "the remains whole again";
  p.h.Tap("Saltar");
  EXPECT_EQ(p.game().blownOn, -1);
  EXPECT_FALSE(p.active("Pregunta"));
  EXPECT_FALSE(p.active("Quien"));
  EXPECT_TRUE(p.active("Restos"));

  // The question never holds up play: "¡Otra vuelta!" while it is up starts the next round.
  p.Replay();
  p.Explode();
  p.ToFinalImage();
  ASSERT_TRUE(p.active("Pregunta"));
  p.Replay();
  EXPECT_FALSE(p.active("Pregunta"));
  EXPECT_FALSE(p.game().asking());
  EXPECT_EQ(p.h.Find("BigButton").text(), "¡Hecho!");
  p.Explode();
  p.ToFinalImage();
  EXPECT_TRUE(p.active("Pregunta")) << "and that one asks too";
}

// From the fewest names to a full list: every name once, in the order they
// sit, two to a row, and no empty row after them.
TEST(LaPapa, TheQuestionShowsEveryNameInTheOrderTheySit) {
  for (int count : {2, 7, 12}) {
    SCOPED_TRACE(count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Jugador " + std::to_string(count - i));
    Papa p(names);
    p.h.Tap("BigButton");
    p.ToRound();
    p.Explode();
    p.ToFinalImage();
    EXPECT_EQ(NamesAsked(p), names);
    int rows = 0;
    for (pf::Object* row : p.h.Find("Filas").children()) rows += row->activeSelf();
    EXPECT_EQ(rows, (count + 1) / 2);
    const std::string last = "Nombre " + std::to_string(count);
    p.h.Tap(last);
    EXPECT_EQ(p.game().blownOn, count - 1);
    EXPECT_EQ(p.h.Find("Quien").text(), "Le explotó a " + names.back() + ".");
  }
}

// Without a list (no names, or just one) the screen is what it always was,
// frame for frame, for the same seed; with one, everything the game had
// before the question is the same too, the random draws included.
TEST(LaPapa, TheGroupsListChangesNothingButTheQuestion) {
  struct Run {
    std::vector<std::string> frames;  // per frame: every object but the question's, the remains and La noche's
    std::vector<std::string> result;  // per frame: the question's objects, the remains and La noche's
    bool asked = false;
    int next = 0;  // the generator's next draw after the run
  };
  auto play = [](const std::vector<std::string>& group, uint64_t seed) {
    Headless h(nullptr, seed);
    for (const std::string& name : group) group::Add(h.app(), name);
    h.app().LoadScene("La papa");
    Run r;
    size_t heard = 0;
    auto frame = [&] {
      h.Frame();
      std::string line, result;
      for (auto& o : h.app().scene().objects()) {
        bool mine = false;
        for (pf::Object* up = o.get(); up && !mine; up = up->parent())
          mine = up->name() == "Pregunta" || up->name() == "Quien" || up->name() == "Restos" ||
                 up->name() == "Noche";
        pf::Vec3 at = o->localPosition();
        (mine ? result : line) += o->name() + (o->activeInHierarchy() ? "+" : "-") + o->text() + "|" + o->sprite() +
                                  "|" + o->style() + "|" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                                  std::to_string(o->width()) + ";";
      }
      // The game's own sounds (a tapped name ticks, as every button does).
      for (; heard < h.device.sounds.size(); ++heard)
        if (const auto& [name, number] = h.device.sounds[heard]; name != "tick")
          line += name + std::to_string(number) + ";";
      line += std::to_string(h.device.vibrations.size());
      r.frames.push_back(line);
      r.result.push_back(result);
      r.asked = r.asked || h.Find("Pregunta").activeInHierarchy();
    };
    auto until = [&](const char* shown) {
      for (int i = 0; i < 1500 && !h.Find(shown).activeInHierarchy(); ++i) frame();
      EXPECT_TRUE(h.Find(shown).activeInHierarchy()) << shown;
    };
    auto answer = [&](const char* button) {
      for (int i = 0; i < 20; ++i) frame();
      if (h.Find(button).activeInHierarchy()) h.Tap(button);
      for (int i = 0; i < 40; ++i) frame();
    };
    frame();
    h.Tap("BigButton");
    until("Explodebutton");
    h.Get<pf::Animator>("papa").SetFloat("RunMultiplier", 100 / 5.f);  // a 5 s fuse, burnt to the end
    until("FinalImage");
    answer("Nombre 2");
    h.Tap("Button2");
    until("Explodebutton");
    h.Tap("BigButton");
    h.Tap("Explodebutton");
    until("FinalImage");
    answer("Saltar");
    h.Tap("Button2");
    until("Explodebutton");
    r.next = h.app().random().Range(0, 1 << 30);
    return r;
  };
  for (uint64_t seed : {1, 9}) {
    SCOPED_TRACE(seed);
    const Run none = play({}, seed), one = play({"Sofi"}, seed), group = play({"Sofi", "Juan", "Lu"}, seed);
    EXPECT_FALSE(none.asked);
    EXPECT_TRUE(group.asked);
    EXPECT_EQ(FirstDifference(one.frames, none.frames), "");
    EXPECT_EQ(FirstDifference(one.result, none.result), "");
    EXPECT_EQ(std::set(none.result.begin(), none.result.end()).size(), 2u)
        << "the remains shown and hidden with the result, never moved";
    EXPECT_EQ(FirstDifference(group.frames, none.frames), "");
    EXPECT_NE(group.result, none.result);
    EXPECT_EQ(group.next, none.next) << "no draw of its own";
  }
}

// ---- The night's level ----------------------------------------------------------

// Tranqui draws only the challenges marked for it, each once a pass, in a
// real round; a change of level deals its pool whole; the start screen says
// which level is on until the fuse is lit.
TEST(LaPapa, TranquiDrawsOnlyItsMarkedChallengesAndAChangeOfLevelStartsThePoolAnew) {
  const auto& content = papa::RetosContent();
  const auto marks = papa::RetosTranqui();
  ASSERT_EQ(marks.size(), content.size());
  const std::multiset<std::string> all(content.begin(), content.end());
  std::multiset<std::string> safe;
  for (size_t i = 0; i < content.size(); ++i)
    if (marks[i]) safe.insert(content[i]);
  std::set<std::string> unsafe;  // left out, and not also the text of one drawn
  for (size_t i = 0; i < content.size(); ++i)
    if (!marks[i] && !safe.count(content[i])) unsafe.insert(content[i]);
  ASSERT_FALSE(unsafe.empty());

  Papa p;
  EXPECT_EQ(p.h.Find("Nivel").text(), "🌶️ Picante");
  for (int i = 0; i < 30; ++i) p.game().ChangueReto();  // a Picante visit drew some
  p.Leave();
  p.h.Tap("BotonNivel");
  ASSERT_TRUE(group::Tranqui(p.h.app()));
  p.Enter();
  EXPECT_EQ(p.h.Find("Nivel").text(), "😇 Tranqui");
  EXPECT_TRUE(p.active("Nivel"));
  EXPECT_EQ(std::multiset(p.pool().begin(), p.pool().end()), safe);

  p.h.Tap("BigButton");
  EXPECT_FALSE(p.active("Nivel")) << "the round's show takes the screen";
  p.ToRound();  // its first challenge
  std::multiset<std::string> pass{p.shown()};
  for (size_t drawn = 1; drawn < 3 * safe.size(); ++drawn) {
    if (drawn % safe.size() == 0) {
      EXPECT_EQ(pass, safe) << "pass ending at " << drawn;
      pass.clear();
    }
    p.h.Tap("BigButton");  // ¡Hecho!
    EXPECT_FALSE(unsafe.count(p.shown())) << p.shown();
    pass.insert(p.shown());
  }
  EXPECT_EQ(pass, safe);

  // A visit later in Tranqui goes on with the same pool; Picante has every one again.
  const size_t left = p.pool().size();
  p.Leave();
  p.Enter();
  EXPECT_EQ(p.pool().size(), left);
  p.Leave();
  p.h.Tap("BotonNivel");
  p.Enter();
  EXPECT_EQ(p.h.Find("Nivel").text(), "🌶️ Picante");
  EXPECT_EQ(std::multiset(p.pool().begin(), p.pool().end()), all);
}

// Picante is the game as it always was: with the level switched to Tranqui and
// back, frame by frame the same screen, challenges, sounds and draws for the
// same seed as with no level ever stored, from the whole pool in its order.
TEST(LaPapa, PicanteIsTheRoundOfAStoreWithoutALevel) {
  struct Run {
    std::vector<std::string> frames, challenges;
    std::vector<std::string> pool;  // as the screen opened
    int next = 0;
  };
  auto play = [](bool switched, uint64_t seed) {
    pf::MemorySettings store;
    Headless h(&store, seed);
    EXPECT_TRUE(h.RunUntilScene("Menu"));
    if (switched) {
      h.Tap("BotonNivel");
      h.Tap("BotonNivel");
      EXPECT_EQ(store.values.count(group::kLevelKey), 1u);
    }
    EXPECT_FALSE(group::Tranqui(h.app()));
    h.Tap("BotonLaPapa");
    Run r;
    size_t heard = 0;
    auto frame = [&] {
      h.Frame();
      std::string line;
      for (auto& o : h.app().scene().objects()) {
        pf::Vec3 at = o->localPosition();
        line += o->name() + (o->activeInHierarchy() ? "+" : "-") + o->text() + "|" + o->sprite() + "|" + o->style() +
                "|" + std::to_string(at.x) + "," + std::to_string(at.y) + ";";
      }
      for (; heard < h.device.sounds.size(); ++heard)  // the game's own: the switch's taps tick
        if (const auto& [name, number] = h.device.sounds[heard]; name != "tick")
          line += name + std::to_string(number) + ";";
      r.frames.push_back(line + std::to_string(h.device.vibrations.size()));
    };
    auto until = [&](const char* shown) {
      for (int i = 0; i < 1500 && !h.Find(shown).activeInHierarchy(); ++i) frame();
      EXPECT_TRUE(h.Find(shown).activeInHierarchy()) << shown;
    };
    frame();
    frame();
    r.pool = h.app().state<papa::PapaShared>().Retos;
    h.Tap("BigButton");
    until("Explodebutton");
    for (int i = 0; i < 240; ++i) {  // past the end of the pool
      r.challenges.push_back(h.Find("instructionsText").text());
      h.Tap("BigButton");
      frame();
    }
    h.Tap("Explodebutton");
    until("FinalImage");
    h.Tap("Button2");
    until("Explodebutton");
    r.next = h.app().random().Range(0, 1 << 30);
    return r;
  };
  for (uint64_t seed : {1, 9}) {
    SCOPED_TRACE(seed);
    const Run never = play(false, seed), switched = play(true, seed);
    EXPECT_EQ(never.pool, papa::RetosContent());
    EXPECT_EQ(std::set(never.challenges.begin(), never.challenges.end()).size(), 222u) << "every different one";
    EXPECT_EQ(FirstDifference(switched.frames, never.frames), "");
    EXPECT_EQ(switched.challenges, never.challenges);
    EXPECT_EQ(switched.pool, never.pool);
    EXPECT_EQ(switched.next, never.next);
  }
}
