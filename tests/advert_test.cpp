// The full-screen advert is modal: while it covers a game, the game is
// paused (its clock, timers and animations stand still) and nothing the
// player does reaches it; the back key closes the advert and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "ads/ads.h"
#include "concentrados/concentrados.h"
#include "headless/headless.h"
#include "quesoy/quesoy.h"

using headless::Headless;

namespace {

// Everything the page would draw of the scene, and the game's clock.
std::string Picture(Headless& h) {
  std::string out = h.scene() + " t=" + std::to_string(h.app().time()) + "\n";
  for (auto& o : h.app().scene().objects()) {
    char buf[160];
    pf::Vec3 p = o->localPosition(), r = o->localEuler(), s = o->localScale();
    std::snprintf(buf, sizeof buf, "%s %d %.4f %.4f %.4f %.4f %.4f ", o->name().c_str(), o->activeSelf() ? 1 : 0, p.x,
                  p.y, r.z, s.x, s.y);
    out += buf + o->text() + " " + o->sprite() + "\n";
  }
  return out;
}

void PutUpAdvert(Headless& h) {
  for (auto& o : h.app().scene().objects())
    if (o->Get<ads::Interstitial>()) {
      o->SendMessage("AskInterstitial");
      break;
    }
  ASSERT_TRUE(h.ads.Covering()) << "no advert on " << h.scene();
}

struct Case {
  const char* game;
  const char* scene;
  std::function<void(Headless&)> play;  // gets the game going before the advert
};

void Sideways(Headless& h) { h.app().input().SetAcceleration({1, 0, 0}); }

}  // namespace

TEST(Advert, CoversAPausedGameThatNoTouchKeyOrTapReaches) {
  const Case cases[] = {
      {"Yo nunca", "Yo nunca", [](Headless&) {}},
      {"La papa", "La papa",
       [](Headless& h) {
         h.Tap("BigButton");
         h.RunFor(3);  // the fuse is lit and burning
       }},
      {"Concentrados", "Cuenta atras 2 jugadores", [](Headless&) {}},
      {"Ruleta", "Ruleta",
       [](Headless& h) {
         h.Tap("Spin");
         h.RunFor(0.5);  // turning fast
       }},
      {"Que soy (intro)", "Que soy", [](Headless&) {}},
      {"Que soy (round)", "Que soy",
       [](Headless& h) {
         Sideways(h);
         h.RunFor(4);  // through the countdown: the round's clock runs
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Headless h;
    h.app().state<quesoy::QSShared>().animales = true;
    h.app().state<concentrados::ConcentradosShared>().cuentaAtras = true;
    h.app().LoadScene(c.scene);
    h.Frame();
    h.RunFor(1);  // the advert has loaded
    c.play(h);
    PutUpAdvert(h);
    h.Frame();
    const std::string before = Picture(h);
    const long steps = h.app().physicsSteps();

    // Fingers on every part of the screen, the phone sideways, Space held,
    // every shown button tapped: two seconds of it.
    auto& in = h.app().input();
    for (int i = 0; i < 6; ++i) in.TouchDown(i, 30 + 60 * i, 100 + 100 * i);
    Sideways(h);
    in.KeyDown(pf::key::Space);
    for (int f = 0; f < 120; ++f) {
      for (auto& o : h.app().scene().objects()) {
        if (o->kind() == pf::Kind::Button && o->activeInHierarchy()) {
          EXPECT_FALSE(h.app().Click(o->id())) << o->name();
        }
      }
      h.Frame();
    }
    EXPECT_EQ(Picture(h), before);
    EXPECT_EQ(h.app().physicsSteps(), steps);
    EXPECT_TRUE(h.ads.Covering());

    // The back key closes the advert and does nothing else.
    h.Press(pf::key::Escape);
    EXPECT_FALSE(h.ads.Covering());
    EXPECT_EQ(Picture(h), before);
    for (int i = 0; i < 6; ++i) in.TouchUp(i, 30 + 60 * i, 100 + 100 * i);
    in.KeyUp(pf::key::Space);

    // The game goes on from where it stood, and hears the back key again.
    h.Frame();
    EXPECT_GT(h.app().time(), 0);
    EXPECT_NE(Picture(h), before);
  }
}

TEST(Advert, FingersHeldWhenItCameAreCancelledAndScoreNothing) {
  Headless h;
  auto& shared = h.app().state<concentrados::ConcentradosShared>();
  shared.cuentaAtras = true;
  h.app().LoadScene("Cuenta atras 3 jugadores");
  h.Frame();
  h.RunFor(1);
  auto& round = h.Get<concentrados::Concentrados>("Canvas");
  auto centre = [&](int player) {
    pf::Vec3 p = h.Find("Jugador " + std::to_string(player)).position();
    return std::pair{p.x + pf::kScreenW / 2, pf::kScreenH / 2 - p.y};
  };
  auto& in = h.app().input();
  for (int p = 1; p <= 2; ++p) in.TouchDown(p, centre(p).first, centre(p).second);
  h.Frame();
  EXPECT_EQ(round.playersplaying, 2);

  PutUpAdvert(h);
  h.Frame();
  in.TouchDown(3, centre(3).first, centre(3).second);  // the last pad, under the advert
  h.Frame();
  for (int p = 1; p <= 3; ++p) in.TouchUp(p, centre(p).first, centre(p).second);
  h.Frame();
  h.CloseAdvert();
  h.Frame();
  h.Frame();
  EXPECT_EQ(round.playersplaying, 0) << "every pad is free again";
  EXPECT_FALSE(round.startGame);
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(h.Find("Jugador " + std::to_string(p)).Get<concentrados::TouchPhases>()->touched);
}
