// La noche: the night's count per player, what a result's chips take back,
// the water card's threshold and its 20 minutes, a night that ages out, and
// the stored form with hostile and failing stores.
#include <gtest/gtest.h>

#include "group/night.h"
#include "group/tab.h"
#include "headless/headless.h"
#include "test_app.h"

using group::Drink;
using group::Game;
using group::Saved;
using headless::Headless;

namespace {

// Names must be on the group's list before anything is counted, since Count drops the sips of a
// name it does not find there.
void Group(pf::App& app, std::initializer_list<const char*> names) {
  for (const char* n : names) group::Add(app, n);
}

// The pointer is into the list LoadNight hands out, so look it up anew after a Count, Uncount or
// Relaunch instead of keeping it across one. Null means the night has no tally under that name.
const group::Tally* TallyOf(pf::App& app, const std::string& name) {
  for (const group::Tally& t : group::LoadNight(app).night.players)
    if (t.name == name) return &t;
  return nullptr;
}

// A player without a tally reads as 0, so this also works on a night that has been emptied or has
// aged out.
int SipsOf(pf::App& app, const std::string& name) {
  const group::Tally* t = TallyOf(app, name);
  return t ? t->sips : 0;
}

}  // namespace

TEST(Night, CountsNamedPlayersOnlyAndTakesBackNeverBelowZero) {
  Headless h;
  // No list: nothing counts, and La noche does not show.
  EXPECT_TRUE(group::Count(h.app(), Game::Papa, {{"Sofi", 1}}).empty());
  EXPECT_FALSE(group::NightShown(h.app()));
  EXPECT_EQ(group::LoadNight(h.app()).night.started, 0);

  Group(h.app(), {"Sofi", "Juan", "Caro"});
  // Only Sofi and Juan come back, in the order passed in, which puts Juan at index 1.
  const auto counted =
      group::Count(h.app(), Game::Concentrados, {{"Sofi", 5}, {"Juan", 5}, {"Nadie", 5}, {"Caro", 0}});
  ASSERT_EQ(counted.size(), 2u);  // a name not on the list, and no sips, are left out
  EXPECT_EQ(counted[1].name, "Juan");
  group::Count(h.app(), Game::Ruleta, {{"Sofi", 2}});
  EXPECT_TRUE(group::NightShown(h.app()));
  // The first count that lands stamps the start. The one above, made with no list, left it at 0.
  EXPECT_EQ(group::LoadNight(h.app()).night.started, h.device.clock);
  const group::Tally* sofi = TallyOf(h.app(), "Sofi");
  ASSERT_TRUE(sofi);
  EXPECT_EQ(sofi->sips, 7);
  // One slot per game, indexed by the Game value, adding up to the total: 5 from Concentrados and
  // 2 from Ruleta make 7.
  EXPECT_EQ(sofi->byGame, (std::array<int, group::kGames>{0, 5, 2, 0}));

  // "No tomó" takes back what that game gave, never more.
  group::Uncount(h.app(), Game::Ruleta, {"Sofi", 9});
  // Nine were asked back but Ruleta gave only 2, so 7 drops to 5 and the Concentrados sips stay.
  EXPECT_EQ(SipsOf(h.app(), "Sofi"), 5);
  EXPECT_EQ(TallyOf(h.app(), "Sofi")->byGame[static_cast<int>(Game::Ruleta)], 0);
  // Juan's 5 all came from Concentrados. Papa gave him none, so there is nothing to take back.
  group::Uncount(h.app(), Game::Papa, {"Juan", 1});
  EXPECT_EQ(SipsOf(h.app(), "Juan"), 5);
  EXPECT_EQ(group::Sips(group::LoadNight(h.app()).night), 10);

  // Nueva noche: nothing left, and the menu's entry goes.
  EXPECT_EQ(group::NewNight(h.app()), Saved::Kept);
  EXPECT_FALSE(group::NightShown(h.app()));
  // The relaunch shows that the emptied night was stored, not just cleared in memory.
  h.Relaunch();
  EXPECT_EQ(group::Sips(group::LoadNight(h.app()).night), 0);
}

TEST(Night, SurvivesALaunchAndStartsAfreshAfterTwelveHours) {
  // One time on each side of the limit: 42,840 s keeps the night, 43,560 s drops it.
  for (const double later : {11.9 * 3600, 12.1 * 3600}) {
    Headless h;
    Group(h.app(), {"Sofi", "Juan"});
    group::Count(h.app(), Game::QueSoy, {{"Sofi", 4}});
    h.device.clock += later;
    h.Relaunch();
    const bool fresh = later > group::kNightLength;
    // Read before the new count, so loading alone must already leave out an aged night.
    EXPECT_EQ(SipsOf(h.app(), "Sofi"), fresh ? 0 : 4) << later;
    group::Count(h.app(), Game::Papa, {{"Juan", 1}});
    // Juan's sip joins a night still running, whose start stays put, or opens a new one stamped
    // with the present clock.
    EXPECT_EQ(group::LoadNight(h.app()).night.started, fresh ? h.device.clock : h.device.clock - later);
  }
}

TEST(Night, WaterCardAfterEightSipsAtMostOncePerTwentyMinutes) {
  Headless h;
  Group(h.app(), {"Sofi", "Juan"});
  group::Count(h.app(), Game::Concentrados, {{"Sofi", 8}});
  EXPECT_FALSE(group::WaterDue(h.app())) << "8 sips: not yet";
  group::Count(h.app(), Game::Papa, {{"Sofi", 1}});
  // Asking has an effect: a call that names a player also marks the card as shown, so the answer
  // is kept here and the next call gives none.
  auto due = group::WaterDue(h.app());
  ASSERT_TRUE(due);
  EXPECT_EQ(due->name, "Sofi");
  EXPECT_FALSE(group::WaterDue(h.app())) << "shown: not again at once";

  h.device.clock += 19 * 60;
  group::Count(h.app(), Game::Papa, {{"Sofi", 1}});
  EXPECT_FALSE(group::WaterDue(h.app())) << "within 20 minutes";
  // 19 minutes and 60 seconds make exactly 20, so the limit itself already counts as due.
  h.device.clock += 60;
  EXPECT_TRUE(group::WaterDue(h.app())) << "20 minutes later, still not drunk";

  // Water resets the count since the last glass, and is kept.
  EXPECT_EQ(group::DrankWater(h.app(), "Sofi"), Saved::Kept);
  // An hour is well past the 20 minutes, so only the count since the last glass can hold the card
  // back.
  h.device.clock += 3600;
  EXPECT_FALSE(group::WaterDue(h.app()));
  h.Relaunch();
  EXPECT_EQ(TallyOf(h.app(), "Sofi")->water, 1);
  // Water leaves the night's total alone: 8 + 1 + 1.
  EXPECT_EQ(TallyOf(h.app(), "Sofi")->sips, 10);
  EXPECT_EQ(TallyOf(h.app(), "Sofi")->sinceWater, 0);
  group::Count(h.app(), Game::Ruleta, {{"Sofi", 9}});
  EXPECT_TRUE(group::WaterDue(h.app()));
}

TEST(Night, StoredFormRoundTripsAndHostileValuesAreNeverWrittenOver) {
  group::Night n;
  n.started = 1798761600;
  // In order: colour, sips, glasses of water, sips since water, a time, then sips per game, where
  // 2 + 5 + 5 gives the 12.
  n.players.push_back({"Sofía 🍺", 3, 12, 1, 4, 1798762000, {2, 5, 5, 0}});
  n.players.push_back({"Juan", 0, 0, 2, 0, 0, {0, 0, 0, 0}});
  const std::string stored = group::Serialize(n);
  EXPECT_EQ(group::ParseNight(stored), n);
  // An empty text is a night not yet begun, not a damaged one.
  EXPECT_EQ(group::ParseNight(""), group::Night{});

  // Good by itself, so repeating it is refused for the duplicate alone. The five cases without a
  // note have sips beyond a 32-bit int, three and then five game counts instead of four, an empty
  // name and an empty start.
  const std::string line = "3\t12\t1\t4\t1798762000\t2,5,5,0\tSofi\n";
  for (const std::string& hostile : {
           std::string("2\n1798761600\n"),                        // a newer build's
           std::string("1\n1798761600"),                          // cut short
           std::string("1\n-5\n"),                                // a start before 1970
           std::string("1\n1798761600\n") + "3\t12\t1\t4\t1798762000\t2,5,5,1\tSofi\n",  // games do not add up
           std::string("1\n1798761600\n") + "3\t12\t1\t13\t1798762000\t2,5,5,0\tSofi\n", // more since water than in all
           std::string("1\n1798761600\n") + "12\t12\t1\t4\t1798762000\t2,5,5,0\tSofi\n", // no such colour
           std::string("1\n1798761600\n") + line + line,          // the same player twice
           std::string("1\n1798761600\n") + "3\t12\t1\t4\t1798762000\t2,5,5,0\t Sofi\n", // not a clean name
           std::string("1\n1798761600\n") + "3\t99999999999999\t1\t4\t0\t2,5,5,0\tSofi\n",
           std::string("1\n1798761600\n") + "3\t12\t1\t4\t0\t2,5,5\tSofi\n",
           std::string("1\n1798761600\n") + "3\t12\t1\t4\t0\t2,5,5,0,0\tSofi\n",
           std::string("1\n1798761600\n") + "3\t12\t1\t4\t0\t2,5,5,0\t\n",
           std::string("1\n\n"),
       }) {
    EXPECT_FALSE(group::ParseNight(hostile)) << hostile;
    pf::MemorySettings store;
    // Set before the app is made, so the app meets the bad value on its first load.
    store.values[group::kNightKey] = hostile;
    Headless h(&store);
    Group(h.app(), {"Sofi", "Juan"});
    EXPECT_FALSE(group::NightShown(h.app()));
    EXPECT_EQ(group::Count(h.app(), Game::Papa, {{"Sofi", 1}}).size(), 1u) << "tonight counts in memory";
    EXPECT_TRUE(group::LoadNight(h.app()).unsaved);
    EXPECT_EQ(store.values[group::kNightKey], hostile) << "left as it was";
  }
}

TEST(Night, StoresThatFailKeepTheCountForThisRun) {
  pf::MemorySettings store;
  Headless h(&store);
  Group(h.app(), {"Sofi", "Juan"});
  // Set after the list is filled, so the failure falls on the night's write.
  store.failWrites = true;
  group::Saved saved = Saved::Kept;
  group::Count(h.app(), Game::Ruleta, {{"Juan", 3}}, &saved);
  EXPECT_EQ(saved, Saved::OnlyThisRun);
  EXPECT_EQ(SipsOf(h.app(), "Juan"), 3);
  EXPECT_TRUE(group::LoadNight(h.app()).unsaved);

  pf::MemorySettings unreadable;
  unreadable.failReads = true;
  Headless u(&unreadable);
  EXPECT_TRUE(group::LoadNight(u.app()).locked);
  // Only reads were set to fail, yet NewNight stores nothing: a night that could not be read is
  // locked against writing.
  EXPECT_EQ(group::NewNight(u.app()), Saved::OnlyThisRun);
  EXPECT_EQ(unreadable.values.count(group::kNightKey), 0u);
}

namespace {

void BuildResult(pf::Scene& s) {
  pf::Object& root = pf::ui::Panel(s, "Resultado", nullptr, {0, 0, 360, 720});
  group::BuildTab(s, &root, {12, 400, 336, 140}, {20, 560, 320, 112});
}

}  // namespace

TEST(NightTab, ChipsTakeADrinkBackAndGiveItAgainAndTheCardOffersWater) {
  TestApp t({{"Resultado", BuildResult}});
  t.app->Frame(0.02);
  pf::App& app = *t.app;
  Group(app, {"Sofi", "Juan", "Caro"});
  auto& tab = *app.scene().Find("Noche")->Get<group::Tab>();

  // Show does the counting itself and gives each counted player a chip in order. Sofi's 5 sips are
  // still under the water threshold, so no card.
  tab.Show(Game::Concentrados, {{"Sofi", 5}, {"Caro", 5}});
  EXPECT_TRUE(tab.strip->activeSelf());
  EXPECT_TRUE(tab.chips[1].button->activeSelf());
  EXPECT_FALSE(tab.chips[2].button->activeSelf());
  EXPECT_EQ(tab.chips[1].button->text(), "Caro +5\nNo tomó");
  EXPECT_FALSE(tab.card->activeSelf());

  // The chip is a toggle: the first tap takes back the 5 sips this result gave, the second counts
  // them again.
  EXPECT_TRUE(app.Click(tab.chips[1].button->id()));
  EXPECT_EQ(SipsOf(app, "Caro"), 0);
  EXPECT_EQ(tab.chips[1].button->text(), "Caro\nSí tomó");
  EXPECT_TRUE(app.Click(tab.chips[1].button->id()));
  EXPECT_EQ(SipsOf(app, "Caro"), 5);

  tab.Show(Game::Concentrados, {{"Sofi", 5}});  // the next result: Sofi is at 10
  ASSERT_TRUE(tab.card->activeSelf());
  EXPECT_EQ(tab.cardText->text(), "Sofi, ¿un vaso de agua?");
  EXPECT_TRUE(app.Click(app.scene().Find("TomeAgua")->id()));
  EXPECT_FALSE(tab.card->activeSelf());
  EXPECT_EQ(TallyOf(app, "Sofi")->water, 1);
  EXPECT_EQ(TallyOf(app, "Sofi")->sinceWater, 0);

  tab.Hide();
  EXPECT_FALSE(tab.strip->activeSelf());
  // Nadie is not on the list, so the count comes back empty and the strip stays hidden.
  tab.Show(Game::Papa, {{"Nadie", 1}});
  EXPECT_FALSE(tab.strip->activeSelf()) << "nothing counted: no chips";
}
