// Random play across every screen: taps on whatever buttons are shown,
// several fingers, tilts, back and Space keys, irregular frame times and
// relaunches on the same store. After every frame the app must be on a
// screen of the table and its state must hold together. A failure prints
// its seed. QP_SOAK_FRAMES sets the length (make soak runs a million).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <map>
#include <random>

#include "headless/headless.h"
#include "soak_checks.h"
#include "yonunca/lists.h"

namespace {

struct Player {
  std::mt19937_64 rng;
  explicit Player(uint64_t seed) : rng(seed) {}
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
  double Real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  bool Chance(double p) { return Real(0, 1) < p; }
};

void Act(headless::Headless& h, Player& p) {
  pf::App& app = h.app();
  int roll = p.Int(0, 99);
  if (roll < 30) {  // tap a shown button
    std::vector<int> buttons;
    for (auto& o : app.scene().objects())
      if (o->kind() == pf::Kind::Button && o->activeInHierarchy()) buttons.push_back(o->id());
    if (!buttons.empty()) app.Click(buttons[p.Int(0, static_cast<int>(buttons.size()) - 1)]);
  } else if (roll < 45) {  // fingers land, move, lift, get cancelled
    int id = p.Int(0, 7);
    float x = static_cast<float>(p.Real(0, pf::kScreenW)), y = static_cast<float>(p.Real(0, pf::kScreenH));
    switch (p.Int(0, 3)) {
      case 0: app.input().TouchDown(id, x, y); break;
      case 1: app.input().TouchMove(id, x, y); break;
      case 2: app.input().TouchUp(id, x, y); break;
      default: app.input().TouchCancel(id); break;
    }
  } else if (roll < 55) {  // tilt the phone
    float x = static_cast<float>(p.Chance(0.3) ? (p.Chance(0.5) ? 1 : -1) : p.Real(-1.2, 1.2));
    app.input().SetAcceleration({x, static_cast<float>(p.Real(-0.7, 0.7)), static_cast<float>(p.Real(-1.2, 1.2))});
  } else if (roll < 56 && p.Chance(0.15)) {  // back, now and then
    app.input().KeyDown(pf::key::Escape);
    app.input().KeyUp(pf::key::Escape);
  } else if (roll < 63) {
    if (p.Chance(0.5)) app.input().KeyDown(pf::key::Space);
    else app.input().KeyUp(pf::key::Space);
  } else if (roll < 66) {  // type into a shown field
    for (auto& o : app.scene().objects())
      if (o->kind() == pf::Kind::Input && o->activeInHierarchy()) {
        static const char* texts[] = {"", "Me dormí", "con # numeral", "<b>html</b>", "😀 emoji", "  espacios  "};
        app.Type(o->id(), texts[p.Int(0, 5)]);
      }
  }
}

void Check(headless::Headless& h, uint64_t seed, long frame) {
  pf::App& app = h.app();
  ASSERT_TRUE(app.table().Has(app.scene().name())) << "seed " << seed << " frame " << frame;
  auto& own = app.state<yonunca::YNShared>().Personalizados;
  ASSERT_EQ(h.store().GetString("Personalizados"), yonunca::JoinCustom(own)) << "seed " << seed << " frame " << frame;
  std::string problem = soak::GameChecks(app);
  ASSERT_EQ(problem, "") << "seed " << seed << " frame " << frame;
}

std::map<std::string, long> framesOn;  // where the soak spent its frames

void Soak(uint64_t seed, long frames) {
  pf::MemorySettings store;
  auto h = std::make_unique<headless::Headless>(&store, seed);
  h->ads.failChance = 0.2f;
  Player p(seed);
  for (long f = 0; f < frames; ++f) {
    if (!h->app().quit()) {
      int actions = p.Int(0, 3);
      for (int i = 0; i < actions; ++i) Act(*h, p);
    }
    if (p.Chance(0.01)) h->ads.CloseInterstitial();
    double dt = p.Chance(0.02) ? p.Real(0.2, 2.0) : p.Real(0.004, 0.05);
    h->Frame(dt);
    Check(*h, seed, f);
    ++framesOn[h->app().scene().name()];
    if (::testing::Test::HasFatalFailure()) return;
    if (h->app().quit() || p.Chance(0.0002)) h->Relaunch(p.rng());
  }
}

}  // namespace

TEST(Soak, RandomPlayHoldsTogether) {
  const char* env = std::getenv("QP_SOAK_FRAMES");
  long frames = env ? std::atol(env) : 60000;
  const char* seedEnv = std::getenv("QP_SOAK_SEED");
  uint64_t first = seedEnv ? std::strtoull(seedEnv, nullptr, 10) : 1;
  const long perSeed = 20000;
  for (uint64_t seed = first; frames > 0; ++seed, frames -= perSeed) {
    Soak(seed, std::min(frames, perSeed));
    if (HasFatalFailure()) return;
  }
  for (auto& [scene, n] : framesOn) std::printf("  %-26s %ld frames\n", scene.c_str(), n);
  EXPECT_GE(framesOn.size(), 10u) << "the soak did not get around";
}
