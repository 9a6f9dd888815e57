// A deck, a wheel or Yo nunca statements received in a link: the menu asks
// once, after the splash and the 18+ notice, and keeps nothing before
// "Guardar"; a refused link says why and touches nothing stored.
#include <gtest/gtest.h>

#include "group/level.h"
#include "group/link.h"
#include "headless/headless.h"
#include "shell/shell.h"
#include "yonunca/lists.h"

using group::Kind;
using group::List;
using headless::Headless;

namespace {

// Numbered from 1, so the entries differ from one another and "Palabra 3" exists for the test that
// damages it.
std::vector<std::string> Words(int n, const std::string& stem = "Palabra ") {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

shell::SelectGame& Menu(Headless& h) { return h.Get<shell::SelectGame>("Menu"); }
// True for a question and for a refusal alike, since both use the same dialog; Line tells which
// text it carries.
bool Asked(Headless& h) { return Menu(h).linkDialog->activeSelf(); }
// Picks the text by the panel on show. With the dialog closed it would still return the telling
// text, so check Asked first.
std::string Line(Headless& h) {
  auto& menu = Menu(h);
  return (menu.linkAsk->activeSelf() ? menu.linkAskText : menu.linkTellText)->text();
}

// A frame for the menu to start, and one clear of its other pop-ups.
void Settle(Headless& h) {
  h.Frame();
  h.Frame();
}
// A failed ASSERT in here leaves only this helper, not the test that called it; the test goes on
// to its own checks.
void ToMenu(Headless& h) {
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  Settle(h);
}
// The app opened with `payload` in its link, on the menu.
void Open(Headless& h, std::string_view payload) {
  // The link arrives before the menu exists, so the app has to hold it through the splash until
  // the menu can ask.
  group::Receive(h.app(), payload);
  ToMenu(h);
}

}  // namespace

// The store has no adult key, so the 18+ notice comes first. The stored deck has the same name as
// the one received but 10 words against 42, which lets the checks tell the two apart.
TEST(Links, ADeckIsAskedAboutAfterTheAdultsNoticeAndKeptUnderAFreeName) {
  pf::MemorySettings store;
  store.values[group::kDecksKey] = group::SerializeLists({{"Profes", Words(10)}});
  const std::string before = store.values[group::kDecksKey];
  Headless h(&store);
  Open(h, group::EncodePayload(Kind::Deck, {"Profes", Words(42)}));
  EXPECT_FALSE(Asked(h));  // the 18+ question first
  h.Tap("AceptarEdad");
  Settle(h);
  ASSERT_TRUE(Asked(h));
  // The question shows the name as sent; the free name is settled only on saving.
  EXPECT_EQ(Line(h), "Mazo «Profes», 42 palabras");
  EXPECT_EQ(store.values[group::kDecksKey], before);  // nothing kept while it asks
  h.Tap("Guardar");
  EXPECT_EQ(Line(h), "«Profes (2)» ya está en tus mazos.");
  // The stored deck keeps its name, place and words, and the new one follows as "Profes (2)".
  EXPECT_EQ(group::ParseLists(Kind::Deck, store.values[group::kDecksKey]),
            (std::vector<List>{{"Profes", Words(10)}, {"Profes (2)", Words(42)}}));
  h.Tap("Entendido");
  EXPECT_FALSE(Asked(h));
  // Leaves the menu and comes back, so the scene starts afresh: the link must have been used up by
  // its first answer.
  h.Tap("BotonRuleta");  // back on the menu, it is not asked again
  h.Frame();
  h.Press(pf::key::Escape);
  h.Frame();
  EXPECT_EQ(h.scene(), "Menu");
  EXPECT_FALSE(Asked(h));
}

TEST(Links, TwentyDecksLeaveNoRoomAndTheStoreAsItWas) {
  std::vector<List> decks;
  for (int i = 0; i < 20; ++i) decks.push_back({"Mazo " + std::to_string(i), Words(10)});
  pf::MemorySettings store;
  // With the 18+ notice already accepted, the link's question is the first thing the menu shows.
  store.values[group::kAdultKey] = "1";
  store.values[group::kDecksKey] = group::SerializeLists(decks);
  Headless h(&store);
  const auto keys = store.values;
  Open(h, group::EncodePayload(Kind::Deck, {"Profes", Words(10)}));
  h.Tap("Guardar");
  EXPECT_EQ(Line(h), "Ya tenés 20 mazos: borrá uno para guardar este.");
  // Compares the whole store, not just the decks, so a stray write under another key would fail as
  // well.
  EXPECT_EQ(store.values, keys);
}

// Both ways of declining must end alike, so one body runs twice: with the button, then with the
// back key.
TEST(Links, NoGraciasAndTheBackKeyKeepNothing) {
  for (bool back : {false, true}) {
    pf::MemorySettings store;
    store.values[group::kAdultKey] = "1";
    Headless h(&store);
    const auto keys = store.values;
    Open(h, group::EncodePayload(Kind::Wheel, {"Previa", Words(12, "Prenda ")}));
    ASSERT_TRUE(Asked(h));
    EXPECT_EQ(Line(h), "Ruleta «Previa», 12 prendas");
    if (back) h.Press(pf::key::Escape);
    else h.Tap("NoGracias");
    EXPECT_FALSE(Asked(h));
    // The back key closes the dialog and must stop there, without also quitting the app from the
    // menu.
    EXPECT_EQ(h.device.quits, 0);
    EXPECT_EQ(store.values, keys);
    // The store alone would not show a wheel kept in memory for this run, so the loaded list is
    // checked too.
    EXPECT_TRUE(group::LoadLists(h.app(), Kind::Wheel).lists.empty());
  }
}

TEST(Links, StatementsJoinThePlayersOwnWithoutRepeats) {
  pf::MemorySettings store;
  store.values[group::kAdultKey] = "1";
  store.values[yonunca::kCustomKey] = "Me dormí en un velorio#Canté en un bondi#";
  Headless h(&store);
  // Of the three, "BONDI" repeats a stored statement but for case and "dormi" another but for the
  // accent, so only the exam one is new.
  Open(h, group::EncodePayload(Kind::Statements, {"", {"Canté en un BONDI", "Mentí en un examen", "Me dormi en un velorio"}}));
  ASSERT_TRUE(Asked(h));
  // The question counts what the link brings, repeats included; only the answer after saving says
  // how many were added.
  EXPECT_EQ(Line(h), "Yo nunca: 3 frases");
  h.Tap("Guardar");
  EXPECT_EQ(Line(h), "¡Listo! Sumaste 1 frase a Mis frases.");
  // Each statement ends in "#". The new one goes at the end, and the stored ones keep their own
  // spelling.
  EXPECT_EQ(store.values[yonunca::kCustomKey], "Me dormí en un velorio#Canté en un bondi#Mentí en un examen#");
  // The game's list in memory has to grow along with the store, or this run would play without the
  // new statement.
  EXPECT_EQ(h.app().state<yonunca::YNShared>().Personalizados.size(), 3u);

  h.Tap("Entendido");
  // This link arrives with the menu already open, so a single frame is enough for the question to
  // appear.
  group::Receive(h.app(), group::EncodePayload(Kind::Statements, {"", {"Mentí en un examen"}}));
  h.Frame();
  h.Tap("Guardar");
  EXPECT_EQ(Line(h), "Ya tenías todas estas frases.");
  EXPECT_EQ(store.values[yonunca::kCustomKey], "Me dormí en un velorio#Canté en un bondi#Mentí en un examen#");
}

TEST(Links, ARefusedLinkSaysWhyAndTouchesNothing) {
  // An intact payload for the damaged rows to start from. "cut" drops its last 8 bytes. "markup"
  // encodes the same list again and puts "<" over the P of "Palabra 3", at the offset found in
  // this one, so the length stays the same.
  const std::string deck = group::EncodePayload(Kind::Deck, {"Profes", Words(10)});
  struct Case {
    const char* what;
    std::string payload;  // empty: the page could not open it
    group::Unopened unopened;
    const char* line;
  } cases[] = {
      {"cut", deck.substr(0, deck.size() - 8), {}, "El link llegó cortado: pedí que te lo manden de nuevo, entero."},
      {"markup", group::EncodePayload(Kind::Deck, {"Profes", Words(10)}).replace(deck.find("Palabra 3"), 1, "<"), {},
       "El link trae < o >, que no se pueden usar."},
      {"not a deflate stream", "", group::Unopened::Damaged, "El link está dañado: pedí que te lo manden de nuevo."},
      {"too big", "", group::Unopened::TooBig, "Este link trae demasiado para abrirlo."},
      {"a later link", "", group::Unopened::Newer,
       "Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::MemorySettings store;
    store.values[group::kAdultKey] = "1";
    store.values[group::kDecksKey] = group::SerializeLists({{"Profes", Words(10)}});
    Headless h(&store);
    const auto keys = store.values;
    // An empty payload stands for a link that gave no text, and the reason is passed on through
    // Refuse. Otherwise the text goes in through Receive, and decoding it has to find what is
    // wrong.
    if (c.payload.empty()) group::Refuse(h.app(), c.unopened);
    else group::Receive(h.app(), c.payload);
    ToMenu(h);
    ASSERT_TRUE(Asked(h));
    EXPECT_EQ(Line(h), c.line);
    // A refusal offers nothing to save: only "Entendido" is left to tap.
    EXPECT_FALSE(h.Find("Guardar").activeInHierarchy());
    h.Tap("Entendido");
    EXPECT_FALSE(Asked(h));
    EXPECT_EQ(store.values, keys);
  }
}

TEST(Links, AStoreThatCannotBeReadIsToldAndNeverWrittenOver) {
  // Decks: kept for this run only, and the stored decks stay as they were.
  {
    pf::MemorySettings store;
    store.values[group::kAdultKey] = "1";
    // The first line names a version other than the "1" this build reads, so the text must survive
    // untouched though it cannot be understood.
    store.values[group::kDecksKey] = "2\nde una versión nueva\n";
    Headless h(&store);
    Open(h, group::EncodePayload(Kind::Deck, {"Profes", Words(10)}));
    ASSERT_TRUE(Asked(h)) << Line(h);
    h.Tap("Guardar");
    // One line carries both facts: the deck is usable now, and it will be gone after this run.
    EXPECT_EQ(Line(h), "«Profes» ya está en tus mazos. Queda solo mientras juegues: el celu no deja guardar.");
    EXPECT_EQ(store.values[group::kDecksKey], "2\nde una versión nueva\n");
    EXPECT_TRUE(group::LoadLists(h.app(), Kind::Deck).told);
  }
  // Statements: as Yo nunca's own editor, nothing added and nothing written.
  for (bool failReads : {true, false}) {
    SCOPED_TRACE(failReads ? "unreadable" : "full");
    pf::MemorySettings store;
    store.values[group::kAdultKey] = "1";
    store.values[yonunca::kCustomKey] = "Canté en un bondi#";
    Headless h(&store);
    store.failReads = failReads;
    // Exactly one of the two failures is on in each pass, so each message is tied to its own
    // cause.
    store.failWrites = !failReads;
    Open(h, group::EncodePayload(Kind::Statements, {"", {"Mentí en un examen"}}));
    if (failReads) {  // nothing read: the 18+ notice and the rating ask first, and then the link
      h.Tap("AceptarEdad");
      h.Tap("RateUsLater");
      Settle(h);
    }
    ASSERT_TRUE(Asked(h)) << Line(h);
    h.Tap("Guardar");
    EXPECT_EQ(Line(h), failReads ? "No se pudo guardar: el celu no deja leer tus frases guardadas, así que no las pisamos."
                                 : "No se pudieron guardar: el celu no tiene lugar. Probá de nuevo más tarde.");
    store.failReads = false;
    EXPECT_EQ(store.values[yonunca::kCustomKey], "Canté en un bondi#");
    // In both passes the list in memory must equal the stored statement alone; a link that could
    // not be saved does not join it for the run, unlike a deck.
    EXPECT_EQ(h.app().state<yonunca::YNShared>().Personalizados, (std::vector<std::string>{"Canté en un bondi"}));
  }
}

TEST(Links, MisFrasesSharesWhatCanTravel) {
  pf::MemorySettings store;
  store.values[group::kAdultKey] = "1";
  Headless h(&store);
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.app().LoadScene("CreateYN");
  h.Frame();
  h.Tap("BCompartir");  // none yet: said, nothing sent
  // An empty list is answered by the notice alone, so the exact comparison further down also
  // proves that this first tap sent nothing.
  EXPECT_TRUE(h.device.requests.empty());
  EXPECT_EQ(h.Find("Aviso").text(), "Todavía no tenés frases para compartir: agregá alguna.");
  for (const char* s : {"Canté en un bondi", "  Mentí en un examen ", "Usé <b>"}) {
    h.Type("inputfield", s);
    h.Tap("BAdd");
  }
  h.Tap("BCompartir");
  ASSERT_EQ(h.device.requests, (std::vector<std::string>{"share-link"}));
  // Decodes what was handed to the phone, so the check is on what a receiver would get. The spaces
  // are trimmed, and "Usé <b>" stays out because a link with < or > is refused on arrival.
  const group::Decoded d = group::Decode(h.device.requestTexts[0]);
  EXPECT_EQ(d.kind, Kind::Statements);
  EXPECT_EQ(d.list.items, (std::vector<std::string>{"Canté en un bondi", "Mentí en un examen"}));
}
