// Sound: which sound each game event asks for, and that nothing else asks
// for one; the wheel's peg clicks against the slot boundaries it really
// crosses; a tic-tac that tells nothing of the hidden fuse; the switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "ads/ads.h"
#include "concentrados/concentrados.h"
#include "headless/headless.h"
#include "papa/papa.h"
#include "quesoy/quesoy.h"
#include "ruleta/ruleta.h"

using headless::Headless;

namespace {

// The sounds asked for since the last call, as "name" or, where the number
// is part of what the game decides, "name:number".
std::vector<std::string> Heard(Headless& h) {
  // For these four the number is kept, so a "pop" with number 2 reads "pop:2". Numbers sent with
  // other sounds, such as "tic" or "peg", are dropped and only the name is compared.
  static const std::set<std::string> numbered = {"countdown", "clock", "pop", "boom"};
  std::vector<std::string> out;
  for (auto& s : h.device.sounds) out.push_back(numbered.count(s.name) ? s.name + ":" + std::to_string(s.number) : s.name);
  // Emptying the device's list makes each call report only what came after the last one, which is
  // how Walk ties sounds to a step.
  h.device.sounds.clear();
  return out;
}

using Check = std::function<void(const std::vector<std::string>&)>;
// An exact match: order and repeats count, and Is({}) demands silence.
Check Is(std::vector<std::string> expected) {
  return [expected](const std::vector<std::string>& heard) { EXPECT_EQ(heard, expected); };
}
// Only the fuse's beats, alternating, then `last` if given.
Check Beats(size_t least, std::vector<std::string> last = {}) {
  // The list is taken by value because the tail is cut off before the beats are checked.
  return [least, last](std::vector<std::string> heard) {
    // Has to come first and be fatal: with fewer sounds than `last`, the iterator below would
    // point before the start of the list.
    ASSERT_GE(heard.size(), last.size());
    EXPECT_EQ(std::vector<std::string>(heard.end() - last.size(), heard.end()), last);
    heard.resize(heard.size() - last.size());
    // `least` counts beats alone, since `last` has been removed by now.
    EXPECT_GE(heard.size(), least);
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]) << "tic, tac, tic...";
    for (auto& s : heard) EXPECT_TRUE(s == "tic" || s == "tac") << s;
  };
}

// One step of a played session: `act` drives the game, then `heard` judges the sounds asked for
// during it. `what` names the step in a failure message.
struct Step {
  const char* what;
  std::function<void()> act;
  Check heard;
};

// The steps share one running game, so each starts from the state the previous one left and their
// order matters. A fatal assertion inside `act` leaves only that lambda; the check and the later
// steps still run.
void Walk(Headless& h, const std::vector<Step>& steps) {
  // Drops whatever was asked for before the first step.
  Heard(h);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    s.heard(Heard(h));
  }
}

// Runs frames until `done` holds or `seconds` of game time have been spent. The condition is
// tested before each frame, so none runs if it already holds, and once more at the end to catch
// the last frame. `done` is therefore called repeatedly and must not change anything.
template <class F>
bool RunUntil(Headless& h, F done, double seconds, double step = 1.0 / 60) {
  for (double t = 0; t < seconds && !done(); t += step) h.Frame(step);
  return done();
}
bool Shown(Headless& h, const char* name) { return h.Find(name).activeInHierarchy(); }
void TapAndFrame(Headless& h, const char* button) {
  h.Tap(button);
  h.Frame();
}

// Screen point at the centre of a Concentrados pad, design pixels from the top left.
// A finger on a pad (player 0: lifted); one frame.
void Finger(Headless& h, int finger, int player) {
  if (player) {
    pf::Vec3 p = h.Find("Jugador " + std::to_string(player)).position();
    // World positions start at the screen's centre with y upwards, touches at the top left with y
    // downwards. A pad at (10, 30) is touched at kScreenW / 2 + 10, kScreenH / 2 - 30.
    h.app().input().TouchDown(finger, p.x + pf::kScreenW / 2, pf::kScreenH / 2 - p.y);
  } else {
    // The lift is reported at the same fixed point whichever pad was held, so the finger's number
    // has to tell which pad is let go.
    h.app().input().TouchUp(finger, 180, 20);
  }
  h.Frame();
}

// Takes hundredths, so Tilt(h, 0, -100, 0) sets an acceleration of (0, -1, 0), and runs one frame
// for the game to read it.
void Tilt(Headless& h, float x, float y, float z) {
  h.app().input().SetAcceleration({x / 100, y / 100, z / 100});
  h.Frame();
}

// The clip's length in ms, as the bang is asked to last.
std::string BoomOfClip(Headless& h) {
  // `random` picks the clip, so call this only once the bang has chosen it. N pictures have N - 1
  // gaps between them: 21 pictures at 10 per second give 20 * 1000 / 10, "boom:2000".
  const auto& gif = h.Get<papa::GIF>("FinalGif");
  return "boom:" + std::to_string(static_cast<int>(gif.Gifs[gif.random].size() - 1) * 1000 / gif.fps[gif.random]);
}

}  // namespace

// Order within a step is part of the test: the start button's tick precedes the swish, while
// NextButton deals during the tap and its swish comes first. Toggling a category twice leaves it
// as it was, which the later step needs: a single tap on each of the four must empty the deck.
TEST(Sound, MenuAndYoNunca) {
  Headless h;
  Walk(h, {
      {"splash and menu", [&] { ASSERT_TRUE(h.RunUntilScene("Menu")); h.RunFor(2); }, Is({})},
      {"a game button", [&] { TapAndFrame(h, "BotonYoNunca"); }, Is({"tick"})},
      {"a category toggled twice", [&] { h.Tap("Sexuales"); h.Tap("Sexuales"); }, Is({"tick", "tick"})},
      {"start: the first card is dealt", [&] { TapAndFrame(h, "ComenzarSelected"); h.Frame(); },
       Is({"tick", "swish"})},
      {"next card", [&] { h.Tap("NextButton"); }, Is({"swish", "tick"})},
      {"reading for a while", [&] { h.RunFor(10); }, Is({})},
      {"the back key", [&] { h.Press(pf::key::Escape); h.Frame(); }, Is({})},
      {"every category off", [&] { for (auto c : {"Barderos", "Sexuales", "Alcoholicos", "Tranquilos"}) h.Tap(c); },
       Is({"tick", "tick", "tick", "tick"})},
      {"an empty deck deals no card", [&] { TapAndFrame(h, "ComenzarSelected"); h.Frame(); h.Tap("NextButton"); },
       Is({"tick", "tick"})},
  });
}

TEST(Sound, LaPapa) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  // Looked up at each call, because the controller is there only once its scene has loaded.
  auto game = [&]() -> papa::PapaController& { return h.Get<papa::PapaController>("MainCamera"); };
  auto toRound = [&] { ASSERT_TRUE(RunUntil(h, [&] { return Shown(h, "Explodebutton"); }, 10)); };
  // Set by a step's `act` and read by its check through a reference. The steps are all built
  // before the first one runs, so passing `boom` straight to Is or Beats in the list would copy it
  // too early.
  std::string boom;
  Walk(h, {
      {"into the game", [&] { TapAndFrame(h, "BotonLaPapa"); h.RunFor(3); }, Is({"tick"})},
      {"the big button starts the show", [&] { h.Tap("BigButton"); }, Is({"tick"})},
      {"the fuse is lit with the round", toRound, Is({"fuse", "tic"})},
      {"ten seconds of fuse", [&] { h.RunFor(10); }, Beats(19)},
      {"a challenge done", [&] { h.Tap("BigButton"); }, Is({"tick"})},
      {"the explode button", [&] { h.Tap("Explodebutton"); boom = BoomOfClip(h); },
       [&](auto& heard) { EXPECT_EQ(heard, (std::vector<std::string>{boom, "tick"})); }},
      {"the clip, and no beat after the bang",
       [&] { ASSERT_TRUE(RunUntil(h, [&] { return Shown(h, "FinalImage"); }, 5)); }, Is({})},
      {"replay", [&] { h.Tap("Button2"); }, Is({"countdown:3", "tick"})},
      {"the countdown, then the next fuse", toRound,
       Is({"countdown:2", "countdown:1", "countdown:0", "fuse", "tic"})},
      {"the fuse burns down by itself",
       [&] {
         // The longer step of 0.05 s covers 250 s in about 5000 frames instead of 15000.
         ASSERT_TRUE(RunUntil(h, [&] { return Shown(h, "FinalGif"); }, 250, 0.05));
         boom = BoomOfClip(h);
         ASSERT_FALSE(game().burning());
       },
       [&](auto& heard) { Beats(150, {boom})(heard); }},
      {"the back button", [&] { ASSERT_TRUE(RunUntil(h, [&] { return Shown(h, "FinalImage"); }, 5)); h.Tap("BackButton"); },
       Is({"tick"})},
  });
}

TEST(Sound, Concentrados) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  // Letting go before the round pops but leaves the pad free to be held again; once the round
  // runs, a pad let go is out, and touching it again makes no sound.
  Walk(h, {
      {"menus", [&] { TapAndFrame(h, "BotonConcentrados"); TapAndFrame(h, "StartCuentaAtras"); TapAndFrame(h, "B3Jugadores"); h.Frame(); },
       Is({"tick", "tick", "tick"})},
      {"two fingers land", [&] { Finger(h, 1, 1); Finger(h, 2, 2); }, Is({})},
      {"one lets go before the round", [&] { Finger(h, 2, 0); }, Is({"pop:2"})},
      {"every pad held", [&] { Finger(h, 2, 2); Finger(h, 3, 3); }, Is({"ready", "start"})},
      {"the number falls", [&] { h.RunFor(1); }, Is({})},
      {"pad 3 lets go", [&] { Finger(h, 3, 0); }, Is({"pop:3"})},
      {"a finger on a pad while it runs", [&] { Finger(h, 7, 3); Finger(h, 7, 0); }, Is({})},
      {"pads 1 and 2 let go together",
       [&] {
         // Lifted without a frame of its own, so that both releases reach the game in the same
         // frame and each still gets its pop.
         h.app().input().TouchUp(1, 180, 20);
         Finger(h, 2, 0);
       },
       Is({"pop:1", "pop:2"})},
      {"the ranks, then the result", [&] { h.RunFor(3); }, Is({"fanfare"})},
      {"continue", [&] { TapAndFrame(h, "Continuar"); h.RunFor(1); }, Is({"tick"})},
  });
}

TEST(Sound, RuletaAndTheAdvert) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  Walk(h, {
      {"intro and wheel", [&] { TapAndFrame(h, "BotonRuleta"); TapAndFrame(h, "ComenzarButton"); h.RunFor(1); },
       Is({"tick", "tick"})},
      {"spin", [&] { h.Tap("Spin"); }, Is({"tick"})},
      {"the pegs go by until the stop, and the result",
       [&] { ASSERT_TRUE(RunUntil(h, [&] { return Shown(h, "endCanvas"); }, 10)); },
       [](std::vector<std::string> heard) {
         // Guards back() and pop_back(), which are undefined on an empty list.
         ASSERT_FALSE(heard.empty());
         EXPECT_EQ(heard.back(), "tada");
         heard.pop_back();
         // Unsigned division rounds down: 336 / 45 is 7, the whole 45 degree slots that fit in a
         // turn of 336 degrees.
         EXPECT_GE(heard.size(), 336u / 45);
         for (auto& s : heard) EXPECT_EQ(s, "peg");
       }},
      {"the panel stays: no more", [&] { h.RunFor(2); }, Is({})},
      {"continue", [&] { h.Tap("BContinuar"); h.RunFor(2); }, Is({"tick"})},
      {"spinning under a full-screen advert",
       [&] {
         // One spin was made earlier in this test, so these six bring the count to seven and the
         // tap after Heard is the eighth.
         for (int i = 0; i < 6; ++i) h.Tap("Spin");  // the 8th spin asks for one
         Heard(h);
         h.Tap("Spin");
         ASSERT_TRUE(h.ads.Covering());
         h.RunFor(3);
       },
       Is({"tick"})},
      {"closed: the wheel turns on, clicking", [&] { h.CloseAdvert(); h.RunFor(1); },
       [](auto& heard) {
         // Without this, a wheel that stayed silent would pass, as the loop below would have
         // nothing to check.
         ASSERT_FALSE(heard.empty());
         for (auto& s : heard) EXPECT_EQ(s, "peg");
       }},
  });
}

TEST(Sound, QueSoy) {
  Headless h;
  // Set directly on the shared state before the scene loads, instead of going through the menus.
  h.app().state<quesoy::QSShared>().animales = true;
  h.app().LoadScene("Que soy");
  h.Frame();
  auto tilt = [&]() -> quesoy::GyroscopeController& { return h.Get<quesoy::GyroscopeController>("QSController"); };
  std::vector<std::string> clock;
  for (int s = 10; s >= 1; --s) clock.push_back("clock:" + std::to_string(s));
  // The last step's check adds the tenth chime and the horn to this same vector, so that check can
  // run only once.
  std::vector<std::string> nine(9, "chime");
  // The guess is held for two frames yet must chime once. The timed step stops with under 0.2 s
  // left, after "clock:1" but before the end, which leaves the horn to the next step.
  Walk(h, {
      {"upright in the hand", [&] { Tilt(h, 0, -100, 0); h.RunFor(2); }, Is({})},
      {"sideways: the countdown, then go",
       [&] { Tilt(h, 100, 0, 0); ASSERT_TRUE(RunUntil(h, [&] { return tilt().activateGyroscope; }, 4)); },
       Is({"countdown:3", "countdown:2", "countdown:1", "go"})},
      {"guessed", [&] { Tilt(h, 40, 0, -90); Tilt(h, 40, 0, -90); }, Is({"chime"})},
      {"back upright", [&] { Tilt(h, 100, 0, 0); }, Is({})},
      {"passed", [&] { Tilt(h, 40, 0, 90); }, Is({"buzz"})},
      {"rolled sideways, nothing counts", [&] { Tilt(h, 100, 0, 0); Tilt(h, 0, 80, -90); }, Is({})},
      {"the last ten seconds tick", [&] { Tilt(h, 100, 0, 0); ASSERT_TRUE(RunUntil(h, [&] { return tilt().timer < 0.2f; }, 60)); },
       Is(clock)},
      {"time is up", [&] { h.RunFor(1); }, Is({"horn"})},
      {"the next player", [&] { h.Tap("NextTurn"); Tilt(h, 0, -100, 0); h.RunFor(1); }, Is({"tick"})},
      {"ten guessed words",
       [&] {
         // The phone now lies on its other side, so x is negative here and in the guesses below.
         Tilt(h, -100, 0, 0);
         ASSERT_TRUE(RunUntil(h, [&] { return tilt().activateGyroscope; }, 4));
         // Discards the countdown and the go, leaving only the guesses to be compared.
         Heard(h);
         for (int i = 0; i < 10; ++i) {
           Tilt(h, -40, 0, -90);
           // Returning to the sideways position between guesses lets the next tilt count as a new
           // one.
           Tilt(h, -100, 0, 0);
         }
       },
       [&](auto& heard) {
         nine.push_back("chime");
         nine.push_back("horn");
         EXPECT_EQ(heard, nine);
       }},
  });
}

TEST(Sound, TheSwitchSilencesEverythingAndIsKept) {
  // Declared before the Headless that points to it, so it outlives it and carries the setting
  // through Relaunch.
  pf::MemorySettings store;
  Headless h(&store);
  EXPECT_TRUE(h.device.soundEnabled) << "on by default";
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  // Pressed while its tick, the speaker, shows.
  auto pressed = [&] { return h.Find("Sonido").Find("Encendido")->activeSelf() ? 1 : 0; };
  EXPECT_EQ(pressed(), 1);
  EXPECT_EQ(h.Find("Sonido").label(), "Sonido");
  // The new setting applies before the tap's own tick: switching off is silent, and switching on
  // again further down ticks.
  Walk(h, {{"switched off: not even its own tick", [&] { h.Tap("Sonido"); }, Is({})}});
  EXPECT_EQ(pressed(), 0);
  EXPECT_FALSE(h.device.soundEnabled);

  h.Relaunch();
  EXPECT_FALSE(h.device.soundEnabled) << "kept across launches";
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  EXPECT_EQ(pressed(), 0);
  EXPECT_TRUE(h.Find("Sonido").Find("Apagado")->activeSelf());
  Walk(h, {
      {"a game played in silence",
       [&] {
         TapAndFrame(h, "BotonYoNunca");
         TapAndFrame(h, "ComenzarSelected");
         for (int i = 0; i < 5; ++i) h.Tap("NextButton");
         // Two back presses lead from the cards to the menu, where the switch is.
         h.Press(pf::key::Escape);
         h.Press(pf::key::Escape);
         h.Frame();
         ASSERT_EQ(h.scene(), "Menu");
         h.Frame();
       },
       Is({})},
      {"switched on again: it ticks", [&] { h.Tap("Sonido"); }, Is({"tick"})},
  });
  EXPECT_TRUE(h.device.soundEnabled);
  EXPECT_EQ(pressed(), 1);
  EXPECT_EQ(store.GetInt(pf::App::kSoundKey), 1);

  // A store that refuses to keep it still switches for this run.
  store.failWrites = true;
  h.Tap("Sonido");
  EXPECT_FALSE(h.device.soundEnabled);
  EXPECT_EQ(pressed(), 0);
}

// The pointer clicks once for each slot boundary the wheel carries past it:
// checked against the slot nearest the pointer by the scene's own geometry
// (the slot objects' world positions), step by step, with one and with two
// physics steps per frame, and the last click leaves the pointer on the slot
// the result shows.
TEST(Sound, PegClicksMatchTheSlotBoundariesTheWheelCrosses) {
  for (double frame : {0.02, 0.04}) {
    SCOPED_TRACE(frame);
    // The exact comparison of doubles holds because `frame` is a copy of the same literal.
    Headless h(nullptr, frame == 0.02 ? 5 : 6);
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    TapAndFrame(h, "BotonRuleta");
    TapAndFrame(h, "ComenzarButton");
    h.Frame();
    auto& wheel = h.Get<ruleta::Spinner>("Rueda");
    const pf::Vec3 centre = h.Find("Rueda").position();
    // The slot under the pointer, at the top of the wheel: the one whose
    // centre points most nearly straight up.
    auto under = [&] {
      int best = -1;
      // Below -1, the lowest value `up` can take, so the first slot always replaces it.
      double bestUp = -2;
      for (int k = 0; k < ruleta::kSlots; ++k) {
        pf::Vec3 p = h.Find(std::to_string(k)).position();
        // The cosine of the angle from straight up: 1 at the top, 0 at the side, -1 at the bottom.
        // A slot 3 across and 4 up from the centre gives 4 / 5 = 0.8.
        double up = (p.y - centre.y) / std::hypot(p.x - centre.x, p.y - centre.y);
        if (up > bestUp) bestUp = up, best = k;
      }
      return best;
    };
    for (int spin = 0; spin < 3; ++spin) {
      h.Tap("Spin");
      // Removes the button's tick, which the name check in the loop would reject.
      Heard(h);
      int slot = under(), crossed = 0, clicks = 0, speedUps = 0;
      std::vector<int> speeds;
      while (!wheel.isStoped) {
        ASSERT_LT(clicks, 200);
        h.Frame(frame);
        const int now = under();
        // Adding kSlots keeps the difference from going negative. With eight slots, going from 0
        // to 7 gives (0 - 7 + 8) % 8 = 1. A full turn within one frame would read as 0, so frames
        // have to be short.
        const int passed = (slot - now + ruleta::kSlots) % ruleta::kSlots;  // clockwise: the index falls
        int heard = 0;
        for (auto& s : h.device.sounds) {
          ASSERT_TRUE(s.name == "peg" || s.name == "tada") << s.name;
          if (s.name != "peg") continue;
          ++heard;
          // A peg's number carries the wheel's speed, so this counts the clicks that came faster
          // than the one before.
          if (!speeds.empty() && s.number > speeds.back()) ++speedUps;
          speeds.push_back(s.number);
        }
        h.device.sounds.clear();
        EXPECT_EQ(heard, passed) << "slot " << slot << " to " << now;
        crossed += passed;
        clicks += heard;
        slot = now;
      }
      EXPECT_EQ(clicks, crossed);
      EXPECT_GE(clicks, 7) << "a spin turns at least 336 degrees";
      EXPECT_EQ(h.Get<ruleta::EndCanvas>("endCanvas").selected(), slot) << "the result is the slot clicked into";
      EXPECT_LE(speedUps, 3) << "the clicks carry the wheel's speed, which falls once it peaks";
      EXPECT_LT(speeds.back(), *std::max_element(speeds.begin(), speeds.end())) << "slower to the stop";
      // Closes the result panel before the next spin, which starts from wherever the wheel
      // stopped.
      h.Tap("BContinuar");
    }
  }
}

// The fuse's beats, in game time, over the first 85 s of a round, with the
// same draws but a fuse of 90 s and one of 240 s: the same beats. Their gaps
// stay within the tempo's bounds all along.
TEST(Sound, TheTicTacTellsNothingOfTheFuse) {
  auto beats = [](float fuse) {
    Headless h(nullptr, 11);
    h.app().LoadScene("La papa");
    h.Frame();
    h.Tap("BigButton");
    EXPECT_TRUE(RunUntil(h, [&] { return Shown(h, "Explodebutton"); }, 10));
    auto& game = h.Get<papa::PapaController>("MainCamera");
    // Changed only after the round has begun, so everything drawn up to here is the same in both
    // runs.
    game.timePlaying = fuse;
    // Fits the animation to the new fuse, about 1.11 for 90 s and 0.42 for 240 s; beats that
    // followed the animation would differ between the runs.
    h.Get<pf::Animator>("papa").SetFloat("RunMultiplier", 100 / fuse);
    std::vector<double> at;
    const double start = h.app().time();
    while (h.app().time() - start < 85) {
      // Read before the frame is advanced, so the tic that came with the lighting of the fuse is
      // included. The number is a delay in ms within the frame: a beat asked for at 2 s with 12
      // falls at 2.012.
      for (auto& s : h.device.sounds)
        if (s.name == "tic" || s.name == "tac") at.push_back(h.app().time() - start + s.number / 1000.0);
      h.device.sounds.clear();
      h.Frame(1.0 / 60);
    }
    // Even the 90 s fuse must still burn here, or the comparison would include the end of the
    // round.
    EXPECT_TRUE(game.burning());
    return at;
  };
  const std::vector<double> short_ = beats(90), long_ = beats(240);
  // 85 / 0.52 is about 163.5, so at least 164 beats are needed; two empty lists would otherwise
  // count as equal.
  ASSERT_GT(short_.size(), 85 / 0.52);
  EXPECT_EQ(short_, long_);
  double low = 1, high = 0;
  for (size_t i = 1; i < short_.size(); ++i) {
    low = std::min(low, short_[i] - short_[i - 1]);
    high = std::max(high, short_[i] - short_[i - 1]);
  }
  // Beats are placed to the whole millisecond, so either end of a gap can be off by up to 1 ms,
  // 0.002 s together.
  EXPECT_GE(low, papa::PapaController::kBeatMin - 0.002);
  EXPECT_LE(high, papa::PapaController::kBeatMax + 0.002);
  EXPECT_GT(high - low, 0.02) << "the tempo wanders";
}
