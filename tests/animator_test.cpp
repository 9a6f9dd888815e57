// The engine's animator: clips of curves and moments, looping, the next
// state, bool transitions, speeds, restarting when shown again, and the
// mistakes in animation data that it reports.
#include <gtest/gtest.h>

#include "headless/headless.h"
#include "platform/animator.h"
#include "test_app.h"

using namespace pf;

namespace {

// Counts the moments an animation raises; clears them like a game would.
class Flags : public Component {
 public:
  bool hit = false, end = false;
  int hits = 0, ends = 0;
  void Update() override {
    hits += hit;
    ends += end;
    hit = end = false;
  }
  bool* BoolField(std::string_view n) override { return n == "hit" ? &hit : n == "end" ? &end : nullptr; }
};

void Scene(pf::Scene& s) {
  Object& root = s.Create("Root");
  root.Add<Flags>();
  s.Create("Child", &root);
  auto& a = root.Add<Animator>();
  a.AddFloat("Rate", 1);
  a.AddBool("Go", false);
  a.AddState("Idle", 1, /*loop=*/true).Key("Child", Track::X, {{0, 0}, {1, 10}}).Set("", "hit", 0.5f);
  AnimState& run = a.AddState("Run", 2);
  run.speedParameter = "Rate";
  run.next = "Rest";
  run.transitions.push_back({"Go", true, "Fast", /*keepTime=*/true});
  run.Key("", Track::Y, {{0, 0}, {2, 4}})
      .Key("", Track::Alpha, {{0, 1}, {2, 0}})
      .Show("Child", 1, false)
      .Set("", "end", 2);
  a.AddState("Fast", 2).Key("", Track::Y, {{0, 100}, {2, 104}});
  a.AddState("Rest", 0).Key("", Track::Rotate, {{0, 90}});
  a.AddState("Broken", 1).Key("Missing", Track::X, {{0, 1}});
  a.AddState("Deaf", 1).Set("Child", "hit", 0.5f);
  // A shake for show over a move that means something.
  AnimState& shake = a.AddState("Shake", 1);
  shake.next = "Rest";
  shake.Key("", Track::X, {{0, 3}, {0.5f, -3}, {1, 3}})
      .Decorative()
      .Key("Child", Track::ScaleX, {{0, 2}, {1, 1}})
      .Decorative(1)
      .Key("", Track::Y, {{0, 0}, {1, 8}})
      .Show("Child", 0.5f, false)
      .Set("", "hit", 0.5f);
}

struct Rig : TestApp {
  Rig() : TestApp({{"A", Scene}}) {}
  Object& root() { return *app->scene().Find("Root"); }
  Object& child() { return *app->scene().Find("Child"); }
  Animator& anim() { return *root().Get<Animator>(); }
  Flags& flags() { return *root().Get<Flags>(); }
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) app->Frame(dt);
  }
};

}  // namespace

TEST(Animator, LoopInterpolatesAndRaisesItsMomentEveryPass) {
  Rig r;
  std::vector<float> xs;
  for (int i = 0; i < 7; ++i) {
    r.Frames(1);
    xs.push_back(r.child().localPosition().x);
  }
  // The first frame shows the state's start; then 0.25 s a frame, wrapping at 1 s.
  EXPECT_EQ(xs, (std::vector<float>{0, 2.5f, 5, 7.5f, 0, 2.5f, 5}));
  r.Frames(1);
  EXPECT_EQ(r.flags().hits, 2);
}

TEST(Animator, SpeedsMomentsNextStateAndBoolTransitions) {
  Rig r;
  r.Frames(1);
  r.anim().SetFloat("Rate", 2);
  r.anim().speed = 0.5f;  // together: one clip second per second
  r.anim().Play("Run");
  r.Frames(1);  // entered: the start pose
  EXPECT_EQ(r.root().localPosition().y, 0);
  r.Frames(4);
  EXPECT_FLOAT_EQ(r.root().localPosition().y, 2);
  EXPECT_EQ(r.root().color().a, 128);
  EXPECT_FALSE(r.child().activeSelf()) << "hidden at its moment, 1 s";
  r.Frames(4);
  EXPECT_EQ(r.anim().stateName(), "Rest") << "went on at the end, in the same frame";
  EXPECT_EQ(r.root().localEuler().z, 90);
  EXPECT_FLOAT_EQ(r.root().localPosition().y, 4) << "the end pose was reached";
  r.Frames(1);
  EXPECT_EQ(r.flags().ends, 1);

  // A bool parameter sends it elsewhere, keeping the clip's time.
  r.anim().Play("Run");
  r.Frames(3);  // 0.5 s in
  r.anim().SetBool("Go", true);
  r.Frames(1);
  EXPECT_EQ(r.anim().stateName(), "Fast");
  EXPECT_FLOAT_EQ(r.anim().stateTime(), 0.5f);
  EXPECT_FLOAT_EQ(r.root().localPosition().y, 101);

  // No speed runs backwards.
  r.anim().speed = -3;
  r.Frames(2);
  EXPECT_FLOAT_EQ(r.anim().stateTime(), 0.5f);
}

TEST(Animator, ShownAgainItStartsOverWithDefaultParameters) {
  Rig r;
  r.Frames(3);
  r.anim().SetFloat("Rate", 3);
  r.anim().SetBool("Go", true);
  r.anim().Play("Fast");
  r.Frames(2);
  r.root().SetActive(false);
  r.Frames(2);
  EXPECT_EQ(r.anim().stateName(), "Fast") << "a hidden object's animator stands still";
  r.root().SetActive(true);
  EXPECT_EQ(r.anim().stateName(), "Idle");
  EXPECT_EQ(r.anim().stateTime(), 0);
  EXPECT_EQ(r.anim().GetFloat("Rate"), 1);
  EXPECT_FALSE(r.anim().GetBool("Go"));
}

TEST(Animator, MistakesInAnimationDataAreProgrammingErrors) {
  Rig r;
  r.Frames(1);
  EXPECT_THROW(r.anim().Play("Nope"), ProgrammingError);
  EXPECT_THROW(r.anim().SetFloat("Nope", 1), ProgrammingError);
  EXPECT_THROW(r.anim().GetBool("Nope"), ProgrammingError);
  for (const char* state : {"Broken", "Deaf"}) {
    r.anim().Play(state);
    EXPECT_THROW(r.Frames(1), ProgrammingError) << state;
  }
}

// Moments on one path are kept in time order whatever order the scene data
// gives them in; two at the same time keep the order they were added in.
TEST(Animator, MomentsKeepTimeOrderHoweverTheyAreAdded) {
  AnimState st;
  st.Show("Child", 1, false).Show("Child", 0.5f, true).Show("Child", 1, true).Show("Child", 0, false);
  st.Set("", "hit", 0.75f).Set("", "hit", 0.25f, false).Set("", "end", 2);
  auto keys = [](const Curve& c) {
    std::vector<std::pair<float, float>> out;
    for (const Keyframe& k : c.keys) out.push_back({k.time, k.value});
    return out;
  };
  ASSERT_EQ(st.curves.size(), 3u);
  EXPECT_EQ(keys(st.curves[0]), (std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(keys(st.curves[1]), (std::vector<std::pair<float, float>>{{0.25f, 0}, {0.75f, 1}}));
  EXPECT_EQ(keys(st.curves[2]), (std::vector<std::pair<float, float>>{{2, 1}}));
}

// With the app's reduced motion on, decorative curves hold their rest while
// the rest of the state plays as ever: the same moments at the same frames,
// the same move, the same next state. Switched off midway, they play on from
// where the state is.
TEST(Animator, ReducedMotionHoldsDecorativeCurvesAndNothingElse) {
  struct Seen {
    std::vector<float> x, scale, y;
    std::vector<int> hits;
    std::vector<bool> childShown;
    std::vector<std::string> state;
  };
  auto play = [](bool reduced) {
    Rig r;
    r.app->SetReducedMotion(reduced);
    r.Frames(1);
    r.anim().Play("Shake");
    Seen s;
    for (int i = 0; i < 6; ++i) {
      r.Frames(1);
      s.x.push_back(r.root().localPosition().x);
      s.scale.push_back(r.child().localScale().x);
      s.y.push_back(r.root().localPosition().y);
      s.hits.push_back(r.flags().hits);
      s.childShown.push_back(r.child().activeSelf());
      s.state.push_back(r.anim().stateName());
    }
    return s;
  };
  const Seen moving = play(false), still = play(true);
  EXPECT_EQ(moving.x, (std::vector<float>{3, 0, -3, 0, 3, 3}));
  EXPECT_EQ(moving.scale, (std::vector<float>{2, 1.75f, 1.5f, 1.25f, 1, 1}));
  EXPECT_EQ(still.x, (std::vector<float>(6, 3))) << "held at its first key";
  EXPECT_EQ(still.scale, (std::vector<float>(6, 1))) << "held at the rest it was given";
  EXPECT_EQ(still.y, moving.y);
  EXPECT_EQ(still.hits, moving.hits);
  EXPECT_EQ(still.childShown, moving.childShown);
  EXPECT_EQ(still.state, moving.state);
  EXPECT_EQ(still.state.back(), "Rest");

  // The phone's setting changes while the state plays.
  Rig r;
  r.app->SetReducedMotion(true);
  r.Frames(1);
  r.anim().Play("Shake");
  r.Frames(2);  // entered, then 0.25 s in
  EXPECT_EQ(r.root().localPosition().x, 3);
  r.app->SetReducedMotion(false);
  r.Frames(1);
  EXPECT_EQ(r.root().localPosition().x, -3) << "0.5 s in, as if it had played all along";
  EXPECT_FLOAT_EQ(r.child().localScale().x, 1.5f);

  // Only a value curve can be decorative.
  AnimState st;
  EXPECT_THROW(st.Decorative(), ProgrammingError) << "no curve yet";
  EXPECT_THROW(st.Show("Child", 0, true).Decorative(), ProgrammingError);
  EXPECT_THROW(st.Set("", "hit", 0).Decorative(1), ProgrammingError);
}
