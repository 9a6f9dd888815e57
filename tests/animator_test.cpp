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
