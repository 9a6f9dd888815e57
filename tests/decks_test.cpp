// The group's own cards: Que soy decks and Ruleta wheels, their rules, their
// stored form with hostile values and failing stores, and the payload of a
// shared link, Yo nunca statements included.
#include <gtest/gtest.h>

#include <cmath>

#include "group/decks.h"
#include "group/share.h"
#include "headless/headless.h"

using group::Broken;
using group::Kind;
using group::List;
using group::Problem;
using group::Saved;
using headless::Headless;

namespace {

// n different items: "Palabra 1", "Palabra 2" ...
std::vector<std::string> Items(int n, const std::string& stem = "Palabra ") {
  // Numbers start at 1, so a shorter run is the beginning of a longer one: Items(200) equals the
  // first 200 of Items(250). The number also keeps items different when case and accents are
  // ignored.
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

// The count is of pieces, not bytes: 39 times "ñ" is 39 characters but 78 bytes, which lets the
// tests tell a limit in characters from one in bytes.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// A payload written by hand, as the format says, with the count given apart.
std::string Payload(const std::string& kind, const std::string& name, const std::vector<std::string>& items,
                    int count = -1) {
  // A negative count means the true number of items. Any other value is written as given, so a
  // test can announce 11 words and send ten. Nothing is checked or escaped here, which is what
  // lets faulty payloads be built.
  const int n = count < 0 ? static_cast<int>(items.size()) : count;
  std::string out = "QP1\n" + kind + "\n" + name + "\n" + std::to_string(n) + "\n";
  for (const auto& item : items) out += item + "\n";
  return out;
}

// Gives a reference into what LoadLists returns, so that object has to outlive the call.
const std::vector<List>& Decks(Headless& h) { return group::LoadLists(h.app(), Kind::Deck).lists; }

}  // namespace

// The rows build on one another: each is added to the list its kind has gathered so far, so "doña
// florinda" is a repeat only because the first row was accepted. Moving rows changes what they
// expect.
TEST(Decks, ItemsAreTrimmedBoundedAndUniqueIgnoringCaseAndAccents) {
  struct Case {
    Kind kind;
    std::string typed;
    Problem expected;
  } cases[] = {
      {Kind::Deck, "  Doña Florinda ", Problem::None},
      {Kind::Deck, "doña florinda", Problem::Repeated},
      {Kind::Deck, "DOÑA FLORÍNDA", Problem::Repeated},
      {Kind::Deck, "Dona Florinda", Problem::None},  // ñ is a letter of its own
      {Kind::Deck, "dona florinda", Problem::Repeated},
      {Kind::Deck, "\xC2\xA0 \t", Problem::Empty},
      {Kind::Deck, Repeat("a", 40), Problem::None},
      {Kind::Deck, Repeat("b", 41), Problem::TooLong},
      {Kind::Deck, Repeat("ñ", 39) + "🍺", Problem::None},  // 40 characters, many more bytes
      {Kind::Deck, "El <Chavo>", Problem::BadChar},
      {Kind::Deck, "Quico \xED\xA0\x80", Problem::BadChar},  // a lone surrogate half from the page
      {Kind::Deck, "#1 del ranking", Problem::None},
      {Kind::Wheel, Repeat("c", 120), Problem::None},
      {Kind::Wheel, Repeat("d", 121), Problem::TooLong},
      {Kind::Statements, "Tomé # veces", Problem::BadChar},  // '#' ends a stored statement
  };
  std::vector<std::string> deck, wheel, statements;
  for (const Case& c : cases) {
    auto& items = c.kind == Kind::Deck ? deck : c.kind == Kind::Wheel ? wheel : statements;
    EXPECT_EQ(group::AddTo(c.kind, items, c.typed), c.expected) << c.typed;
  }
  // Accepted items are kept trimmed and in the order typed, and a refused one leaves nothing
  // behind. The item of 39 "ñ" and a beer takes 82 bytes, yet it fits because the limit of 40
  // counts characters.
  EXPECT_EQ(deck, (std::vector<std::string>{"Doña Florinda", "Dona Florinda", Repeat("a", 40),
                                            Repeat("ñ", 39) + "🍺", "#1 del ranking"}));

  // 300 is the most a deck holds, so any new word is refused as Full. A word already there is
  // still reported as Repeated, which means the search for repeats comes before the check for
  // room.
  std::vector<std::string> full = Items(300);
  EXPECT_EQ(group::AddTo(Kind::Deck, full, "Una más"), Problem::Full);
  EXPECT_EQ(group::AddTo(Kind::Deck, full, "palabra 7"), Problem::Repeated);  // the reason that helps most
  std::vector<std::string> texts = Items(24, "Prenda ");
  EXPECT_EQ(group::AddTo(Kind::Wheel, texts, "Otra"), Problem::Full);
}

TEST(Decks, APasteSaysWhichLinesWereLeftOutAndWhy) {
  // With 297 words there is room for exactly three more, so the same paste meets every reason in
  // turn.
  std::vector<std::string> items = Items(297);
  const std::string pasted = "  Jirafales \r\n\n   \nPALABRA 3\n" + Repeat("x", 41) +
                             "\nQuico\njirafales\nDon Ramón\nGodínez\nÑoño";
  // Traced line by line: "Jirafales" is trimmed and makes 298, the blank lines are neither added
  // nor refused, "PALABRA 3" repeats an old word, the 41 letters are too long, "Quico" makes 299,
  // "jirafales" repeats a line of this same paste, and "Don Ramón" makes 300. The last two lines
  // find the deck full.
  const group::Pasted p = group::AddLines(Kind::Deck, items, pasted);
  EXPECT_EQ(p.added, 3);
  ASSERT_EQ(p.refused.size(), 5u);
  const std::pair<std::string, Problem> expected[] = {{"PALABRA 3", Problem::Repeated},
                                                      {Repeat("x", 41), Problem::TooLong},
                                                      {"jirafales", Problem::Repeated},
                                                      {"Godínez", Problem::Full},
                                                      {"Ñoño", Problem::Full}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(p.refused[i].line, expected[i].first);
    EXPECT_EQ(p.refused[i].why, expected[i].second);
  }
  EXPECT_EQ(std::vector<std::string>(items.end() - 3, items.end()),
            (std::vector<std::string>{"Jirafales", "Quico", "Don Ramón"}));
}

TEST(Decks, ListsAreBoundedInItemsAndInNumber) {
  Headless h;
  // Ten words are the least a deck may have. Each refusal here must also store nothing, since the
  // count of twenty decks further down would otherwise be reached too soon.
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, "Nueve", Items(9)), Problem::TooFew);
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, " ", Items(10)), Problem::Empty);
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, Repeat("n", 25), Items(10)), Problem::TooLong);
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, "Con repetidas", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "A"}),
            Problem::Repeated);
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, "Larga", Items(301)), Problem::Full);
  // Both limits at once: a name of 24 characters and 300 words are still accepted.
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, Repeat("n", 24), Items(300)), Problem::None);
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, "  Profes ", Items(10)), Problem::None);
  // Names follow the same comparison as items: they are trimmed when stored, and case and accents
  // don't make a new one, so "PRÓFES" clashes with "Profes".
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, "PRÓFES", Items(10)), Problem::Taken);
  // Two decks exist already and i runs from 2 to 19, adding 18, which makes twenty. The next one
  // is refused as Full although its name and words are valid.
  for (int i = 2; i < 20; ++i) ASSERT_EQ(group::Create(h.app(), Kind::Deck, "Mazo " + std::to_string(i), Items(10)), Problem::None);
  EXPECT_EQ(group::Create(h.app(), Kind::Deck, "Mazo 20", Items(10)), Problem::Full);
  EXPECT_EQ(Decks(h).size(), 20u);
  // Lists keep the order in which they were created, and the stored name has lost its spaces.
  EXPECT_EQ(Decks(h)[1].name, "Profes");

  EXPECT_EQ(group::Create(h.app(), Kind::Wheel, "Una sola", Items(1)), Problem::TooFew);
  EXPECT_EQ(group::Create(h.app(), Kind::Wheel, "Muchas", Items(25)), Problem::Full);
  EXPECT_EQ(group::Create(h.app(), Kind::Wheel, "Profes", {"Tomá", Repeat("z", 121)}), Problem::TooLong);
  EXPECT_EQ(group::Create(h.app(), Kind::Wheel, "Profes", {"Tomá", Repeat("z", 120)}), Problem::None);  // not a deck's
  EXPECT_EQ(group::Create(h.app(), Kind::Wheel, "Veinticuatro", Items(24)), Problem::None);
  // "Profes" and "Veinticuatro" plus these eight make ten wheels, the most there may be. The
  // twenty decks don't count towards them, as each kind has its own limit.
  for (int i = 2; i < 10; ++i)
    ASSERT_EQ(group::Create(h.app(), Kind::Wheel, "Ruleta " + std::to_string(i), Items(2)), Problem::None);
  EXPECT_EQ(group::Create(h.app(), Kind::Wheel, "Ruleta 10", Items(2)), Problem::Full);
  EXPECT_EQ(group::LoadLists(h.app(), Kind::Wheel).lists.size(), 10u);
}

TEST(Decks, EditsKeepEveryRule) {
  Headless h;
  // The indexes below rest on this order: deck 0 has ten words, the least allowed, and deck 1 has
  // eleven, so just one word can be taken from it.
  ASSERT_EQ(group::Create(h.app(), Kind::Deck, "Profes", Items(10)), Problem::None);
  ASSERT_EQ(group::Create(h.app(), Kind::Deck, "Famosos", Items(11)), Problem::None);
  EXPECT_EQ(group::Rename(h.app(), Kind::Deck, 0, "famosos"), Problem::Taken);
  EXPECT_EQ(group::Rename(h.app(), Kind::Deck, 0, " PROFES "), Problem::None);  // its own name, written otherwise
  EXPECT_EQ(group::Rename(h.app(), Kind::Deck, 1, ""), Problem::Empty);
  EXPECT_EQ(group::Rename(h.app(), Kind::Deck, 2, "Nuevo"), Problem::Missing);
  EXPECT_EQ(group::RemoveItem(h.app(), Kind::Deck, 0, 0), Problem::TooFew);  // ten is the least
  // Items count from 0, so 11 is the first index past the end of eleven words.
  EXPECT_EQ(group::RemoveItem(h.app(), Kind::Deck, 1, 11), Problem::Missing);
  // Takes out "Palabra 1" and leaves ten. That is why "Palabra 1" can be added again two lines
  // below while "palabra 2" is still a repeat.
  EXPECT_EQ(group::RemoveItem(h.app(), Kind::Deck, 1, 0), Problem::None);
  EXPECT_EQ(group::AddItem(h.app(), Kind::Deck, 1, "palabra 2"), Problem::Repeated);
  EXPECT_EQ(group::AddItem(h.app(), Kind::Deck, 1, " Palabra 1 "), Problem::None);  // back, at the end
  // "uno" repeats the "Uno" added by the first line of the same paste, so two of the three lines
  // go in.
  EXPECT_EQ(group::PasteItems(h.app(), Kind::Deck, 1, "Uno\nDos\nuno").added, 2);
  EXPECT_EQ(group::Delete(h.app(), Kind::Deck, 5), Problem::Missing);
  EXPECT_EQ(group::Delete(h.app(), Kind::Deck, 0), Problem::None);

  // A second app over the same store shows what was really saved, not what the first one holds in
  // memory. Deleting deck 0 has moved "Famosos" to index 0.
  Headless again(&h.store());
  ASSERT_EQ(Decks(again).size(), 1u);
  std::vector<std::string> expected = Items(11);
  expected.erase(expected.begin());
  expected.insert(expected.end(), {"Palabra 1", "Uno", "Dos"});
  EXPECT_EQ(Decks(again)[0], (List{"Famosos", expected}));
}

TEST(Decks, AReceivedListTakesTheNextFreeNameWithinTheLength) {
  // Names of 24 characters, the most there is.
  const std::string long24 = "Profes del colegio nacio";
  const std::string accents = "Canciones de Ñandú y Már";  // more bytes than characters
  const std::string spaced = "Profes de la secu y otro";  // its 20th character is a space
  // The names alone matter to FreeName, so the lists can be empty.
  std::vector<List> lists = {{"Previa", {}}, {"previa (2)", {}}, {long24, {}}, {accents, {}}, {spaced, {}}};
  EXPECT_EQ(group::FreeName(lists, "Otra"), "Otra");
  // "previa (2)" is taken too, whatever its case, so the number goes on to 3. The new name keeps
  // the spelling it arrived with.
  EXPECT_EQ(group::FreeName(lists, "PREVIA"), "PREVIA (3)");
  // The suffix " (2)" takes 4 of the 24 characters, so the name is cut to its first 20 before the
  // number is added.
  EXPECT_EQ(group::FreeName(lists, long24), "Profes del colegio n (2)");
  // The cut counts characters: the 20 kept here are 22 bytes. A cut at 20 bytes would lose the end
  // of the name.
  EXPECT_EQ(group::FreeName(lists, accents), "Canciones de Ñandú y (2)");
  EXPECT_EQ(group::FreeName(lists, spaced), "Profes de la secu y (2)");  // no two spaces before the number
  // Takes the numbers 2 to 9, so the next is 10. The suffix is now 5 characters, leaving 19, and
  // the 19th is a space that gets trimmed: the result has 23 characters.
  for (int n = 2; n < 10; ++n) lists.push_back({"Profes del colegio n (" + std::to_string(n) + ")", {}});
  EXPECT_EQ(group::FreeName(lists, long24), "Profes del colegio (10)");

  Headless h;
  const List received{"Previa", Items(3, "Prenda ")};
  // Saving the same list again is not refused as Taken: each copy gets the next free name, and its
  // items are left as they came.
  ASSERT_EQ(group::SaveReceived(h.app(), Kind::Wheel, received), Problem::None);
  ASSERT_EQ(group::SaveReceived(h.app(), Kind::Wheel, received), Problem::None);
  ASSERT_EQ(group::SaveReceived(h.app(), Kind::Wheel, received), Problem::None);
  const auto& wheels = group::LoadLists(h.app(), Kind::Wheel).lists;
  ASSERT_EQ(wheels.size(), 3u);
  EXPECT_EQ(wheels[1], (List{"Previa (2)", received.items}));
  EXPECT_EQ(wheels[2].name, "Previa (3)");
}

TEST(Decks, AnyTypedTextRoundTripsThroughTheStoreAndNothingElseIsTouched) {
  pf::MemorySettings store;
  // Values under keys that belong to other features. They are compared at the end, so a write that
  // strays outside the two keys of the group's lists would show.
  store.values["Personalizados"] = "una#";
  store.values["Jugadores"] = "1\n0\tAna\n";
  // Exactly ten items, the least a deck takes. They hold what could upset the stored form: text
  // that looks like an escape, a line equal to the version number, real tabs and carriage returns,
  // quotes and emoji of several code points.
  const std::vector<std::string> hostile = {"\"Comillas\" 'y'", "#hashtag#", "Ana\\n", "&amp; José", "🇦🇷",
                                            "😀‍🔥 Flor", "1", "\\t", "Tab\there", "Cr\rLf"};
  {
    // The inner block ends this app before the next one starts, so the lists have to come back
    // from the store.
    Headless h(&store);
    ASSERT_EQ(group::Create(h.app(), Kind::Deck, "1", hostile), Problem::None);  // looks like the version line
    // The name is a tab, a space, a backslash and an n. Trimming takes the first two, and the rest
    // must come back as two characters, not as a line break.
    ASSERT_EQ(group::Create(h.app(), Kind::Wheel, "\t \\n", {"&lt;b&gt;", "Tomá\ttodo"}), Problem::None);
  }
  EXPECT_EQ(store.values["Personalizados"], "una#");
  EXPECT_EQ(store.values["Jugadores"], "1\n0\tAna\n");
  Headless again(&store);
  std::vector<std::string> expected = hostile;
  // Item 7 is a backslash and a t and stays as typed; only item 8, with a real tab, and item 9,
  // with a real carriage return, are changed.
  expected[8] = "Tab here";  // a pasted tab or line break is a space
  expected[9] = "Cr Lf";
  EXPECT_EQ(Decks(again), (std::vector<List>{{"1", expected}}));
  EXPECT_EQ(group::LoadLists(again.app(), Kind::Wheel).lists,
            (std::vector<List>{{"\\n", {"&lt;b&gt;", "Tomá todo"}}}));
}

TEST(Decks, AStoreThatFailsKeepsTheListsForTheNightAndIsNeverWrittenOver) {
  // The stored form that the rows below damage: a line with the version "1", then for each list a
  // line with its name and one line per item, which begins with a tab.
  const std::string deck = group::SerializeLists({{"Profes", Items(10)}});
  std::string manyDecks = "1\n";
  // substr(2) drops the "1" and line break that begin each serialized text, so the 21 decks follow
  // a single version line and their number is the only fault.
  for (int i = 0; i < 21; ++i) manyDecks += group::SerializeLists({{"Mazo " + std::to_string(i), Items(10)}}).substr(2);
  // Each row makes one thing go wrong. Apart from the store that refuses writes, the expected
  // result is the same: the stored text is not taken in, not even in part, and is not replaced.
  struct Case {
    const char* what;
    Kind kind;
    std::string stored;
    bool failReads, failWrites;
  } cases[] = {
      {"full store", Kind::Deck, deck, false, true},
      {"unreadable store", Kind::Deck, deck, true, false},
      {"unreadable wheels", Kind::Wheel, deck, true, false},
      {"a newer build's decks", Kind::Deck, "2" + deck.substr(1), false, false},
      {"cut short", Kind::Deck, deck.substr(0, deck.size() - 1), false, false},
      {"a word before any deck", Kind::Deck, "1\n\tQuico\n", false, false},
      {"a deck of nine", Kind::Deck, group::SerializeLists({{"Profes", Items(9)}}), false, false},
      {"a wheel of twenty-five", Kind::Wheel, group::SerializeLists({{"Previa", Items(25)}}), false, false},
      {"a deck's long words on a wheel", Kind::Wheel, group::SerializeLists({{"Previa", {Repeat("x", 121), "b"}}}),
       false, false},
      {"two names alike", Kind::Deck,
       group::SerializeLists({{"Profes", Items(10)}, {"PRÓFES", Items(10)}}), false, false},
      {"a word repeated", Kind::Deck, deck + "\tpalabra 1\n", false, false},
      {"a word not trimmed", Kind::Deck, deck + "\t Quico\n", false, false},
      {"an empty name", Kind::Deck, "1\n" + deck.substr(deck.find('\n', 2)), false, false},
      {"markup", Kind::Deck, deck + "\t<b>\n", false, false},
      {"bytes that are not text", Kind::Deck, deck + "\t\xC3\n", false, false},
      {"twenty-one decks", Kind::Deck, manyDecks, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::MemorySettings store;
    const std::string key = c.kind == Kind::Deck ? group::kDecksKey : group::kWheelsKey;
    store.values[key] = c.stored;
    Headless h(&store);
    // The failures are switched on after the app is built and before Create asks for the lists.
    // The rows with failed reads expect a lock, so the lists must not have been read earlier than
    // this.
    store.failReads = c.failReads;
    store.failWrites = c.failWrites;
    // Starts with the opposite of the expected value, so the check below passes only if Create
    // sets it. Create returns None because the edit itself worked; whether it was stored is told
    // apart, through saved.
    Saved saved = Saved::Kept;
    EXPECT_EQ(group::Create(h.app(), c.kind, "Nuevo", Items(10), &saved), Problem::None);
    EXPECT_EQ(saved, Saved::OnlyThisRun);
    const auto& lists = group::LoadLists(h.app(), c.kind).lists;
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().name, "Nuevo");  // the night goes on with it
    EXPECT_EQ(group::Rename(h.app(), c.kind, static_cast<int>(lists.size()) - 1, "Otro", &saved), Problem::None);
    EXPECT_EQ(saved, Saved::OnlyThisRun);
    // Locked means that the stored text could not be read or was not accepted, and must not be
    // replaced. With a full store the reading went well and only the write failed, so the formula
    // gives false || !true, that is, not locked.
    EXPECT_TRUE(group::LoadLists(h.app(), c.kind).locked == (c.failReads || !c.failWrites));
    store.failReads = false;
    if (!c.failWrites) {  // (a full store keeps nothing new)
      EXPECT_EQ(store.values[key], c.stored);
      // The other kind's key must not appear either: a refused text is not moved or saved
      // elsewhere under it.
      EXPECT_FALSE(store.values.count(c.kind == Kind::Deck ? group::kWheelsKey : group::kDecksKey));
    }
  }
}

TEST(Wheels, EverySlotHasTheSameOdds) {
  // A fixed seed gives the same spins on every run, so the statistical check below does not fail
  // now and then by chance.
  pf::Random random(20240607);
  for (int slots : {2, 7, 24}) {
    const List wheel{"Previa", Items(slots, "Prenda ")};
    // Grows with the wheel so that 20000 landings are expected on each slot, whatever its size.
    // The sizes include 2 and 24, the least and the most a wheel may have.
    const int spins = 20000 * slots;
    std::vector<int> landed(slots);
    for (int i = 0; i < spins; ++i) {
      const int slot = group::Spin(random, wheel);
      // Stops the test before a slot out of range is used as an index into landed.
      ASSERT_TRUE(slot >= 0 && slot < slots);
      ++landed[slot];
    }
    double chi = 0;
    const double expected = static_cast<double>(spins) / slots;
    // The chi-square statistic: the squared distance of each slot from its expected count, divided
    // by that count. Even odds give a sum near df, while a favoured slot makes it grow with the
    // number of spins.
    for (int n : landed) chi += (n - expected) * (n - expected) / expected;
    const int df = slots - 1;
    // The limit is the mean, df, plus four standard deviations, sqrt(2 df) each, plus 4. For 2
    // slots that is about 10.7, and for 24 slots about 54.1.
    EXPECT_LT(chi, df + 4 * std::sqrt(2.0 * df) + 4) << slots << " slots";  // beyond the 99.9% point
  }
}

TEST(Share, PayloadsTravelAndSayWhatTheyBring) {
  const List deck{"Profes del colegio", Items(42)};
  const std::string payload = group::EncodePayload(Kind::Deck, deck);
  // Compares with a payload written by hand, so the format is fixed byte by byte. A round trip
  // alone would still pass if encoder and decoder changed together.
  EXPECT_EQ(payload, Payload("mazo", "Profes del colegio", deck.items));
  const group::Decoded d = group::Decode(payload);
  ASSERT_EQ(d.broken, Broken::None) << d.why;
  EXPECT_EQ(d.kind, Kind::Deck);
  EXPECT_EQ(d.list, deck);
  EXPECT_EQ(group::Describe(d.kind, d.list), "Mazo «Profes del colegio», 42 palabras");

  const List wheel{"Previa", Items(12, "Prenda ")};
  EXPECT_EQ(group::Decode(group::EncodePayload(Kind::Wheel, wheel)).list, wheel);
  EXPECT_EQ(group::Describe(Kind::Wheel, wheel), "Ruleta «Previa», 12 prendas");
  // Statements travel without a name: the name line is there but empty, and Decode refuses one
  // with text.
  const List statements{"", Items(15, "Me dormí en clase ")};
  EXPECT_EQ(group::Decode(group::EncodePayload(Kind::Statements, statements)).list, statements);
  EXPECT_EQ(group::Describe(Kind::Statements, statements), "Yo nunca: 15 frases");
  EXPECT_EQ(group::Describe(Kind::Statements, {"", {"Uno"}}), "Yo nunca: 1 frase");

  // Forty characters of four bytes each, three hundred times, do not fit in a link.
  std::vector<std::string> heavy;
  for (int i = 0; i < 300; ++i) heavy.push_back(std::to_string(1000 + i) + Repeat("🍺", 36));
  // An empty string is how EncodePayload says that a list doesn't fit. Each word here is 4 digits
  // and 36 beers, 148 bytes and a line break, so 300 of them take 44700 bytes, over the limit of
  // 32768.
  EXPECT_EQ(group::EncodePayload(Kind::Deck, {"Pesado", heavy}), "");
}

TEST(Share, OnlyTheStatementsThatCanTravelAreShared) {
  std::vector<std::string> own = {"  Me dormí en un velorio ", "", "   ", "Usé el # de otro", "Dije <3 en voz alta",
                                  "me dormi en un velorio", Repeat("x", 121), Repeat("y", 120), "Tab\tadentro"};
  // Of the nine, only three remain. The blank ones go, as do those with "#" or "<", the one of 121
  // letters, and the sixth, which repeats the first but for its accent. The tab inside the last
  // becomes a space.
  EXPECT_EQ(group::Shareable(own),
            (std::vector<std::string>{"Me dormí en un velorio", Repeat("y", 120), "Tab adentro"}));
  // A link holds at most 200 statements, and the first ones are those that stay.
  EXPECT_EQ(group::Shareable(Items(250, "Frase ")), Items(200, "Frase "));
  // As many long ones as fit in the bytes of a link, in their order.
  std::vector<std::string> heavy;
  // Each has 4 digits and 116 beers: 120 characters, the longest allowed, but 468 bytes. The bytes
  // run out long before the 200 statements do.
  for (int i = 0; i < 150; ++i) heavy.push_back(std::to_string(1000 + i) + Repeat("🍺", 116));
  const auto shared = group::Shareable(heavy);
  EXPECT_EQ(shared, std::vector<std::string>(heavy.begin(), heavy.begin() + shared.size()));
  const std::string payload = group::EncodePayload(Kind::Statements, {"", shared});
  EXPECT_FALSE(payload.empty());
  // One more statement, with its line break, would pass the limit, so Shareable did not stop
  // early. With 69 of them the payload is 69 * 469 + 16 = 32377 bytes, and a further 469 makes
  // 32846, over 32768.
  EXPECT_GT(payload.size() + heavy[0].size() + 1, group::kMaxPayload);
}

TEST(Share, DecodeRefusesWhatThisGameWouldNotWrite) {
  const std::vector<std::string> ten = Items(10);
  const std::string deck = Payload("mazo", "Profes", ten);
  // Swaps only the fourth word and leaves the count at ten, so that whatever Decode reports comes
  // from that word. "Palabra 1" remains in the list, which the rows about repeats need.
  auto deckWith = [&](const std::string& word) {
    std::vector<std::string> items = ten;
    items[3] = word;
    return Payload("mazo", "Profes", items);
  };
  // Exactly the most bytes a payload may have: 300 words of 3 digits and 26 or 27 beers.
  std::vector<std::string> heavy;
  // A word takes 3 digits, its beers at 4 bytes each and a line break: 87 words of 112 bytes and
  // 213 of 108 make 32748. The four header lines add 20, for 32768 in all.
  for (int i = 0; i < 300; ++i) heavy.push_back(std::to_string(100 + i) + Repeat("🍺", i < 87 ? 27 : 26));
  const std::string biggest = Payload("mazo", "Grande", heavy);
  ASSERT_EQ(biggest.size(), group::kMaxPayload);
  // Eleven words sent with a count of ten leave a line over, which is Damaged. The opposite, ten
  // words with a count of eleven, looks like a link that lost its end and is Cut.
  std::vector<std::string> eleven = ten;
  eleven.push_back("Once");
  std::vector<std::string> twiceThenLong = ten;  // a faulty word counts before a repeat
  // The fourth word now repeats the second, and the tenth has 41 letters. The expected answer is
  // Item although the repeat comes earlier, so all words are checked one by one before they are
  // compared.
  twiceThenLong[3] = twiceThenLong[1];
  twiceThenLong[9] = Repeat("p", 41);
  struct Case {
    const char* what;
    // A std::string and not a character pointer, because one row holds a NUL and gives its length,
    // 6. The row with \x7F splits its literal since the "c" after it would be read as another hex
    // digit.
    std::string bytes;
    Broken expected;
  } cases[] = {
      {"the smallest deck", deck, Broken::None},
      {"the largest deck", Payload("mazo", Repeat("n", 24), Items(300)), Broken::None},
      {"the most bytes", biggest, Broken::None},
      {"a word of 40", deckWith(Repeat("p", 40)), Broken::None},
      {"the smallest wheel", Payload("ruleta", "Previa", {"Tomá", "Pasá"}), Broken::None},
      {"the largest wheel", Payload("ruleta", "Previa", {Repeat("t", 120), "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                                        "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w",
                                                        "x"}),
       Broken::None},
      {"one statement", Payload("yonunca", "", {"Me dormí en un velorio"}), Broken::None},
      {"two hundred statements", Payload("yonunca", "", Items(200, "Frase ")), Broken::None},

      {"nothing", "", Broken::Empty},
      {"one byte too many", biggest + "x", Broken::TooBig},
      {"a page", "<!doctype html>\n", Broken::NotOurs},
      {"another format", "QPX\nmazo\n", Broken::NotOurs},
      {"the magic cut", "QP", Broken::Cut},
      {"a later version", "QP2\nmazo\nProfes\n10\n", Broken::Newer},
      {"a kind not known", Payload("trivia", "Profes", ten), Broken::Unknown},
      {"no last line break", deck.substr(0, deck.size() - 1), Broken::Cut},
      {"a word cut", deck.substr(0, deck.size() - 4), Broken::Cut},
      {"no count", "QP1\nmazo\nProfes\n", Broken::Cut},
      {"fewer words than counted", Payload("mazo", "Profes", ten, 11), Broken::Cut},
      {"more words than counted", Payload("mazo", "Profes", eleven, 10), Broken::Damaged},
      {"a count with a zero before", "QP1\nmazo\nProfes\n010\n" + deck.substr(19), Broken::Damaged},
      {"a count in words", "QP1\nmazo\nProfes\ndiez\n", Broken::Damaged},
      {"a word not trimmed", deckWith(" Quico"), Broken::Damaged},
      {"a no-break space after a word", deckWith("Quico\xC2\xA0"), Broken::Damaged},
      {"statements with a name", Payload("yonunca", "Mías", {"Uno"}), Broken::Damaged},
      {"Windows line breaks", "QP1\r\nmazo\r\n", Broken::NotOurs},
      {"a carriage return", deckWith("Qui\rco"), Broken::Control},
      {"a tab", deckWith("Qui\tco"), Broken::Control},
      {"a NUL", deckWith(std::string("Qui\0co", 6)), Broken::Control},
      {"a delete", deckWith("Qui\x7F" "co"), Broken::Control},
      {"markup in a word", deckWith("<script>"), Broken::Markup},
      {"markup in the name", Payload("mazo", "Profes>", ten), Broken::Markup},
      {"a surrogate half", deckWith("Qui\xED\xA0\x80"), Broken::Encoding},
      {"an overlong slash", deckWith("\xC0\xAF"), Broken::Encoding},
      {"an overlong of three bytes", deckWith("\xE0\x80\xAF"), Broken::Encoding},
      {"past U+10FFFF", deckWith("\xF4\x90\x80\x80"), Broken::Encoding},
      {"a stray continuation", deckWith("\x80"), Broken::Encoding},
      {"a character cut", deckWith("Qui\xC3"), Broken::Encoding},
      {"a nameless deck", Payload("mazo", "", ten), Broken::Name},
      {"a name of 25", Payload("mazo", Repeat("n", 25), ten), Broken::Name},
      {"nine words", Payload("mazo", "Profes", Items(9)), Broken::Count},
      {"301 words", Payload("mazo", "Profes", Items(301)), Broken::Count},
      {"a count of seven digits", Payload("mazo", "Profes", ten, 1000000), Broken::Damaged},
      {"one slot", Payload("ruleta", "Previa", {"Tomá"}), Broken::Count},
      {"25 slots", Payload("ruleta", "Previa", Items(25)), Broken::Count},
      {"no statements", Payload("yonunca", "", {}), Broken::Count},
      {"201 statements", Payload("yonunca", "", Items(201)), Broken::Count},
      {"a word of 41", deckWith(Repeat("p", 41)), Broken::Item},
      {"an empty word", deckWith(""), Broken::Item},
      {"a slot of 121", Payload("ruleta", "Previa", {Repeat("t", 121), "b"}), Broken::Item},
      {"a statement with #", Payload("yonunca", "", {"Tomé #3"}), Broken::Item},
      {"a word twice", deckWith("palabra 1"), Broken::Repeated},
      {"a word twice, one too long after", Payload("mazo", "Profes", twiceThenLong), Broken::Item},
      {"accents aside", deckWith("PALABRÁ 1"), Broken::Repeated},
      {"a slot twice", Payload("ruleta", "Previa", {"Tomá", "toma"}), Broken::Repeated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const group::Decoded d = group::Decode(c.bytes);
    EXPECT_EQ(d.broken, c.expected) << d.why;
    // A reason is given exactly when the payload is refused, so an empty why can stand for
    // success.
    EXPECT_EQ(d.why.empty(), c.expected == Broken::None);
    if (c.expected == Broken::None) {
      // Encoding an accepted list again must give the same bytes. A list therefore has one written
      // form, which is why a count of "010" or an untrimmed word is refused and not tidied up.
      EXPECT_EQ(group::EncodePayload(d.kind, d.list), c.bytes);
    } else {
      // A refused payload yields no items, even when the fault lies in its last word, so a caller
      // can't show or save half a list.
      EXPECT_TRUE(d.list.items.empty());
    }
  }
  // The header takes 19 bytes and "Palabra 1" with its line break 10, so 30 bytes end after the
  // first letter of the second word.
  EXPECT_EQ(group::Decode(deck.substr(0, 30)).why, "El link llegó cortado: pedí que te lo manden de nuevo, entero.");
  // The exact texts the player sees. They name the limits in figures, so a change to a limit has
  // to reach these lines too.
  EXPECT_EQ(group::Decode(Payload("mazo", "Profes", Items(9))).why, "Un mazo tiene que tener de 10 a 300 palabras.");
  EXPECT_EQ(group::Decode(Payload("ruleta", "Previa", {"Tomá", "toma"})).why, "El link trae prendas repetidas.");
  // Only statements mention "#" here: it ends a stored statement, while a deck's word may contain
  // it.
  EXPECT_EQ(group::Decode(Payload("yonunca", "", {"Tomé #3"})).why, "Cada frase tiene que tener de 1 a 120 letras, sin #.");
  // Each kind's own lines.
  EXPECT_EQ(group::Decode(Payload("mazo", "", ten)).why, "El nombre del mazo tiene que tener de 1 a 24 letras.");
  // The same fault is told with the noun and article of its kind, so the message can't be built by
  // swapping one word: "del mazo" but "de la ruleta".
  EXPECT_EQ(group::Decode(Payload("ruleta", "", {"a", "b"})).why,
            "El nombre de la ruleta tiene que tener de 1 a 24 letras.");
  EXPECT_EQ(group::Decode(Payload("ruleta", "Previa", {"Tomá"})).why, "Una ruleta tiene que tener de 2 a 24 prendas.");
  EXPECT_EQ(group::Decode(Payload("yonunca", "", {})).why, "Un link tiene que tener de 1 a 200 frases.");
  EXPECT_EQ(group::Decode(deckWith(Repeat("p", 41))).why, "Cada palabra tiene que tener de 1 a 40 letras.");
  EXPECT_EQ(group::Decode(Payload("ruleta", "Previa", {Repeat("t", 121), "b"})).why,
            "Cada prenda tiene que tener de 1 a 120 letras.");
  EXPECT_EQ(group::Decode(deckWith("palabra 1")).why, "El link trae palabras repetidas.");
}
