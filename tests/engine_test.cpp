// The engine layer: deferred scene loads, messages, the back key edge, the
// physics clock, touches and the settings stores.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "headless/headless.h"
#include "platform/app.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "test_app.h"

using namespace pf;

namespace {

// Drives the engine layer through small scenes whose Probe components write what reaches them into
// a Log that the tests compare or count. The log sits in the app's state, not in a scene, so it
// outlasts the switch from A to B and shows the order of events across both. Tests step time by
// hand with Frame, and a key press fed in between is seen by the next one. Touches, random
// numbers, number formatting and settings are tested directly, without an app.
struct Log {
  std::vector<std::string> lines;
};

// A component that records what reaches it.
class Probe : public Component {
 public:
  std::string tag;
  void Start() override { app().state<Log>().lines.push_back(tag + ".start"); }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    if (app().input().GetKeyDown(key::Escape)) app().state<Log>().lines.push_back(tag + ".back");
  }
  // The return value says whether the message was taken: false leaves a required send without a
  // receiver, which throws. An int or string argument is added to the logged line, so tag "a" with
  // 7 gives "a.ping(7)".
  bool Receive(std::string_view m, const Arg& arg) override {
    if (m == "Ping") {
      std::string what = tag + ".ping";
      if (auto* i = std::get_if<int>(&arg)) what += "(" + std::to_string(*i) + ")";
      if (auto* s = std::get_if<std::string>(&arg)) what += "(" + *s + ")";
      app().state<Log>().lines.push_back(what);
      return true;
    }
    if (m == "Leave") {
      // Loading twice and then sending checks that the switch waits: the repeat must not start B
      // twice, and Ping must still find this object alive.
      app().LoadScene("B");
      app().LoadScene("B");
      gameObject().SendMessage("Ping", 7);
      return true;
    }
    return false;
  }
  int fixedSteps = 0;
};

void SceneA(Scene& s) {
  Object& o = ui::Panel(s, "Root", nullptr, {0, 0, 360, 720});
  o.Add<Probe>().tag = "a";
  ui::Button(s, "Go", &o, {0, 0, 100, 50}, "Go", &o, "Leave");
  // Probe returns false for "Nothing", so clicking this button has to throw.
  ui::Button(s, "Nobody", &o, {0, 60, 100, 50}, "x", &o, "Nothing");
}
void SceneB(Scene& s) { s.Create("Root").Add<Probe>().tag = "b"; }

struct Rig : TestApp {
  Rig() : TestApp({{"A", SceneA}, {"B", SceneB}}) {}
  std::vector<std::string>& log() { return app->state<Log>().lines; }
  // The name is looked up in the current scene and must exist there, since the result is
  // dereferenced unchecked.
  int button(const char* name) { return app->scene().Find(name)->id(); }
};

}  // namespace

TEST(Engine, HandlerThatLoadsThenSendsStillReachesTheOldScreen) {
  Rig r;
  r.app->Frame(0.016);
  r.app->Click(r.button("Go"));
  EXPECT_EQ(r.app->scene().name(), "A");  // asked twice, switched at the frame's end
  r.app->Frame(0.016);
  EXPECT_EQ(r.app->scene().name(), "B");
  r.app->Frame(0.016);
  // The single "b.start" shows that two load requests made one switch, and "a.ping(7)" before it
  // that the message reached the old scene.
  EXPECT_EQ(r.log(), (std::vector<std::string>{"a.start", "a.ping(7)", "b.start"}));
}

TEST(Engine, MissingRequiredReceiverIsAProgrammingError) {
  Rig r;
  r.app->Frame(0.016);
  EXPECT_THROW(r.app->Click(r.button("Nobody")), ProgrammingError);
  Object& root = *r.app->scene().Find("Root");
  EXPECT_FALSE(root.SendMessage("Nothing", {}, /*required=*/false));
  EXPECT_TRUE(root.SendMessage("Ping", std::string("hola")));
  EXPECT_THROW(r.app->LoadScene("No existe"), ProgrammingError);
}

// A clone copies the components that say they may be copied, with their fields,
// and refuses a component that does not: it would have no copy to make.
class Copyable : public Component {
 public:
  static constexpr bool kCloneable = true;
  int value = 0;
};

TEST(Engine, CloneCopiesCloneableComponentsAndRefusesOthers) {
  Rig r;
  r.app->Frame(0.016);
  Scene& s = r.app->scene();
  Object& row = s.Create("Row");
  row.Add<Copyable>().value = 5;
  // A child with its own value shows that cloning goes down the tree, not just over the top
  // object.
  s.Create("Cell", &row).Add<Copyable>().value = 6;
  Object& copy = s.Clone(row, nullptr);
  ASSERT_NE(copy.Get<Copyable>(), nullptr);
  EXPECT_NE(copy.Get<Copyable>(), row.Get<Copyable>());
  EXPECT_EQ(copy.Get<Copyable>()->value, 5);
  ASSERT_NE(copy.Find("Cell"), nullptr);
  EXPECT_EQ(copy.Find("Cell")->Get<Copyable>()->value, 6);
  EXPECT_THROW(s.Clone(*s.Find("Root"), nullptr), ProgrammingError);  // its Probe is not cloneable
}

TEST(Engine, BackKeyHeldForManyFramesActsOnce) {
  Rig r;
  r.app->input().KeyDown(key::Escape);
  r.app->input().KeyDown(key::Escape);  // auto-repeat
  for (int i = 0; i < 30; ++i) r.app->Frame(0.016);
  r.app->input().KeyUp(key::Escape);
  // One more frame after the release, so that letting go is also shown not to count as a press.
  r.app->Frame(0.016);
  EXPECT_EQ(std::count(r.log().begin(), r.log().end(), "a.back"), 1);
}

TEST(Engine, PhysicsStepsPerSecondDoNotDependOnFrameRate) {
  for (double fps : {30.0, 60.0, 144.0, 47.3}) {
    Rig r;
    for (int i = 0; i < static_cast<int>(fps * 10); ++i) r.app->Frame(1.0 / fps);
    // Ten simulated seconds give 500 steps, so a step is 0.02 s at any frame rate; the tolerance
    // of one absorbs rounding in the frame count and the summed time.
    EXPECT_NEAR(r.app->physicsSteps(), 500, 1) << fps << " fps";
  }
  Rig r;  // a hidden tab's long pause is capped
  r.app->Frame(30);
  // Uncapped, 30 s would be 1500 steps; 17 steps cover at most 0.34 s.
  EXPECT_LE(r.app->physicsSteps(), 17);
}

TEST(Engine, TouchPhasesAcrossFrames) {
  Input in;
  in.TouchDown(1, 10, 10);
  in.TouchDown(2, 20, 20);
  in.TouchUp(2, 20, 20);  // down and up between two frames
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[1].phase, TouchPhase::Began);
  in.TouchMove(1, 15, 10);
  in.BeginFrame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  // The quick tap is spread over two frames: Began in the first, Ended only here, so a tap shorter
  // than a frame is not lost.
  EXPECT_EQ(in.touches()[1].phase, TouchPhase::Ended);
  in.TouchCancel(1);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Canceled);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Engine, RandomRangesAreHalfOpenForIntegersAndClosedForFloats) {
  Random rng(42);
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    int v = rng.Range(5, 8);
    ASSERT_GE(v, 5);
    ASSERT_LT(v, 8);
    // The asserts above keep this index within 0 to 2.
    ++seen[v - 5];
    float f = rng.Range(0.4f, 0.5f);
    ASSERT_GE(f, 0.4f);
    ASSERT_LE(f, 0.5f);
  }
  // About 1000 of the 3000 draws are expected for each value, and the fixed seed makes the counts
  // repeatable.
  for (int n : seen) EXPECT_GT(n, 900);
  EXPECT_EQ(rng.Range(3, 3), 3);
}

// What the page reads: plain JSON numbers with six significant digits,
// never an exponent, a "-0", "nan" or "inf".
TEST(Engine, NumbersForThePageAreJson) {
  // Rounding may carry (-9.999999 to -10), whole parts keep all their digits (1234568), small
  // values stop at six decimals, and 1e20 is held at 1e15.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},          {-0.0, "0"},         {1, "1"},          {-43.084, "-43.084"},  {2.07, "2.07"},
      {0.25, "0.25"},    {123.456789, "123.457"}, {-9.999999, "-10"}, {360, "360"}, {1234567.8, "1234568"},
      {0.000123456, "0.000123"}, {-4e-7, "0"}, {1e20, "1000000000000000"}, {NAN, "0"}, {-INFINITY, "0"}};
  for (auto [v, text] : cases) {
    std::string out;
    AppendJsonNumber(out, v);
    EXPECT_EQ(out, text) << v;
  }
}

// Whole numbers as std::to_string writes them, to the ends of the range.
TEST(Engine, WholeNumbersAsToString) {
  for (long long v : {0LL, 7LL, -1LL, 10LL, -305LL, 1798765432LL, 100000000000LL, LLONG_MAX, LLONG_MIN}) {
    // The leading "x" shows that the digits are appended, not written over what was there.
    // LLONG_MIN matters because its negation does not fit in a long long.
    std::string out = "x";
    AppendInteger(out, v);
    EXPECT_EQ(out, "x" + std::to_string(v));
  }
}

TEST(Settings, MissingAndForeignValuesReadAsMissing) {
  MemorySettings s;
  EXPECT_EQ(s.GetInt("LaunchCount"), 0);
  EXPECT_EQ(s.GetString("Personalizados"), "");
  // The whole text must be a number that fits an int: trailing letters, an exponent, a leading
  // space or too many digits read as 0, not as a partial value.
  for (const char* bad : {"abc", "", "12x", "99999999999", "1e3", " 4"}) {
    s.values["LaunchCount"] = bad;
    EXPECT_EQ(s.GetInt("LaunchCount"), 0) << bad;
  }
  s.values["LaunchCount"] = "-7";
  EXPECT_EQ(s.GetInt("LaunchCount"), -7);
}

TEST(Settings, FileRoundTripAndDamage) {
  std::string path = ::testing::TempDir() + "/qp_settings_test";
  // A file left by an earlier run would make the HasKey check below fail.
  std::remove(path.c_str());
  {
    FileSettings f(path);
    EXPECT_FALSE(f.HasKey("LaunchCount"));
    f.SetInt("LaunchCount", 3);
    // Line breaks, quotes, '#' and multi-byte characters could be mistaken for the file's own
    // syntax, so they must come back unchanged.
    f.SetString("Personalizados", "Línea\ncon # y \"comillas\"#\xF0\x9F\x8D\xBB#");
  }
  {
    FileSettings f(path);
    EXPECT_EQ(f.GetInt("LaunchCount"), 3);
    EXPECT_EQ(f.GetString("Personalizados"), "Línea\ncon # y \"comillas\"#\xF0\x9F\x8D\xBB#");
  }
  std::string image;
  {
    std::ifstream in(path, std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Any truncation keeps whole records only; garbage reads as empty.
  for (size_t cut = 0; cut <= image.size(); ++cut) {
    // A cut may lose a key, but a key that is present must have its full value.
    auto values = FileSettings::Parse(image.substr(0, cut));
    for (auto& [k, v] : values) {
      if (k == "LaunchCount") EXPECT_EQ(v, "3");
      else if (k == "Personalizados") EXPECT_EQ(v, "Línea\ncon # y \"comillas\"#\xF0\x9F\x8D\xBB#");
      else ADD_FAILURE() << "unexpected key " << k;
    }
  }
  EXPECT_TRUE(FileSettings::Parse("\x00\xff garbage").empty());
  // A save that cannot happen leaves the old file whole.
  std::filesystem::create_directory(path + ".tmp");  // the temporary file cannot be made
  {
    FileSettings f(path);
    EXPECT_FALSE(f.SetInt("LaunchCount", 9));
    EXPECT_EQ(f.GetInt("LaunchCount"), 9);  // kept in memory
  }
  // A new object reads from disk, so 3 rather than 9 shows that the failed save left the file
  // alone.
  EXPECT_EQ(FileSettings(path).GetInt("LaunchCount"), 3);
  std::filesystem::remove(path + ".tmp");
  FileSettings bad("/nonexistent-dir/settings");
  EXPECT_FALSE(bad.SetInt("LaunchCount", 1));
  EXPECT_EQ(bad.GetInt("LaunchCount"), 1);  // kept in memory
  std::remove(path.c_str());
}
