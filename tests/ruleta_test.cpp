// Ruleta: the spin profile, the spin count and its adverts, the forfeit
// draws, and the result of each stop under the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <unordered_map>

#include "group/level.h"
#include "group/players.h"
#include "headless/headless.h"
#include "ruleta/ruleta.h"

using headless::Headless;
using ruleta::EndCanvas;
using ruleta::Prendas;
using ruleta::Spinner;

namespace {

constexpr double kPi = 3.14159265358979;

// Walks the menus the way a player does. A tap only asks for the next scene, which opens in the
// following frame, so a Frame() comes before each scene check. A failed ASSERT here leaves this
// helper but not the calling test.
void ToGame(Headless& h) {
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonRuleta");
  h.Frame();
  ASSERT_EQ(h.scene(), "Ruleta intro");
  h.Tap("ComenzarButton");
  h.Frame();
  ASSERT_EQ(h.scene(), "Ruleta");
  h.Frame();  // screen start: the slots are filled
}

Spinner& Wheel(Headless& h) { return h.Get<Spinner>("Rueda"); }
float Angle(Headless& h) { return h.Find("Rueda").localEuler().z; }
pf::Object& Panel(Headless& h) { return h.Find("endCanvas"); }

// One physics step.
void Step(Headless& h) {
  // Passing exactly fixedDeltaTime is meant to give one physics step per frame. The count is
  // checked because the speed and angle tests read one value per step and would be wrong if a
  // frame ran none or two.
  long before = h.app().physicsSteps();
  h.Frame(pf::App::fixedDeltaTime);
  ASSERT_EQ(h.app().physicsSteps(), before + 1);
}

// Degrees turned clockwise from `before` to `after`.
float Turned(float before, float after) { return std::fmod(before - after + 720.f, 360.f); }

// Counts over the whole life of the Headless, across scene changes, so a test that revisits the
// game must expect the earlier adverts in the total.
int Interstitials(Headless& h) {
  return static_cast<int>(std::count(h.ads.log.begin(), h.ads.log.end(), "interstitial.show"));
}

// The slots whose wedge holds the pointer's tip, by geometry alone: the
// slot icon angularly nearest to the tip, and its neighbour too when the tip
// lies within the pointer's radius of their common edge.
std::set<int> UnderPointer(Headless& h) {
  const pf::Object& needle = h.Find("Aguja");
  const pf::Vec3 tip = needle.LocalToWorld(needle.colliderOffset());
  const pf::Vec3 centre = h.Find("Rueda").position();
  const double up = std::atan2(tip.y - centre.y, tip.x - centre.x);
  const double dist = std::hypot(tip.x - centre.x, tip.y - centre.y);
  // The pointer's radius seen as an angle from the wheel's centre, in degrees. The extra
  // thousandth of a degree absorbs rounding when the tip sits exactly on an edge, so both
  // neighbours still count.
  const double slack = std::asin(needle.circleRadius() / dist) * 180 / kPi + 1e-3;
  std::set<int> under;
  for (int k = 0; k < ruleta::kSlots; ++k) {
    pf::Vec3 p = h.Find(std::to_string(k)).position();
    // remainder folds the difference into -180 to 180, so icons on either side of the wrap compare
    // properly: 350 degrees apart becomes 10. The limit of 22.5 below is half of a 45 degree
    // wedge.
    double off = std::fabs(std::remainder((std::atan2(p.y - centre.y, p.x - centre.x) - up) * 180 / kPi, 360.0));
    if (off <= 22.5 + slack) under.insert(k);
  }
  return under;
}

struct Forfeit {
  std::string sprite, text;
  pf::Color32 tint;
  // Two forfeits are equal only if icon, text and tint all match, which is how the tests tell
  // whether a slot was redrawn.
  bool operator==(const Forfeit&) const = default;
};
// GoogleTest calls this to print a Forfeit in a failure message. The tint is left out, so two
// values that differ only in tint print alike.
void PrintTo(const Forfeit& f, std::ostream* os) { *os << f.sprite << " | " << f.text; }
// Returns copies, so a forfeit taken before a redraw can be compared with the slot's content
// afterwards.
Forfeit SlotForfeit(Headless& h, int k) {
  auto& p = h.Get<Prendas>("MainCamera");
  return {p.Items[k]->sprite(), p.iString[k], p.Items[k]->color()};
}

// Spins (already tapped) until the result shows.
void ToResult(Headless& h) {
  for (int steps = 0; !Panel(h).activeSelf(); ++steps) {
    ASSERT_LT(steps, 300);
    Step(h);
  }
}

// Records the slot names the pointer sends to the panel.
struct Recorder : pf::Component {
  std::vector<std::string>* names = nullptr;
  // Only listens: the edge test adds it to the panel beside EndCanvas and still expects EndCanvas
  // to take up the same names.
  bool Receive(std::string_view m, const pf::Arg& arg) override {
    if (m == "WritePrenda") names->push_back(std::get<std::string>(arg));
    return false;
  }
};

}  // namespace

TEST(Ruleta, SpinFollowsTheSpeedProfile) {
  // Each peak follows from the other fields, as the speed starts at 1: 1 + 10 * 0.5 = 6.0 and 1 +
  // 13 * 0.4 = 6.2.
  struct Case {
    float acelerator, reducer;
    int increments;
    float peak;
  };
  // The extremes of the drawn ranges: the fastest and the slowest spins.
  for (Case c : {Case{0.5f, 0.06f, 10, 6.0f}, Case{0.4f, 0.025f, 13, 6.2f}}) {
    SCOPED_TRACE(c.acelerator);
    Headless h;
    ToGame(h);
    Spinner& w = Wheel(h);
    h.Tap("Spin");
    // Set after the tap and before the first step, so the whole profile runs on these values.
    w.acelerator = c.acelerator;
    w.reducer = c.reducer;
    std::vector<float> speeds;
    float total = 0;
    while (!w.isStoped) {
      // Ends the test if the wheel never stops, instead of looping for ever.
      ASSERT_LT(speeds.size(), 400u);
      // Both are read before the step: the multiplier held at that moment is the number of degrees
      // the step must turn, and the step then changes it for the next one.
      const float s = w.multiplier, before = Angle(h);
      Step(h);
      const float turned = Turned(before, Angle(h));
      if (w.isStoped) {
        EXPECT_LE(s, 0.f);
        EXPECT_EQ(turned, 0.f) << "no rotation in the step that finds the stop";
        break;
      }
      ASSERT_GT(s, 0.f);
      EXPECT_NEAR(turned, s, 2e-4f);
      total += turned;
      speeds.push_back(s);
    }
    ASSERT_GT(speeds.size(), static_cast<size_t>(c.increments));
    EXPECT_EQ(speeds[0], 1.0f) << "the first step turns one degree";
    // Exact equality works because the test repeats the same float addition on the recorded speed.
    // The peak is compared with a literal instead, after many roundings, and so gets a tolerance.
    for (int i = 0; i < c.increments; ++i) EXPECT_EQ(speeds[i + 1], speeds[i] + c.acelerator) << i;
    EXPECT_FLOAT_EQ(speeds[c.increments], c.peak);
    for (size_t i = c.increments + 1; i < speeds.size(); ++i) EXPECT_EQ(speeds[i], speeds[i - 1] - c.reducer) << i;
    EXPECT_LE(w.multiplier, 0.f);
    // About 112 to 272 steps, the stop included, and 336 to 884 degrees.
    EXPECT_GE(speeds.size() + 1, 112u);
    EXPECT_LE(speeds.size() + 1, 272u);
    // The fast case sets the lower bound: speeds 1.0 to 6.0 in halves add up to 38.5 degrees, and
    // the fall from 5.94 by 0.06 a step adds about 297, so 335.5 in all.
    EXPECT_GE(total, 335.f);
    EXPECT_LE(total, 885.f);
    // At rest the wheel stays put.
    const float rest = Angle(h);
    for (int i = 0; i < 20; ++i) Step(h);
    EXPECT_EQ(Angle(h), rest);
  }
}

TEST(Ruleta, RestartsSpinCountAndAdverts) {
  Headless h;
  h.ads.loadSeconds = 0;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonRuleta");
  h.Frame();
  h.Press(pf::key::Escape);  // the intro's back key (it has no advert to close)
  EXPECT_EQ(h.scene(), "Menu");
  h.Frame();
  const int awake = h.device.keepAwake;
  // A position in the log, not an iterator, since the log grows during ToGame and growth can
  // invalidate iterators. Searching from here finds only the banner loaded by this visit.
  const auto seen = h.ads.log.size();
  ToGame(h);
  EXPECT_EQ(h.device.keepAwake, awake + 1);
  EXPECT_NE(std::find(h.ads.log.begin() + seen, h.ads.log.end(), "banner.load"), h.ads.log.end());
  EXPECT_FALSE(Panel(h).activeSelf());
  EXPECT_FALSE(Wheel(h).isStoped);

  Spinner& w = Wheel(h);
  h.device.vibrations.clear();
  h.Tap("Spin");
  for (int i = 0; i < 30; ++i) Step(h);
  EXPECT_GT(w.multiplier, 5.f);
  const float angle = Angle(h);
  h.Tap("Spin");  // while turning: the profile starts again, the angle stays
  EXPECT_EQ(w.multiplier, 1.0f);
  EXPECT_EQ(Angle(h), angle);
  Step(h);
  EXPECT_NEAR(Turned(angle, Angle(h)), 1.f, 1e-4f);
  EXPECT_EQ(h.device.vibrations, (std::vector<int>{50, 50}));

  // Space held restarts the spin at every step: one degree a step, a spin
  // counted (and felt) each time, the 8th and 16th asking for an advert.
  int spins = 2;
  h.app().input().KeyDown(pf::key::Space);
  for (int i = 0; i < 12; ++i) {
    const float before = Angle(h);
    Step(h);
    ++spins;
    EXPECT_NEAR(Turned(before, Angle(h)), 1.f, 1e-4f);
    EXPECT_EQ(Interstitials(h), spins >= 8 ? 1 : 0) << spins;
    h.CloseAdvert();
  }
  h.app().input().KeyUp(pf::key::Space);
  EXPECT_EQ(h.device.vibrations.size(), 14u);
  for (; spins < 17;) {
    h.Tap("Spin");
    ++spins;
    EXPECT_EQ(Interstitials(h), spins >= 16 ? 2 : 1) << spins;
    h.ads.CloseInterstitial();
  }

  // Leaving by the back key closes the banner; a new visit counts from zero.
  const auto logged = h.ads.log.size();
  h.Press(pf::key::Escape);
  EXPECT_EQ(h.scene(), "Menu");
  EXPECT_NE(std::find(h.ads.log.begin() + logged, h.ads.log.end(), "banner.destroy"), h.ads.log.end());
  h.Frame();
  ToGame(h);
  for (int i = 1; i <= 8; ++i) {
    h.Tap("Spin");
    // The total starts at 2 from the first visit. That visit ended on 17 spins, so a count carried
    // over would reach 24 on the 7th tap here; the advert must wait for the 8th.
    EXPECT_EQ(Interstitials(h), i == 8 ? 3 : 2) << i;
  }
}

TEST(Ruleta, ForfeitDrawsFollowTheTables) {
  Headless h(nullptr, 12345);
  ToGame(h);
  auto& p = h.Get<Prendas>("MainCamera");
  ASSERT_EQ(p.Items.size(), 8u);
  ASSERT_EQ(p.iString.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_FALSE(p.iString[k].empty()) << k;
    EXPECT_EQ(p.Items[k]->name(), std::to_string(k));
    EXPECT_FALSE(p.Items[k]->sprite().empty()) << k;
    EXPECT_EQ(p.Items[k]->label(), p.iString[k]) << k;
  }

  // Every forfeit the tables can give, with its chance.
  struct Expected {
    pf::Color32 tint;
    double chance = 0;
    long seen = 0;
  };
  std::unordered_map<std::string, Expected> table;  // key: sprite + "|" + text
  // Chances add up when the same icon and text are entered twice, so a text repeated in a list is
  // expected that much more often.
  auto add = [&](const std::string& sprite, pf::Color32 tint, const std::string& text, double chance) {
    Expected& e = table[sprite + "|" + text];
    e.tint = tint;
    e.chance += chance;
  };
  const pf::Color32 N = p.negro, R = p.rojo, V = p.verde, X = p.noncolor;
  // Each chance is the kind's share times the tint's share times the text's share: .09 * .5 * .75
  // = .03375, or about 33,750 of the million draws.
  add(p.shots, N, "Tomás un shot", .09 * .5 * .75);
  add(p.shots, N, "tomás 2 shots", .09 * .5 * .25);
  add(p.shots, R, "Reparte un shot", .09 * .3 * .5);
  add(p.shots, R, "Reparte 3 shots", .09 * .3 * .5);
  add(p.shots, V, "Todos toman 1 shot", .09 * .2);
  add(p.boca, N, "Te hacen un trago en la boca", .02);
  add(p.boca, R, "Elige a quien le harás un trago en la boca", .02);
  const std::string mugs[] = {p.tragos2, p.tragos4, p.tragos6, p.tragos8, p.tragos10, p.tragos20};
  // The red mug is one size above the black one in the same pass: b = 0 pairs "Tomás 2" on tragos2
  // with "Reparte 4" on tragos4, and b = 4 pairs "Tomás 10" on tragos10 with "Reparte 20" on
  // tragos20. Each black entry gets .03 and each red one .012.
  for (int b = 0; b < 5; ++b) {
    add(mugs[b], N, "Tomás " + std::to_string(2 * b + 2) + " tragos", .3 * .5 / 5);
    const int n[] = {4, 6, 8, 10, 20};
    add(mugs[b + 1], R, "Reparte " + std::to_string(n[b]) + " tragos", .3 * .2 / 5);
  }
  add(p.tragos2, V, "Todos toman 2 tragos", .3 * .3 / 2);
  add(p.tragos4, V, "Todos toman 4 tragos", .3 * .3 / 2);
  for (const char* t : {"Beso al de la derecha", "Beso al de la izquierda", "Chape al de la derecha"})
    add(p.beso, N, t, .06 * .7 / 3);
  add(p.beso, R, "Elige a dos para que se besen", .06 * .3 / 2);
  add(p.beso, R, "Elige a 3 para que hagan un beso triple", .06 * .3 / 2);
  add(p.ropa, N, "Te quitas una prenda", .04 * .5);
  add(p.ropa, R, "Elige a alguien para que se saque una prenda", .04 * .2);
  add(p.ropa, V, "todos se sacan una prenda", .04 * .3);
  add(p.fuerza, N, "Haz 10 flexiones", .03);
  add(p.barquito, V, "todos juegan una ronda de barquito peruano", .04);
  add(p.hielo, V, "Todos juegan a pasarse el hielo", .03);
  add(p.nariz, X, "La última persona que se pone el dedo en la nariz toma 5 tragos!", .04);
  add(p.vuelta, X, "Haz todas las prendas que le toquen a todos hasta que sea tu turno de nuevo!", .03);
  add(p.señala, V, "El grupo elige al más borracho y toma 3 tragos", .015);
  add(p.señala, V, "El grupo elige al más careta y toma 3 tragos", .015);
  // Splits a kind's share evenly over its entries, so the expected chances follow the length of
  // the list when texts are added or removed.
  auto list = [&](const std::string& sprite, pf::Color32 tint, const auto& entries, double chance) {
    for (const char* t : entries) add(sprite, tint, t, chance / std::size(entries));
  };
  const auto& lists = ruleta::Lists();
  list(p.yoNunca, V, lists.yoNunca, .03);
  list(p.calavera, X, lists.calavera, .01);
  list(p.quePrefieres, N, lists.quePrefieres, .08);
  list(p.PPT, N, lists.PPT, .05);
  list(p.morder, X, lists.morder, .03);
  list(p.RandomSprite, X, lists.randomSprite, .07);

  // Kind shares, by icon (the six mugs are one kind), and tint shares.
  std::map<std::string, double> kinds = {
      {p.shots, .09},   {p.boca, .04},     {p.morder, .03},   {p.nariz, .04},   {p.vuelta, .03},
      {p.RandomSprite, .07}, {"tragos", .30}, {p.beso, .06},  {p.ropa, .04},    {p.fuerza, .03},
      {p.barquito, .04}, {p.hielo, .03},   {p.señala, .03},   {p.yoNunca, .03}, {p.calavera, .01},
      {p.quePrefieres, .08}, {p.PPT, .05}};
  std::map<std::string, long> kindSeen;
  long tintSeen[4] = {};
  const pf::Color32 tints[4] = {N, R, V, X};
  const long draws = 1000000;
  long unknown = 0;
  std::string key;
  for (long i = 0; i < draws; ++i) {
    p.RandomItem(3);
    const std::string& sprite = p.Items[3]->sprite();
    key.assign(sprite).append("|").append(p.iString[3]);
    auto it = table.find(key);
    // A known icon and text with the wrong tint counts as unknown too. Only the first five are
    // reported, to keep a broken table from flooding the output with up to a million failures.
    if (it == table.end() || !(it->second.tint == p.Items[3]->color())) {
      if (unknown++ < 5) ADD_FAILURE() << "not in the tables: " << sprite << " | " << p.iString[3];
      continue;
    }
    ++it->second.seen;
    ++kindSeen[sprite.rfind("icon:tragos", 0) == 0 ? "tragos" : sprite];
    for (int t = 0; t < 4; ++t) tintSeen[t] += tints[t] == p.Items[3]->color();
  }
  EXPECT_EQ(unknown, 0);
  // Within five standard deviations of the expected count.
  auto close = [&](long seen, double chance, const std::string& what) {
    // Standard deviation of a binomial count. For the mugs, with chance .30, it is about 458, so
    // their 300,000 expected draws may be off by about 2,290.
    const double sd = std::sqrt(draws * chance * (1 - chance));
    EXPECT_NEAR(static_cast<double>(seen), draws * chance, 5 * sd) << what;
  };
  // Indexing kindSeen creates a zero for a kind that never came up, so a missing kind fails the
  // check instead of being skipped.
  for (auto& [kind, chance] : kinds) close(kindSeen[kind], chance, kind);
  const double tintChance[4] = {.437, .133, .25, .18};
  for (int t = 0; t < 4; ++t) close(tintSeen[t], tintChance[t], "tint " + std::to_string(t));
  for (auto& [key, e] : table) close(e.seen, e.chance, key);
  // The other slots are never touched by a draw for slot 3.
  for (int k : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(p.Items[k]->label(), p.iString[k]);
}

TEST(Ruleta, EachStopShowsTheSlotUnderThePointerOnce) {
  Headless h(nullptr, 77);
  ToGame(h);
  Spinner& w = Wheel(h);
  pf::Object& panel = Panel(h);
  int redrawnDifferently = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    h.Tap("Spin");
    h.CloseAdvert();  // the eighth spin puts one up
    int steps = 0;
    while (!panel.activeSelf()) {
      ASSERT_FALSE(w.isStoped);
      ASSERT_LT(++steps, 300);
      Step(h);
    }
    EXPECT_TRUE(w.isStoped) << "the panel opens in the step that finds the stop";
    const std::set<int> under = UnderPointer(h);
    const int shown = h.Get<EndCanvas>("endCanvas").selected();
    ASSERT_TRUE(under.count(shown)) << "shown " << shown << ", under " << *under.begin();
    const Forfeit slot = SlotForfeit(h, shown);
    EXPECT_EQ(h.Find("prenda").text(), slot.text);
    EXPECT_EQ(h.Find("item").sprite(), slot.sprite);
    EXPECT_EQ(h.Find("item").color(), slot.tint);
    std::vector<Forfeit> before;
    // Taken after the stop and before the panel is closed, because closing it redraws the shown
    // slot. The other seven must still match this copy afterwards.
    for (int k = 0; k < 8; ++k) before.push_back(SlotForfeit(h, k));
    const float angle = Angle(h);

    for (int i = 0; i < 30; ++i) Step(h);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(h.Find("prenda").text(), slot.text);

    h.Tap("BContinuar");
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(w.isStoped);
    // The pointer still rests on the same wedge during these steps, so this shows that contact
    // alone does not open the panel again.
    for (int i = 0; i < 60; ++i) Step(h);
    EXPECT_FALSE(panel.activeSelf()) << "one result per stop";
    EXPECT_EQ(Angle(h), angle);
    for (int k = 0; k < 8; ++k)
      if (k != shown) {
        EXPECT_EQ(SlotForfeit(h, k), before[k]) << "slot " << k;
      }
    redrawnDifferently += !(SlotForfeit(h, shown) == slot);
  }
  // A redraw may by chance give the same forfeit again, so not all twelve rounds have to differ.
  EXPECT_GE(redrawnDifferently, 8);
}

TEST(Ruleta, PointerOnAnEdgeReportsBothSlotsAndTheLastWins) {
  struct Case {
    float angle;  // the wheel's turn, counterclockwise
    std::vector<std::string> reported;
  };
  // Slot k is centred under the pointer at k * 45 degrees. 150 is 15 past slot 3's centre, still
  // inside its wedge, while 157.5 is 3.5 wedges and so the edge of 3 and 4. At 337.5 the names
  // come as 0 then 7, so 7 wins although the two are neighbours across the wrap.
  for (const Case& c : {Case{0, {"0"}}, Case{135, {"3"}}, Case{150, {"3"}}, Case{157.5f, {"3", "4"}},
                        Case{22.5f, {"0", "1"}}, Case{337.5f, {"0", "7"}}, Case{300, {"7"}}}) {
    SCOPED_TRACE(c.angle);
    Headless h;
    ToGame(h);
    std::vector<std::string> names;
    h.Find("endCanvas").Add<Recorder>().names = &names;
    h.Tap("Spin");
    h.Find("Rueda").SetLocalEuler({0, 0, c.angle});
    Wheel(h).multiplier = 0;  // stops at this angle in the next step
    Step(h);
    // Further steps at rest must add no names: the comparison below covers the whole list, so a
    // repeated report would fail it.
    for (int i = 0; i < 10; ++i) Step(h);
    EXPECT_EQ(names, c.reported);
    std::set<int> under;
    for (auto& n : c.reported) under.insert(std::stoi(n));
    EXPECT_EQ(UnderPointer(h), under);
    const int last = std::stoi(c.reported.back());
    EXPECT_EQ(h.Get<EndCanvas>("endCanvas").selected(), last);
    EXPECT_EQ(h.Find("prenda").text(), SlotForfeit(h, last).text);
  }
}

TEST(Ruleta, NamesAndIndexesOutsideTheWheelChangeNothing) {
  Headless h;
  ToGame(h);
  auto& p = h.Get<Prendas>("MainCamera");
  pf::Object& panel = Panel(h);
  panel.SetActive(true);
  panel.SendMessage("WritePrenda", std::string("5"));
  const std::string text = h.Find("prenda").text();
  // Covers no digits, the first number past the last slot, a negative, a trailing space and a
  // number too large for an int. None may replace the 5 chosen above.
  for (const char* bad : {"", "x", "8", "-1", "5 ", "12345678901234567890"})
    panel.SendMessage("WritePrenda", std::string(bad));
  EXPECT_EQ(h.Find("prenda").text(), text);
  EXPECT_EQ(h.Get<EndCanvas>("endCanvas").selected(), 5);
  const std::vector<std::string> slots = p.iString;
  for (int bad : {-1, 8, 1000}) h.Find("MainCamera").SendMessage("RandomItem", bad);
  // The index is valid but arrives as a string where a number is expected, so it must be ignored
  // as well.
  h.Find("MainCamera").SendMessage("RandomItem", std::string("3"));
  EXPECT_EQ(p.iString, slots);
}

TEST(Ruleta, TheTurnGoesRoundTheGroupOneResultEach) {
  Headless h(nullptr, 77);
  for (const char* n : {"Ana", "<b>Lu</b>😀", "WWWWWWWWWWWWWWWW"}) group::Add(h.app(), n);
  const std::vector<group::Player> players = group::Playing(h.app());
  ASSERT_EQ(players.size(), 3u);
  ToGame(h);
  pf::Object &turn = h.Find("Turno"), &name = h.Find("Jugador");
  EXPECT_FALSE(h.Find("Titulo").activeSelf()) << "the turn takes the title's place";
  EXPECT_TRUE(turn.activeSelf());

  // The result card, top to bottom: nothing overlaps and all of it is inside.
  auto top = [](const pf::Object& o) { return o.position().y + o.height() / 2; };
  auto bottom = [](const pf::Object& o) { return o.position().y - o.height() / 2; };
  const pf::Object& card = h.Find("Tarjeta");
  float above = top(card);
  for (const char* part : {"Encabezado", "item", "Jugador", "prenda", "BContinuar"}) {
    const pf::Object& o = h.Find(part);
    EXPECT_LE(top(o), above) << part;
    above = bottom(o);
  }
  EXPECT_GE(above, bottom(card));

  // Seven results: round the table twice and on to the first again. A spin
  // restarted while turning is no result; a stop on the line between two
  // slots (both report) is one.
  for (int round = 0; round < 7; ++round) {
    SCOPED_TRACE(round);
    const group::Player& p = players[round % 3];
    const std::string colour = group::ColorStyle(p.color);
    EXPECT_EQ(turn.text(), "Le toca a " + p.name);
    EXPECT_NE(turn.style().find(colour), std::string::npos) << turn.style();
    h.Tap("Spin");
    if (round == 1) {
      for (int i = 0; i < 20; ++i) Step(h);
      h.Tap("Spin");
    }
    h.CloseAdvert();  // the eighth spin puts one up
    if (round == 2) {
      h.Find("Rueda").SetLocalEuler({0, 0, 157.5f});
      Wheel(h).multiplier = 0;
    }
    ToResult(h);
    for (int i = 0; i < 10; ++i) Step(h);
    EXPECT_TRUE(name.activeInHierarchy());
    EXPECT_EQ(name.text(), p.name);
    EXPECT_NE(name.style().find(colour), std::string::npos) << name.style();
    EXPECT_EQ(turn.text(), "Le toca a " + p.name) << "the next turn shows once the result is closed";
    h.Tap("BContinuar");
  }
  EXPECT_EQ(turn.text(), "Le toca a " + players[1].name);

  // A result left with the back key counts too; a new visit goes on from the
  // player after it.
  h.Tap("Spin");
  ToResult(h);
  EXPECT_EQ(name.text(), players[1].name);
  h.Press(pf::key::Escape);
  EXPECT_EQ(h.scene(), "Menu");
  h.Frame();
  ToGame(h);
  EXPECT_EQ(h.Find("Turno").text(), "Le toca a " + players[2].name);
}

// What a seed gives, whole: the eight slots, six spins (each result, where
// the wheel rests and the slot drawn again), then 20,000 more draws, folded
// into one number (FNV-1a over sprite, text and tint).
namespace {
uint64_t Fingerprint(Headless& h) {
  uint64_t f = 14695981039346656037ull;
  auto mix = [&](const std::string& s) {
    for (unsigned char c : s) f = (f ^ c) * 1099511628211ull;
    f = (f ^ 0xff) * 1099511628211ull;
  };
  auto slot = [&](int k) {
    const Forfeit s = SlotForfeit(h, k);
    mix(s.sprite + "|" + s.text + "|" + std::to_string(s.tint.r) + "," + std::to_string(s.tint.g) + "," +
        std::to_string(s.tint.b) + "," + std::to_string(s.tint.a));
  };
  for (int k = 0; k < 8; ++k) slot(k);
  for (int round = 0; round < 6; ++round) {
    h.Tap("Spin");
    ToResult(h);
    mix(h.Find("prenda").text() + " @ " + std::to_string(Angle(h)));
    h.Tap("BContinuar");
    slot(h.Get<EndCanvas>("endCanvas").selected());
  }
  auto& p = h.Get<Prendas>("MainCamera");
  for (int i = 0; i < 20000; ++i) {
    p.RandomItem(i % 8);
    slot(i % 8);
  }
  return f;
}
}  // namespace

TEST(Ruleta, PicanteDrawsWhatTheWheelHasAlwaysDrawn) {
  // Recorded from the wheel as it was before the levels, for two seeds.
  // Picante is the level with no key, and with any value but 1.
  constexpr uint64_t k12345 = 18446401541741099229ull, k4242 = 10367122907740973667ull;
  struct Case {
    uint64_t seed;
    std::optional<int> level;
    uint64_t fingerprint;
  };
  for (Case c : {Case{12345, {}, k12345}, Case{4242, {}, k4242}, Case{4242, 0, k4242}, Case{12345, 0, k12345},
                 Case{4242, 2, k4242}, Case{4242, -1, k4242}}) {
    SCOPED_TRACE(::testing::Message() << c.seed << " level " << (c.level ? std::to_string(*c.level) : "none"));
    Headless h(nullptr, c.seed);
    if (c.level) h.app().settings().SetInt(group::kLevelKey, *c.level);
    ToGame(h);
    EXPECT_EQ(Fingerprint(h), c.fingerprint);
  }
  Headless tranqui(nullptr, 4242);
  group::SetTranqui(tranqui.app(), true);
  ToGame(tranqui);
  EXPECT_NE(Fingerprint(tranqui), k4242);
}

TEST(Ruleta, WithoutAGroupNothingIsNamedAndTheDrawsAreTheSame) {
  // What a seed gives: the eight slots at the start, then each result and
  // where the wheel rests, over ten spins.
  auto play = [](const std::vector<const char*>& names, bool named) {
    Headless h(nullptr, 4242);
    for (const char* n : names) group::Add(h.app(), n);
    std::vector<std::string> seen;
    ToGame(h);
    EXPECT_EQ(h.Find("Titulo").activeSelf(), !named);
    EXPECT_EQ(h.Find("Turno").activeSelf(), named);
    for (int k = 0; k < 8; ++k) seen.push_back(SlotForfeit(h, k).text);
    for (int round = 0; round < 10; ++round) {
      h.Tap("Spin");
      h.CloseAdvert();
      ToResult(h);
      EXPECT_EQ(h.Find("Jugador").activeInHierarchy(), named);
      seen.push_back(h.Find("prenda").text() + " @ " + std::to_string(Angle(h)));
      h.Tap("BContinuar");
      seen.push_back(SlotForfeit(h, h.Get<EndCanvas>("endCanvas").selected()).text);
    }
    return seen;
  };
  const auto alone = play({}, false);
  EXPECT_EQ(play({"Ana"}, false), alone) << "one name is no group";
  EXPECT_EQ(play({"Ana", "Beto", "Caro"}, true), alone) << "naming the players draws nothing";
}

// ---- The Tranqui level ------------------------------------------------------

namespace {

std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The entries a list's mark file leaves out of Tranqui (marked 0), read from
// the file; each mark's comment must be its entry, so the marks line up.
std::set<std::string> LeftOut(const std::string& list, std::span<const char* const> entries) {
  std::ifstream in(std::string(QP_SOURCE) + "/src/content/ruleta/" + list + ".tranqui.inc");
  EXPECT_TRUE(in) << list;
  std::set<std::string> out;
  std::string line;
  size_t i = 0;
  while (std::getline(in, line)) {
    if (line.rfind("//", 0) == 0) continue;
    const size_t comment = line.find("// ");
    if (i >= entries.size() || comment == std::string::npos || (line[0] != '0' && line[0] != '1')) {
      ADD_FAILURE() << list << ": mark " << i << " " << line;
      break;
    }
    EXPECT_EQ(Trim(line.substr(comment + 3)), Trim(entries[i])) << list << ": mark " << i;
    if (line[0] == '0') out.insert(entries[i]);
    ++i;
  }
  EXPECT_EQ(i, entries.size()) << list;
  return out;
}

// What Tranqui must never show, by the forfeit's icon or text.
struct Unsafe {
  std::set<std::string> sprites, texts;
  bool operator()(const Forfeit& f) const { return sprites.count(f.sprite) || texts.count(f.text); }
};
Unsafe UnsafeOn(Prendas& p) {
  const auto& l = ruleta::Lists();
  Unsafe u;
  // Shots, drinks into a mouth, kisses, undressing, bites, the heavy-drinking
  // calavera and barquito, the ice passed mouth to mouth, and mugs of more
  // than six sips.
  u.sprites = {p.shots, p.boca, p.beso, p.ropa, p.morder, p.calavera, p.barquito, p.hielo,
               p.tragos8, p.tragos10, p.tragos20};
  for (auto [name, entries] : {std::pair{"yo_nunca", l.yoNunca}, {"calavera", l.calavera},
                               {"que_prefieres", l.quePrefieres}, {"ppt", l.PPT}, {"morder", l.morder},
                               {"random_sprite", l.randomSprite}})
    u.texts.merge(LeftOut(name, entries));
  return u;
}

void ToTranquiGame(Headless& h) {
  group::SetTranqui(h.app(), true);
  ToGame(h);
}

}  // namespace

// The same seed on both levels: each slot fill of Tranqui is Picante's own
// draw, or, where Picante's is unsafe, a mild forfeit. So the kinds are drawn
// alike, draw by draw, and only the unsafe ones are replaced, all of them.
TEST(Ruleta, TranquiReplacesEveryUnsafeDrawAndOnlyThose) {
  for (uint64_t seed : {7u, 2025u}) {
    SCOPED_TRACE(seed);
    Headless pic(nullptr, seed), tq(nullptr, seed);
    ToGame(pic);
    ToTranquiGame(tq);
    auto& pp = pic.Get<Prendas>("MainCamera");
    auto& tp = tq.Get<Prendas>("MainCamera");
    const Unsafe unsafe = UnsafeOn(pp);
    const auto& mildList = ruleta::Lists().tranqui;
    const std::set<std::string> mild(mildList.begin(), mildList.end());
    const std::set<std::string> mildIcons = {tp.actuar, tp.piropo, tp.sorbo, tp.reto};
    for (const std::string& icon : mildIcons) EXPECT_FALSE(unsafe.sprites.count(icon)) << icon;

    std::map<std::string, long> replacedBySprite;
    std::vector<std::string> mildShown;
    long same = 0, bad = 0;
    auto compare = [&](int k) {
      const Forfeit p = SlotForfeit(pic, k), t = SlotForfeit(tq, k);
      const bool ok = unsafe(p) ? mild.count(t.text) && mildIcons.count(t.sprite) && !unsafe(t) : t == p;
      if (!ok && bad++ < 5) ADD_FAILURE() << "Picante " << p.sprite << " | " << p.text << "\nTranqui " << t.sprite << " | " << t.text;
      if (!unsafe(p)) return void(++same);
      ++replacedBySprite[p.sprite];
      mildShown.push_back(t.text);
      // The legend holds: green is for everyone, red for the one who chooses.
      EXPECT_EQ(t.text.rfind("Todos", 0) == 0, t.tint == tp.verde) << t.text;
      EXPECT_EQ(t.text.rfind("Elegí", 0) == 0, t.tint == tp.rojo) << t.text;
    };
    for (int k = 0; k < 8; ++k) compare(k);  // as the screen opened
    for (int i = 0; i < 20000; ++i) {
      pp.RandomItem(i % 8);
      tp.RandomItem(i % 8);
      compare(i % 8);
    }
    EXPECT_EQ(bad, 0);
    // Every replaced kind came up, and so did the lists' unsafe entries.
    for (const std::string& s : unsafe.sprites) EXPECT_GT(replacedBySprite[s], 0) << s;
    for (const std::string& s : {pp.yoNunca, pp.quePrefieres, pp.PPT, pp.RandomSprite})
      EXPECT_GT(replacedBySprite[s], 0) << s;
    // About 46% of the fills are unsafe; the rest are Picante's as they are.
    EXPECT_GT(same, 9000);
    EXPECT_GT(mildShown.size(), 8000u);
    // The mild forfeits come as a shuffled deck: none again before all have shown.
    for (size_t from = 0; from + mildList.size() <= mildShown.size(); from += mildList.size()) {
      const std::set<std::string> round(mildShown.begin() + from, mildShown.begin() + from + mildList.size());
      EXPECT_EQ(round.size(), mildList.size()) << "deal from " << from;
    }
    // The spins draw alike too: the wheel rests where Picante's does.
    for (int round = 0; round < 4; ++round) {
      pic.Tap("Spin");
      tq.Tap("Spin");
      ToResult(pic);
      ToResult(tq);
      EXPECT_EQ(Angle(tq), Angle(pic));
      EXPECT_FALSE(unsafe(SlotForfeit(tq, tq.Get<EndCanvas>("endCanvas").selected())));
      EXPECT_FALSE(unsafe.texts.count(tq.Find("prenda").text()));
      pic.Tap("BContinuar");
      tq.Tap("BContinuar");
    }
  }
}

// The menu's switch reaches the wheel: its intro says the level, and the
// wheel then holds nothing unsafe.
TEST(Ruleta, TheIntroShowsTheLevelTheMenuSet) {
  Headless h(nullptr, 99);
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonRuleta");
  h.Frame();
  EXPECT_EQ(h.Find("Nivel").text(), "🌶️ Picante");
  h.Press(pf::key::Escape);
  h.Frame();
  h.Tap("BotonNivel");
  h.Tap("BotonRuleta");
  h.Frame();
  ASSERT_EQ(h.scene(), "Ruleta intro");
  EXPECT_EQ(h.Find("Nivel").text(), "😇 Tranqui");
  h.Tap("ComenzarButton");
  h.Frame();
  h.Frame();
  auto& p = h.Get<Prendas>("MainCamera");
  const Unsafe unsafe = UnsafeOn(p);
  for (int i = 0; i < 3000; ++i) {
    if (i >= 8) p.RandomItem(i % 8);
    ASSERT_FALSE(unsafe(SlotForfeit(h, i % 8))) << SlotForfeit(h, i % 8).text;
  }
}

// The mild list: one literal per line, enough of them, none twice, each as
// long as a result card holds, and none of the replaced kinds in its words.
TEST(Ruleta, TheMildForfeitsAreAListOfTheirOwn) {
  const auto& list = ruleta::Lists().tranqui;
  EXPECT_GE(list.size(), 40u);
  std::ifstream in(std::string(QP_SOURCE) + "/src/content/ruleta/tranqui.inc");
  ASSERT_TRUE(in);
  const std::regex literal(R"re(^"((?:[^"\\]|\\["\\])*)",\s*$)re");
  std::string line;
  size_t literals = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    EXPECT_TRUE(std::regex_match(line, literal)) << line;
    ++literals;
  }
  EXPECT_EQ(literals, list.size());
  std::set<std::string> seen;
  for (const char* e : list) {
    std::string folded = Trim(e);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(seen.insert(folded).second) << "twice: " << e;
    EXPECT_EQ(std::string(e), Trim(e)) << "spaces at an end: " << e;
    size_t chars = 0;
    for (unsigned char c : std::string(e)) chars += (c & 0xC0) != 0x80;
    EXPECT_GE(chars, 20u) << e;
    EXPECT_LE(chars, 90u) << e;
    for (const char* word : {"shot", "beso", "besá", "chap", "muerd", "mordé", "en la boca", "prenda", "sacate", "fondo"})
      EXPECT_EQ(folded.find(word), std::string::npos) << word << ": " << e;
  }
}
