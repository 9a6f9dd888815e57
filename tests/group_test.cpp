// The players' list: its rules, its order and colours, and its stored form
// with hostile names and stores that fail.
#include <gtest/gtest.h>

#include "group/players.h"
#include "headless/headless.h"

using group::Refusal;
using group::Saved;
using headless::Headless;

namespace {

// Reads the list back through group::Load on each call, so the checks compare what the module
// holds now, in seating order.
std::vector<std::string> NamesIn(Headless& h) {
  std::vector<std::string> out;
  for (auto& p : group::Load(h.app()).players) out.push_back(p.name);
  return out;
}

}  // namespace

// The rows run in order against one list, and an accepted name stays in it for the rows below:
// "ñoño" is Taken only because "Ñoño" went in just before. The length is bounded after trimming: "
// Mariano Andrés  " is typed with 19 characters, but its 14 trimmed ones fit the 16.
TEST(Players, NamesAreTrimmedBoundedAndUniqueIgnoringCaseAndAccents) {
  Headless h;
  ASSERT_EQ(group::Add(h.app(), "  Sofía "), Refusal::None);
  struct Case {
    const char* typed;
    Refusal expected;
  } cases[] = {
      {"", Refusal::Empty},
      {"    ", Refusal::Empty},
      {"\xC2\xA0 \t", Refusal::Empty},
      {"sofia", Refusal::Taken},
      {"SOFÍA", Refusal::Taken},
      {" Sofìa", Refusal::Taken},
      {"Sofi", Refusal::None},
      {"Ñoño", Refusal::None},
      {"ñoño", Refusal::Taken},
      {"Nono", Refusal::None},  // ñ is a letter of its own
      {"1234567890123456", Refusal::None},
      {"12345678901234567", Refusal::TooLong},
      {"ÁÉÍÓÚáéíóúÑñÜü😀🍺", Refusal::None},  // 16 characters, many more bytes
      {"   Mariano Andrés  ", Refusal::None},
  };
  for (const Case& c : cases) EXPECT_EQ(group::Add(h.app(), c.typed), c.expected) << c.typed;
  // Seven names: "Sofía" from before the table and the six rows that expect None, trimmed but
  // otherwise spelled as typed. A refused row leaves no trace here.
  EXPECT_EQ(NamesIn(h), (std::vector<std::string>{"Sofía", "Sofi", "Ñoño", "Nono", "1234567890123456",
                                                  "ÁÉÍÓÚáéíóúÑñÜü😀🍺", "Mariano Andrés"}));
  // The size is read again on each pass, and i only makes the names differ. The ASSERT also ends
  // the loop: if Add refused, the size would stop growing and the loop would not finish.
  for (int i = 0; static_cast<int>(NamesIn(h).size()) < group::kMaxPlayers; ++i)
    ASSERT_EQ(group::Add(h.app(), "Jugador " + std::to_string(i)), Refusal::None);
  EXPECT_EQ(group::Add(h.app(), "Uno más"), Refusal::Full);
  // The list is full and the name is a repeat, so both refusals would fit; Taken has to win over
  // Full.
  EXPECT_EQ(group::Add(h.app(), "sofi"), Refusal::Taken);  // the reason that helps most
}

// Seats are zero-based indexes, and colours are handed out from 0 as players join: Ana 0, Beto 1,
// Caro 2, Dani 3.
TEST(Players, OrderAndColoursAreThePlayersOwn) {
  Headless h;
  for (const char* n : {"Ana", "Beto", "Caro", "Dani"}) group::Add(h.app(), n);
  EXPECT_TRUE(group::Playing(h.app()).size() == 4);
  group::MoveUp(h.app(), 3);  // Dani sits before Caro
  group::MoveUp(h.app(), 0);  // the first stays first
  group::MoveUp(h.app(), 9);  // no such seat
  EXPECT_EQ(NamesIn(h), (std::vector<std::string>{"Ana", "Beto", "Dani", "Caro"}));
  group::Remove(h.app(), 1);  // Beto leaves: everyone keeps their colour, his is free again
  group::Add(h.app(), "Eli");
  std::vector<std::pair<std::string, int>> got;
  for (auto& p : group::Load(h.app()).players) got.push_back({p.name, p.color});
  // The colour travels with the player, not the seat: Dani now sits second and still has 3. Eli,
  // added last, gets 1, the colour Beto freed, rather than the unused 4.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"Ana", 0}, {"Dani", 3}, {"Caro", 2}, {"Eli", 1}}));
  // The colour index counts from 0 and the style name from 1, hence 3 gives "pc4".
  EXPECT_EQ(group::ColorStyle(3), "pc4");
  // One name is not a group: the games play as without a list.
  group::Remove(h.app(), 0);
  // Index 0 is removed again and again because the rest move up after each removal; three of the
  // four leave and one stays.
  group::Remove(h.app(), 0);
  group::Remove(h.app(), 0);
  EXPECT_EQ(NamesIn(h).size(), 1u);
  // Load still returns the one name, while Playing returns nobody, so the two must not be used
  // interchangeably.
  EXPECT_TRUE(group::Playing(h.app()).empty());
}

TEST(Players, AnyTypedTextRoundTripsThroughTheStoreAndNothingElseIsTouched) {
  pf::MemorySettings store;
  store.values["Personalizados"] = "una#";
  // Names that could upset markup, quoting, the "#" that separates the other stored key, or a
  // count of bytes. "Ana\\n" is a backslash and an n, not a line break.
  const std::vector<std::string> hostile = {"<b>Lu</b>", "\"Quotes\" 'y'", "#hashtag#", "Ana\\n", "😀‍🔥 Flor",
                                            "&amp; José", "🇦🇷"};
  std::map<std::string, std::string> others;
  {
    Headless h(&store);
    h.Frame();  // the splash counts the launch
    // Taken after the first frame, as the launch count would otherwise show up as a difference
    // made by the players' list.
    others = store.values;
    for (const auto& n : hostile) ASSERT_EQ(group::Add(h.app(), n), Refusal::None) << n;
    // A tab divides colour from name in the stored form, so one left inside a name would break its
    // line.
    group::Add(h.app(), "Tab\there");  // a pasted tab is a space
    auto after = store.values;
    // Drops the list's own key from a copy; whatever remains must equal the earlier snapshot,
    // "Personalizados" included.
    after.erase("Jugadores");
    EXPECT_EQ(after, others);
  }
  // The first run ended with its scope, so these names can have come only from the store.
  Headless again(&store);
  std::vector<std::string> expected = hostile;
  expected.push_back("Tab here");
  EXPECT_EQ(NamesIn(again), expected);
}

// The stored form is a version line "1", then colour, tab, name and line break for each player. A
// text that breaks one of its rules counts as unreadable: the run goes on with a list in memory
// and the stored text stays byte for byte.
TEST(Players, AStoreThatFailsKeepsTheListForTheNightAndIsNeverWrittenOver) {
  struct Case {
    const char* what;
    std::string stored;
    bool failReads, failWrites;
  } cases[] = {
      {"full store", group::Serialize({{"Ana", 0}, {"Beto", 1}}), false, true},
      {"unreadable store", group::Serialize({{"Ana", 0}, {"Beto", 1}}), true, false},
      {"a newer build's list", "2\n0\tAna\n1\tBeto\n", false, false},
      {"cut short", "1\n0\tAna\n1\tBe", false, false},
      {"two of the same", "1\n0\tAna\n1\tana\n", false, false},
      {"a colour twice", "1\n0\tAna\n0\tBeto\n", false, false},
      {"a colour out of range", "1\n12\tAna\n", false, false},
      {"a name not trimmed", "1\n0\t Ana\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::MemorySettings store;
    store.values["Jugadores"] = c.stored;
    Headless h(&store);
    // The failures are switched on after Headless is built, so its construction still meets a
    // working store.
    store.failReads = c.failReads;
    store.failWrites = c.failWrites;
    // Starts at the opposite of the expected value, so the check below fails if Add leaves it
    // unset. Being accepted and being saved are separate answers: here the name is accepted and
    // not saved.
    Saved saved = Saved::Kept;
    EXPECT_EQ(group::Add(h.app(), "Caro", &saved), Refusal::None);
    EXPECT_EQ(saved, Saved::OnlyThisRun);
    ASSERT_FALSE(NamesIn(h).empty());
    EXPECT_EQ(NamesIn(h).back(), "Caro");  // the night goes on with it
    EXPECT_EQ(group::Add(h.app(), "Dani"), Refusal::None);
    // The last index is Dani, just added. Remove must report the failed save too, and not only
    // Add.
    EXPECT_EQ(group::Remove(h.app(), static_cast<int>(NamesIn(h).size()) - 1), Saved::OnlyThisRun);
    if (!c.failWrites) {  // (a full store keeps nothing new)
      // Looks into the map directly, which works even while reads through the store are made to
      // fail.
      EXPECT_EQ(store.values["Jugadores"], c.stored);
    }
  }
}

TEST(PlayersScreen, TypedFromTheMenuInTheOrderTheySitAndCountedThere) {
  pf::MemorySettings store;
  Headless h(&store);
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  EXPECT_EQ(h.Find("BotonJugadores").text(), "Jugadores");
  h.Tap("BotonJugadores");
  h.Frame();
  ASSERT_EQ(h.scene(), "Jugadores");
  h.Frame();
  // Texts of the name labels in scene order, leaving out hidden ones, so unused rows do not count.
  auto rows = [&] {
    std::vector<std::string> out;
    for (auto& o : h.app().scene().objects())
      if (o->name() == "Nombre" && o->activeInHierarchy()) out.push_back(o->text());
    return out;
  };
  // The rows' buttons share a name, so this counts those whose parent is active and clicks the one
  // at `row`, from 0. The counter moves only after the first two conditions hold, so hidden rows
  // are skipped.
  auto tapRow = [&](const char* button, int row) {
    int seen = 0;
    for (auto& o : h.app().scene().objects())
      if (o->name() == button && o->parent()->activeSelf() && seen++ == row) {
        h.app().Click(o->id());
        return;
      }
    FAIL() << "no " << button << " on row " << row;
  };
  EXPECT_TRUE(h.Find("Vacia").activeInHierarchy());
  // Three go in; "sofi" is a repeat and "  " is blank. The notice checked below belongs to the
  // last attempt, the blank one.
  for (const char* n : {"Sofi", "Juan", "<i>Lu</i>", "sofi", "  "}) {
    h.Type("inputfield", n);
    h.Tap("BAgregar");
  }
  EXPECT_EQ(rows(), (std::vector<std::string>{"Sofi", "Juan", "<i>Lu</i>"}));
  EXPECT_NE(h.Find("Aviso").text().find("espacios"), std::string::npos);
  h.Type("inputfield", "SOFÍ");
  h.Tap("BAgregar");
  // "SOFÍ" matches ignoring case and accent, and the notice quotes the spelling already in the
  // list.
  EXPECT_EQ(h.Find("Aviso").text(), "Sofi ya está en la lista.");
  EXPECT_EQ(h.Find("inputfield").text(), "SOFÍ");  // kept, to fix it
  EXPECT_FALSE(h.Find("Vacia").activeInHierarchy());

  tapRow("Subir", 2);  // Lu sits before Juan
  h.Frame();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Sofi", "<i>Lu</i>", "Juan"}));
  tapRow("Sacar", 0);
  h.Frame();
  EXPECT_EQ(rows(), (std::vector<std::string>{"<i>Lu</i>", "Juan"}));
  // Sofi had colour 0, Juan 1 and Lu 2. After the move and the removal the lines follow the seats,
  // while the colours stay with their owners.
  EXPECT_EQ(store.GetString("Jugadores"), "1\n2\t<i>Lu</i>\n1\tJuan\n");

  h.Press(pf::key::Escape);
  h.Frame();
  ASSERT_EQ(h.scene(), "Menu");
  h.Frame();
  EXPECT_EQ(h.Find("BotonJugadores").text(), "Jugadores · 2");
}
