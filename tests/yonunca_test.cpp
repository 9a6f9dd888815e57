// Yo nunca: categories, the deck and its passes, the interstitial cadence,
// and the players' own statements with their stored form.
#include <gtest/gtest.h>

#include <set>

#include "group/level.h"
#include "headless/headless.h"
#include "yonunca/yonunca.h"

using headless::Headless;
using yonunca::YNShared;

namespace {

// Returned by reference to the app's own state, so a test can write through it as well as read;
// OnlyOwn relies on that.
YNShared& Shared(Headless& h) { return h.app().state<YNShared>(); }

// With `switchLevel`, the menu's level switch is tapped on the way.
void ToIntro(Headless& h, bool switchLevel = false) {
  // A failed ASSERT in a helper returns from the helper alone, so the calling test carries on and
  // its own checks fail after it.
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  if (switchLevel) h.Tap("BotonNivel");
  h.Tap("BotonYoNunca");
  h.Frame();
  ASSERT_EQ(h.scene(), "Yo nunca intro");
  // A second frame on the new screen, as in StartGame, before anything on it is looked at.
  h.Frame();
  // Taps on the way may have vibrated. The list starts empty here so that tests can compare it
  // whole with what their own taps should give.
  h.device.vibrations.clear();
}

// Needs the intro on screen. On return one statement is already dealt, so a loop over the deck
// reads the text before its first tap on NextButton.
void StartGame(Headless& h) {
  h.Tap("ComenzarSelected");
  h.Frame();
  ASSERT_EQ(h.scene(), "Yo nunca");
  h.Frame();  // screen start deals the first statement
}

std::string Shown(Headless& h) { return h.Find("text").text(); }

// Counts over the whole log, which no test here clears, so the checks compare running totals: 2
// after one visit, then 3 in the next.
int Interstitials(Headless& h) {
  return static_cast<int>(std::count(h.ads.log.begin(), h.ads.log.end(), "interstitial.show"));
}

// Turns the four built-in categories off and swaps the own statements in memory alone; the store
// keeps what it had. Call it before StartGame, which opens the game on this choice. The list comes
// by value, so passing the shared list itself is fine.
void OnlyOwn(Headless& h, std::vector<std::string> own) {
  auto& s = Shared(h);
  s.barderos = s.sexuales = s.alcoholicos = s.tranquilos = false;
  s.Personalizados = std::move(own);
}

}  // namespace

TEST(YoNunca, EachPassShowsEveryStatementOnceThenStartsAgain) {
  Headless h;
  ToIntro(h);
  OnlyOwn(h, {"a", "b", "c", "d", "e", " con espacios  "});
  StartGame(h);
  for (int pass = 0; pass < 3; ++pass) {
    // A multiset, so that a statement dealt twice in a pass fails as surely as one left out.
    std::multiset<std::string> seen;
    for (int i = 0; i < 6; ++i) {
      // The very first statement was dealt by StartGame. Three passes of six are 18 statements
      // read with 17 taps.
      if (pass || i) h.Tap("NextButton");
      seen.insert(Shown(h));
    }
    EXPECT_EQ(seen, (std::multiset<std::string>{"a", "b", "c", "d", "e", " con espacios  "})) << "pass " << pass;
  }
}

TEST(YoNunca, FullDeckHasEveryChosenStatementOnceEvenOnASecondVisit) {
  Headless h;
  ToIntro(h);
  StartGame(h);
  h.Press(pf::key::Escape);
  // Read straight after the key, with no Frame between, unlike the checks that follow a Tap.
  ASSERT_EQ(h.scene(), "Yo nunca intro");
  h.Frame();
  h.Tap("Sexuales");  // off
  StartGame(h);
  auto& game = h.Get<yonunca::YNController>("YNController");
  // Three categories with Sexuales off: 93 + 59 + 97 = 249. A deck that had kept the first visit's
  // statements would be larger.
  EXPECT_EQ(game.GeneralList.size(), 93u + 59 + 97);
  // The shared list must come out of two visits at its own size: building a deck may not add to
  // the list it is built from.
  EXPECT_EQ(Shared(h).Barderos.size(), 93u);
  std::set<std::string> seen{Shown(h)};
  // Starts at 1 because the first statement is already in the set: 249 statements take 248 taps.
  for (size_t i = 1; i < game.GeneralList.size(); ++i) {
    h.Tap("NextButton");
    seen.insert(Shown(h));
  }
  // Sets fold equal texts on both sides, so this proves that each text was shown; the size check
  // above is what covers the count.
  std::set<std::string> all(game.GeneralList.begin(), game.GeneralList.end());
  EXPECT_EQ(seen, all);
}

TEST(YoNunca, SmallAndEmptyDecks) {
  Headless h;
  ToIntro(h);
  OnlyOwn(h, {"sola"});
  StartGame(h);
  for (int i = 0; i < 3; ++i) {
    // With one statement, each tap has nothing else to deal and the same text must stay up.
    EXPECT_EQ(Shown(h), "sola");
    h.Tap("NextButton");
  }
  h.Tap("BackButton");
  h.Frame();
  OnlyOwn(h, {});
  StartGame(h);
  // Whatever text the screen holds with nothing to deal; the taps below must leave it alone.
  const std::string before = Shown(h);
  for (int i = 0; i < 19; ++i) h.Tap("NextButton");  // the empty deck still counts
  EXPECT_EQ(Shown(h), before);
  // The deal at screen start and 19 taps make 20, the deal that brings an advert.
  EXPECT_EQ(Interstitials(h), 1);
}

TEST(YoNunca, InterstitialEveryTwentiethDealCountingTheFirst) {
  Headless h;
  // Adverts load at once, so the count of deals alone decides when one is shown.
  h.ads.loadSeconds = 0;
  ToIntro(h);
  StartGame(h);
  h.Frame();
  for (int press = 1; press <= 39; ++press) {
    h.Tap("NextButton");
    // Press n is deal n + 1, since the screen start made the first: press 19 is deal 20 and press
    // 39 is deal 40.
    EXPECT_EQ(Interstitials(h), press >= 39 ? 2 : press >= 19 ? 1 : 0) << "press " << press;
    // Called after each press, whether or not an advert came up, so that none is still open when
    // the next falls due.
    h.ads.CloseInterstitial();
  }
  h.Tap("BackButton");  // a new visit counts from zero
  h.Frame();
  StartGame(h);
  for (int press = 1; press <= 18; ++press) h.Tap("NextButton");
  // The start and 18 presses are 19 deals in this visit, one short; the 2 are those of the first
  // visit.
  EXPECT_EQ(Interstitials(h), 2);
  h.Tap("NextButton");
  EXPECT_EQ(Interstitials(h), 3);
}

TEST(YoNunca, FlagsAndTicksSurviveTheRunAndResetOnANewOne) {
  pf::MemorySettings store;
  // The store is the test's own and outlives the relaunch below, so whatever the game had saved
  // would be found again.
  Headless h(&store);
  ToIntro(h);
  for (const char* t : {"TickBarderos", "TickSexuales", "TickAlcoholicos", "TickTranquilos"})
    EXPECT_TRUE(h.Find(t).activeSelf()) << t;
  h.Tap("Barderos");
  EXPECT_TRUE(h.device.vibrations.empty());  // Barderos never vibrates
  h.Tap("Tranquilos");
  h.Tap("Sexuales");
  h.Tap("Sexuales");  // twice: back on
  // One 25 for Tranquilos and two for Sexuales, off and on; the tap on Barderos added none.
  EXPECT_EQ(h.device.vibrations, (std::vector<int>{25, 25, 25}));
  EXPECT_FALSE(h.Find("TickBarderos").activeSelf());
  h.Press(pf::key::Escape);
  ASSERT_EQ(h.scene(), "Menu");
  h.Tap("BotonYoNunca");
  h.Frame();
  h.Frame();
  // The ticks of the reopened intro must follow the flags held in memory since the first visit.
  EXPECT_FALSE(h.Find("TickBarderos").activeSelf());
  EXPECT_TRUE(h.Find("TickSexuales").activeSelf());
  EXPECT_FALSE(h.Find("TickTranquilos").activeSelf());
  h.Relaunch();
  ToIntro(h);
  // The same store is behind the new run, yet all is on again: the choice of categories lasts only
  // as long as the run.
  EXPECT_TRUE(h.Find("TickBarderos").activeSelf());
  EXPECT_TRUE(Shared(h).barderos && Shared(h).tranquilos);
}

TEST(YoNunca, StoredFormLoadsAsWritten) {
  // Each "#" ends a statement, so "A##B#" holds an empty one in the middle, and what follows the
  // last "#" is dropped: "resto" is not loaded.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"A#B#", {"A", "B"}},
      {"A##B#", {"A", "", "B"}},
      {"A#B#resto", {"A", "B"}},
      {"sin numeral", {}},
      {"#", {""}},
      {" dos  espacios #\"comillas\"#<b>negrita</b>#😀#", {" dos  espacios ", "\"comillas\"", "<b>negrita</b>", "😀"}},
  };
  for (auto& [stored, expected] : cases) {
    pf::MemorySettings store;
    store.values["Personalizados"] = stored;
    Headless h(&store);
    // No screen has been played yet: the list must be there as soon as the app is launched.
    EXPECT_EQ(Shared(h).Personalizados, expected) << stored;
  }
  // Thousands of statements and bytes that are not text load without trouble.
  std::string big;
  // The added byte runs from 0x80 to 0xBF, a UTF-8 continuation byte with no lead byte before it,
  // so each statement is malformed text. Statement 70 gets 0x86.
  for (int i = 0; i < 5000; ++i) big += "frase " + std::to_string(i) + std::string(1, char(0x80 + i % 64)) + "#";
  pf::MemorySettings store;
  store.values["Personalizados"] = big;
  Headless h(&store);
  EXPECT_EQ(Shared(h).Personalizados.size(), 5000u);
}

TEST(YoNunca, AddListAndDeleteKeepTheStoreAndTheListEqual) {
  pf::MemorySettings store;
  Headless h(&store);
  ToIntro(h);
  h.Tap("CreateYN");
  h.Frame();
  h.Tap("BAdd");  // empty input: nothing, no vibration
  EXPECT_TRUE(h.device.vibrations.empty());
  // The first and third texts are equal on purpose: the deletion below has to tell two copies
  // apart by their place.
  for (const char* s : {"Canté \"Despacito\" en un velorio", "<script>alert(1)</script>", "Canté \"Despacito\" en un velorio"}) {
    h.Type("inputfield", s);
    h.Tap("BAdd");
  }
  EXPECT_EQ(h.device.vibrations, (std::vector<int>{50, 50, 50}));
  EXPECT_EQ(h.Find("inputfield").text(), "");
  EXPECT_EQ(store.GetString("Personalizados"),
            "Canté \"Despacito\" en un velorio#<script>alert(1)</script>#Canté \"Despacito\" en un velorio#");

  h.Tap("BShowList");
  h.Frame();
  ASSERT_EQ(h.scene(), "ShowYN");
  h.Frame();
  // Reads the list as the player sees it, skipping inactive rows. The "1: " in front belongs to
  // the row's text only; the store has no numbers.
  auto rows = [&] {
    std::vector<std::string> out;
    for (auto& o : h.app().scene().objects())
      if (o->name() == "YNText" && o->activeInHierarchy()) out.push_back(o->text());
    return out;
  };
  EXPECT_EQ(rows(), (std::vector<std::string>{"1: Canté \"Despacito\" en un velorio", "2: <script>alert(1)</script>",
                                              "3: Canté \"Despacito\" en un velorio"}));
  // Delete row 1: the other copy of the same text stays, renumbered.
  for (auto& o : h.app().scene().objects())
    if (o->name() == "DeleteItem" && o->activeInHierarchy()) {
      // Every row's button has the same name, so the click goes by id. The first active one
      // belongs to row 1, and the break keeps it to a single deletion.
      h.app().Click(o->id());
      break;
    }
  h.Frame();
  h.Frame();
  // Deleting by text would have taken both copies and left one row.
  EXPECT_EQ(rows(), (std::vector<std::string>{"1: <script>alert(1)</script>", "2: Canté \"Despacito\" en un velorio"}));
  EXPECT_EQ(store.GetString("Personalizados"), "<script>alert(1)</script>#Canté \"Despacito\" en un velorio#");

  // The next deck has them, without restarting.
  h.Tap("BackButton");
  h.Frame();
  h.Tap("BackButton");
  h.Frame();
  // With the built-in categories off, the deck can be compared with the own list alone. The list
  // is passed back to itself as a copy.
  OnlyOwn(h, Shared(h).Personalizados);
  StartGame(h);
  // Compared in order too: GeneralList keeps the order of the list even after a statement has been
  // dealt from it.
  EXPECT_EQ(h.Get<yonunca::YNController>("YNController").GeneralList, Shared(h).Personalizados);
}

TEST(YoNunca, DeletingTheOnlyStatementEmptiesTheStore) {
  pf::MemorySettings store;
  store.values["Personalizados"] = "única#";
  Headless h(&store);
  ToIntro(h);
  h.Tap("CreateYN");
  h.Frame();
  h.Tap("BShowList");
  h.Frame();
  h.Frame();
  h.Tap("DeleteItem");
  h.Frame();
  h.Frame();
  // The closing "#" has to go with its statement, since a store left at "#" would load as one
  // empty statement.
  EXPECT_EQ(store.GetString("Personalizados"), "");
  EXPECT_TRUE(Shared(h).Personalizados.empty());
  EXPECT_TRUE(h.Find("Vacia").activeInHierarchy());
}

TEST(YoNunca, HashIsKeptOutAndAFailedSaveLosesNothing) {
  pf::MemorySettings store;
  Headless h(&store);
  ToIntro(h);
  h.Tap("CreateYN");
  h.Frame();
  h.Type("inputfield", "Usé #hashtags en #Instagram");
  // A "#" kept in the text would split the statement in two at the next launch, as it is the mark
  // that ends one in the store.
  EXPECT_EQ(h.Find("inputfield").text(), "Usé hashtags en Instagram");
  EXPECT_TRUE(h.Find("Aviso").activeSelf());
  h.Tap("BAdd");
  EXPECT_EQ(Shared(h).Personalizados, std::vector<std::string>{"Usé hashtags en Instagram"});

  store.failWrites = true;
  h.Type("inputfield", "Esta no entra");
  h.Tap("BAdd");
  // Memory must not run ahead of the store: a statement that could not be saved is not added to
  // the list either, so no deck would hold it.
  EXPECT_EQ(Shared(h).Personalizados, std::vector<std::string>{"Usé hashtags en Instagram"});
  EXPECT_EQ(store.GetString("Personalizados"), "Usé hashtags en Instagram#");
  EXPECT_EQ(h.Find("inputfield").text(), "Esta no entra");  // kept for another try
  EXPECT_NE(h.Find("Aviso").text().find("No se pudo guardar"), std::string::npos);

  h.Type("inputfield", std::string(300, 'x'));
  // The letter takes one byte, so size() is also the number of characters left of the 300.
  EXPECT_EQ(h.Find("inputfield").text().size(), 120u);
}

TEST(YoNunca, AStatementOfOnlySpacesIsTheEmptyInputAndSaysWhy) {
  pf::MemorySettings store;
  store.values["Personalizados"] = "  #";  // stored by an older build: read as it is
  Headless h(&store);
  ToIntro(h);
  ASSERT_EQ(Shared(h).Personalizados, std::vector<std::string>{"  "});
  h.Tap("CreateYN");
  h.Frame();
  for (const char* blank : {" ", "     ", "\t \t", " \xC2\xA0 "}) {  // spaces, tabs, a no-break space
    SCOPED_TRACE(testing::PrintToString(blank));
    // Hidden before each try, so that the notice checked below was raised by this blank and not
    // left by the one before.
    h.Find("Aviso").SetActive(false);
    h.Type("inputfield", blank);
    h.Tap("BAdd");
    EXPECT_TRUE(h.device.vibrations.empty());
    EXPECT_EQ(store.GetString("Personalizados"), "  #");
    EXPECT_EQ(Shared(h).Personalizados.size(), 1u);
    EXPECT_TRUE(h.Find("Aviso").activeSelf());
    EXPECT_NE(h.Find("Aviso").text().find("espacios"), std::string::npos) << h.Find("Aviso").text();
  }
  // Spaces around words are the player's own: kept exactly as typed.
  h.Type("inputfield", "  Bailé en la mesa ");
  h.Tap("BAdd");
  EXPECT_EQ(store.GetString("Personalizados"), "  #  Bailé en la mesa #");
  // The only vibration of the whole test: the four blanks gave none.
  EXPECT_EQ(h.device.vibrations, std::vector<int>{50});
}

// ---- The night's level ----------------------------------------------------------

namespace {

// What Tranqui deals: the statements marked for it in Barderos, Alcohólicos and
// Tranquilos, none of Sexuales, and the players' own.
std::multiset<std::string> TranquiDeck(const std::vector<std::string>& own) {
  std::multiset<std::string> deck(own.begin(), own.end());
  auto add = [&](const std::vector<std::string>& list, std::span<const bool> marks) {
    // List and marks are parallel, statement i with mark i, so the marks must be at least as long
    // as the list.
    for (size_t i = 0; i < list.size(); ++i)
      if (marks[i]) deck.insert(list[i]);
  };
  add(yonunca::BarderosContent(), yonunca::BarderosTranqui());
  add(yonunca::AlcoholicosContent(), yonunca::AlcoholicosTranqui());
  add(yonunca::TranquilosContent(), yonunca::TranquilosTranqui());
  return deck;
}

}  // namespace

TEST(YoNunca, TranquiDealsOnlyItsMarkedStatementsAndTheOwnPassAfterPass) {
  const std::vector<std::string> own = {"Canté en un velorio", "Le mentí a mi abuela"};
  pf::MemorySettings store;
  // Goes in through the store in its saved form, so the own statements reach the deck by the same
  // load as a player's would.
  store.values["Personalizados"] = yonunca::JoinCustom(own);
  Headless h(&store);
  ToIntro(h, /*switchLevel=*/true);
  ASSERT_TRUE(group::Tranqui(h.app()));
  StartGame(h);
  const auto deck = TranquiDeck(own);
  ASSERT_LT(deck.size(), 93u + 59 + 97 + own.size()) << "Tranqui leaves some out";
  using Marked = std::pair<const std::vector<std::string>*, std::span<const bool>>;
  const Marked marked[] = {{&yonunca::BarderosContent(), yonunca::BarderosTranqui()},
                           {&yonunca::SexualesContent(), yonunca::SexualesTranqui()},
                           {&yonunca::AlcoholicosContent(), yonunca::AlcoholicosTranqui()}};
  std::set<std::string> unsafe;  // left out, and not also the text of a statement dealt
  for (auto [list, marks] : marked)
    for (size_t i = 0; i < list->size(); ++i)
      if (!marks[i] && !deck.count((*list)[i])) unsafe.insert((*list)[i]);
  // Sexuales has 242 statements and can give no more than that, so a larger set proves that other
  // categories leave some out too.
  ASSERT_GT(unsafe.size(), 242u);
  for (int pass = 0; pass < 3; ++pass) {
    std::multiset<std::string> seen;
    for (size_t i = 0; i < deck.size(); ++i) {
      if (pass || i) h.Tap("NextButton");
      // Names the very statement that slipped in, which the comparison of whole passes below would
      // bury among the rest.
      EXPECT_FALSE(unsafe.count(Shown(h))) << Shown(h);
      seen.insert(Shown(h));
    }
    EXPECT_EQ(seen, deck) << "pass " << pass;
  }
}

TEST(YoNunca, TranquiLocksSexualesSaysWhyAndPicanteGetsThePlayersChoiceBack) {
  // Run with both choices, because the lock must hide the player's choice without overwriting it,
  // whichever it was.
  for (bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "Sexuales chosen" : "Sexuales turned off");
    Headless h;
    ToIntro(h);
    EXPECT_EQ(h.Find("Nivel").text(), "🌶️ Picante");
    if (!chosen) h.Tap("Sexuales");
    h.Press(pf::key::Escape);
    h.Tap("BotonNivel");  // to Tranqui
    h.Tap("BotonYoNunca");
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.Find("Nivel").text(), "😇 Tranqui");
    EXPECT_FALSE(h.Find("TickSexuales").activeSelf());
    EXPECT_EQ(h.Get<yonunca::YNSelectOption>("YNSelectOption").sexualesIcon->sprite(), "emoji:🔒");
    EXPECT_NE(h.Find("Sexuales").text().find("Apagada en Tranqui"), std::string::npos) << h.Find("Sexuales").text();
    EXPECT_NE(h.Find("Sexuales").label().find("apagada en Tranqui"), std::string::npos);
    EXPECT_FALSE(h.Find("Aviso").activeSelf());
    h.device.vibrations.clear();
    for (int tap = 0; tap < 2; ++tap) {
      h.Tap("Sexuales");
      EXPECT_FALSE(h.Find("TickSexuales").activeSelf()) << "tap " << tap;
      // The tick is off while the flag keeps the player's choice. When that is true the deck below
      // must still have nothing from Sexuales, so the flag alone does not decide.
      EXPECT_EQ(Shared(h).sexuales, chosen) << "tap " << tap;
    }
    EXPECT_TRUE(h.device.vibrations.empty());
    EXPECT_TRUE(h.Find("Aviso").activeSelf());
    EXPECT_FALSE(h.Find("Bajada").activeSelf()) << "the line why, in its place";
    EXPECT_NE(h.Find("Aviso").text().find("Tranqui"), std::string::npos);
    EXPECT_NE(h.Find("Aviso").text().find("Picante"), std::string::npos);
    h.Tap("Barderos");  // the others still turn off and on
    EXPECT_FALSE(h.Find("TickBarderos").activeSelf());
    // Back on, or the deck checked below would lack the Barderos statements.
    h.Tap("Barderos");
    StartGame(h);
    const auto& deck = h.Get<yonunca::YNController>("YNController").GeneralList;
    // Compared without regard to order; this run has no own statements, hence the empty list.
    EXPECT_EQ(std::multiset(deck.begin(), deck.end()), TranquiDeck({}));

    h.Tap("BackButton");
    h.Frame();
    h.Press(pf::key::Escape);
    ASSERT_EQ(h.scene(), "Menu");
    h.Tap("BotonNivel");  // back to Picante
    h.Tap("BotonYoNunca");
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.Find("TickSexuales").activeSelf(), chosen);
    EXPECT_EQ(h.Get<yonunca::YNSelectOption>("YNSelectOption").sexualesIcon->sprite(), "emoji:🔥");
    EXPECT_EQ(h.Find("Sexuales").text(), "Sexuales");
    h.Tap("Sexuales");  // toggles again
    EXPECT_EQ(Shared(h).sexuales, !chosen);
    // Undoes the toggle just checked, so the deck is built on the original choice: 249 + 242 = 491
    // statements with Sexuales, 249 without.
    h.Tap("Sexuales");
    StartGame(h);
    EXPECT_EQ(h.Get<yonunca::YNController>("YNController").GeneralList.size(), 93u + 59 + 97 + (chosen ? 242 : 0));
  }
}

// Picante is the game as it always was: with the level switched to Tranqui and
// back, the same screens, deck and deals for the same seed as with no level
// ever stored, and the deck is the four lists whole, in their order.
TEST(YoNunca, PicanteIsTheGameOfAStoreWithoutALevel) {
  struct Run {
    std::string intro, game;
    std::vector<std::string> deck, deals;
    int next = 0;  // the generator's next draw after the run
  };
  // Writes out every object with its name, "+" or "-" for active, text, label and style, so that
  // comparing two strings compares two whole screens.
  auto screen = [](Headless& h) {
    std::string out;
    for (auto& o : h.app().scene().objects())
      out += o->name() + (o->activeInHierarchy() ? "+" : "-") + o->text() + "|" + o->label() + "|" + o->style() + ";";
    return out;
  };
  auto play = [&](bool switched, uint64_t seed) {
    pf::MemorySettings store;
    Headless h(&store, seed);
    EXPECT_TRUE(h.RunUntilScene("Menu"));
    if (switched) {
      h.Tap("BotonNivel");
      h.Tap("BotonNivel");
      // Two taps end on Picante again but leave the level stored, which is the one difference
      // between the two runs.
      EXPECT_EQ(store.values.count(group::kLevelKey), 1u);
    }
    EXPECT_FALSE(group::Tranqui(h.app()));
    h.Tap("BotonYoNunca");
    h.Frame();
    h.Frame();
    Run r;
    r.intro = screen(h);
    StartGame(h);
    r.game = screen(h);
    r.deck = h.Get<yonunca::YNController>("YNController").GeneralList;
    // The four lists add up to 491 statements, so 600 deals reach well into the second pass.
    for (int i = 0; i < 600; ++i) {  // past the end of the first pass
      r.deals.push_back(Shown(h));
      h.Tap("NextButton");
    }
    // One draw more or less anywhere in the run would shift this number, even if the deals had
    // come out the same.
    r.next = h.app().random().Range(0, 1 << 30);
    return r;
  };
  std::vector<std::string> lists;
  for (auto* list : {&yonunca::BarderosContent(), &yonunca::SexualesContent(), &yonunca::AlcoholicosContent(),
                     &yonunca::TranquilosContent()})
    lists.insert(lists.end(), list->begin(), list->end());
  for (uint64_t seed : {1, 7}) {
    SCOPED_TRACE(seed);
    const Run never = play(false, seed), switched = play(true, seed);
    EXPECT_EQ(never.deck, lists);
    // The form screen() gives an active object named Nivel. It also shows that the dumps compared
    // next do hold the screen's contents.
    EXPECT_NE(never.intro.find("Nivel+🌶️ Picante"), std::string::npos);
    EXPECT_EQ(switched.intro, never.intro);
    EXPECT_EQ(switched.game, never.game);
    EXPECT_EQ(switched.deck, never.deck);
    EXPECT_EQ(switched.deals, never.deals);
    EXPECT_EQ(switched.next, never.next);
  }
}
