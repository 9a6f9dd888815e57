// Que soy's "Mis palabras": a deck of the group's plays as a category does,
// and the editor writes, refuses, shares and deletes decks.
#include <gtest/gtest.h>

#include <set>

#include "group/decks.h"
#include "group/level.h"
#include "headless/headless.h"
#include "quesoy/quesoy.h"

using group::Kind;
using headless::Headless;
using quesoy::QSDecks;

namespace {

const std::vector<std::string> kProfes = {"La de Física", "El preceptor", "Tiza",   "Recreo",  "Boletín",
                                          "Acto patrio",  "Guardapolvo",  "Timbre", "Rateada", "Amonestación",
                                          "Previa",       "Libreta"};

void Reading(Headless& h, float x, float y, float z) { h.app().input().SetAcceleration({x / 100, y / 100, z / 100}); }

// Sideways, through the countdown; then `guesses` words guessed (the tenth
// ends the round) or the time out. Each word the deck deals, even one that
// never shows in play (drawn as the round ends), goes into `dealt`.
void PlayTurn(Headless& h, int guesses, std::vector<std::string>& dealt) {
  auto& tilt = h.Get<quesoy::GyroscopeController>("QSController");
  const pf::Object& word = h.Find("InGameText");
  auto frame = [&] {
    h.Frame();
    if (dealt.empty() || dealt.back() != word.text()) dealt.push_back(word.text());
  };
  Reading(h, 100, 0, 0);
  for (int i = 0; i < 300 && !tilt.activateGyroscope; ++i) frame();
  ASSERT_TRUE(tilt.activateGyroscope);
  for (int i = 0; i < guesses; ++i) {
    Reading(h, 40, 0, -90);
    frame();
    Reading(h, 100, 0, 0);
    frame();
  }
  for (int i = 0; i < 4000 && !tilt.endGame; ++i) frame();
  ASSERT_TRUE(tilt.endGame);
  frame();
}

QSDecks& Screen(Headless& h) { return h.Get<QSDecks>("MisPalabras"); }
std::string Notice(Headless& h) {
  QSDecks& d = Screen(h);
  pf::Object* n = d.editorLayer->activeSelf() ? d.editorNotice : d.notice;
  return n->activeSelf() ? n->text() : "";
}

// From the menu to the category layer, then "Mis palabras".
void OpenDecks(Headless& h) {
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonQueSoy");
  h.Frame();
  h.Tap("ComenzarButton");
  h.Tap("MisPalabras");
  h.Frame();
  ASSERT_EQ(h.scene(), "Mis palabras");
  h.Frame();
}

void Add(Headless& h, const std::string& word) {
  h.Type("PalabraNueva", word);
  h.Tap("Agregar");
}

}  // namespace

TEST(QueSoyDecks, ADeckDealsOnlyItsWordsOnceEachAndEndsAsACategoryDoes) {
  Headless h;
  group::SetTranqui(h.app(), true);  // no say over the group's own words
  ASSERT_EQ(group::Create(h.app(), Kind::Deck, "Otro", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}),
            group::Problem::None);
  ASSERT_EQ(group::Create(h.app(), Kind::Deck, "Profes", kProfes), group::Problem::None);
  h.app().state<quesoy::QSShared>().deck = 1;
  h.app().LoadScene("Que soy");
  h.Frame();
  h.Frame();
  auto& words = h.Get<quesoy::QSController>("QSController");
  EXPECT_EQ(h.Find("introductionPanelTitle").text(), "Profes");
  EXPECT_EQ(words.GeneralList, kProfes);

  // Ten guessed end the first turn, as in any category.
  std::vector<std::string> dealt;
  PlayTurn(h, 10, dealt);
  EXPECT_EQ(h.Find("EndGameText").text(), "De 10 tragos iniciales tomás 0");
  EXPECT_EQ(h.Find("Adivinaste").text(), "Adivinaste 10 de 10");
  EXPECT_TRUE(h.Find("EndGamePanel").activeSelf());
  const auto& rows = words.summary->rowObjects();
  ASSERT_EQ(words.shownWords.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(rows[i]->text(), words.shownWords[i].word);
    EXPECT_EQ(words.shownWords[i].word, dealt[i]);
  }

  // The next turn goes on with what is left, then deals the deck over.
  h.Tap("NextTurn");
  h.Frame();
  PlayTurn(h, 3, dealt);
  ASSERT_GE(dealt.size(), 13u);
  EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.begin() + 12),
            std::set<std::string>(kProfes.begin(), kProfes.end()));
  for (const std::string& w : dealt) EXPECT_NE(std::find(kProfes.begin(), kProfes.end(), w), kProfes.end()) << w;
  EXPECT_EQ(h.Find("EndGameText").text(), "De 10 tragos iniciales tomás 7");

  // "Cambiar categoría" lets the deck go: a category chosen next plays alone.
  h.Tap("BackButton");
  h.Frame();
  ASSERT_EQ(h.scene(), "Que soy intro");
  EXPECT_EQ(h.app().state<quesoy::QSShared>().deck, -1);
}

TEST(QueSoyDecks, TheEditorRefusesInOneLineAndSavesOnlyAWholeDeck) {
  Headless h;
  OpenDecks(h);
  QSDecks& d = Screen(h);
  EXPECT_TRUE(h.Find("Vacia").activeSelf());
  h.Tap("NuevoMazo");
  ASSERT_TRUE(d.editorLayer->activeSelf());
  EXPECT_EQ(d.wordCount->text(), "0 de 10–300");

  Add(h, "  Tiza  ");
  EXPECT_EQ(d.draft(), std::vector<std::string>{"Tiza"});
  EXPECT_EQ(h.Find("PalabraNueva").text(), "");
  struct Case {
    const char* typed;
    const char* line;
  };
  const Case refusals[] = {
      {"tizá", "«tizá» ya está en el mazo."},
      {"   ", "Escribí una palabra: con espacios solos no hay nada que adivinar."},
      {"Una palabra larguísima que no entra en la frente", "Hasta 40 letras por palabra: «Una palabra larguísima que no entra en la frente» se pasa."},
      {"<b>", "Las palabras no pueden llevar < ni >."},
  };
  for (const Case& c : refusals) {
    Add(h, c.typed);
    EXPECT_EQ(Notice(h), c.line) << c.typed;
    EXPECT_EQ(d.draft().size(), 1u) << c.typed;
  }

  // A paste of several lines adds each, and says which stayed out.
  h.Type("PalabraNueva", "Recreo\n\nTimbre\r\ntiza\nBoletín\n");
  EXPECT_EQ(Notice(h), "Sumamos 3. «tiza» ya está en el mazo.");
  EXPECT_EQ(h.Find("PalabraNueva").text(), "");
  EXPECT_EQ(d.draft(), (std::vector<std::string>{"Tiza", "Recreo", "Timbre", "Boletín"}));
  // Newest first, and ✕ takes out the word of its row.
  EXPECT_EQ(d.wordRows->children()[0]->Find("Palabra")->text(), "Boletín");
  d.Sacar(0);
  EXPECT_EQ(d.draft(), (std::vector<std::string>{"Tiza", "Recreo", "Timbre"}));
  EXPECT_EQ(d.wordCount->text(), "3 de 10–300");

  h.Type("NombreMazo", "Colegio");
  h.Tap("Guardar");
  EXPECT_EQ(Notice(h), "Un mazo lleva por lo menos 10 palabras y este tiene 3.");
  h.Type("PalabraNueva", "Acto\nGuardapolvo\nRateada\nPrevia\nLibreta\nPizarrón\n");
  h.Tap("Guardar");
  EXPECT_EQ(Notice(h), "Un mazo lleva por lo menos 10 palabras y este tiene 9.");
  Add(h, "Preceptor");
  h.Type("NombreMazo", "   ");
  h.Tap("Guardar");
  EXPECT_EQ(Notice(h), "Ponele un nombre al mazo.");
  EXPECT_TRUE(group::LoadLists(h.app(), Kind::Deck).lists.empty());

  h.Type("NombreMazo", " Colegio ");
  h.Tap("Guardar");
  ASSERT_TRUE(d.listLayer->activeSelf());
  EXPECT_EQ(Notice(h), "Guardamos «Colegio».");
  ASSERT_EQ(group::LoadLists(h.app(), Kind::Deck).lists.size(), 1u);
  EXPECT_EQ(group::LoadLists(h.app(), Kind::Deck).lists[0].items.size(), 10u);
  EXPECT_EQ(d.rows[0].name->text(), "Colegio");
  EXPECT_EQ(d.rows[0].count->text(), "10 palabras");
  EXPECT_TRUE(h.store().GetString(group::kDecksKey).find("\tPizarrón\n") != std::string::npos);

  // A second deck may not take the name; editing the first keeps its own.
  h.Tap("NuevoMazo");
  EXPECT_EQ(d.wordCount->text(), "0 de 10–300");
  h.Type("NombreMazo", "COLEGIÓ");
  h.Type("PalabraNueva", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  h.Tap("Guardar");
  EXPECT_EQ(Notice(h), "Ya hay un mazo que se llama «COLEGIÓ».");
  h.Tap("Cancelar");  // the draft is let go
  EXPECT_EQ(group::LoadLists(h.app(), Kind::Deck).lists.size(), 1u);

  d.Editar(0);
  EXPECT_EQ(d.editorTitle->text(), "Editar mazo");
  EXPECT_EQ(h.Find("NombreMazo").text(), "Colegio");
  d.Sacar(0);  // Preceptor, the newest
  h.Tap("Guardar");
  EXPECT_EQ(Notice(h), "Un mazo lleva por lo menos 10 palabras y este tiene 9.");
  Add(h, "Bedel");
  h.Type("NombreMazo", "Colegio secundario");
  h.Tap("Guardar");
  const group::List& kept = group::LoadLists(h.app(), Kind::Deck).lists[0];
  EXPECT_EQ(kept.name, "Colegio secundario");
  EXPECT_EQ(kept.items.back(), "Bedel");
  EXPECT_EQ(std::find(kept.items.begin(), kept.items.end(), "Preceptor"), kept.items.end());

  // "Jugar" opens the game on the deck.
  h.Tap("Jugar");
  h.Frame();
  ASSERT_EQ(h.scene(), "Que soy");
  h.Frame();
  EXPECT_EQ(h.Find("introductionPanelTitle").text(), "Colegio secundario");
}

TEST(QueSoyDecks, TwentyDecksAreTheMostAndAStoreThatRefusesIsToldOnce) {
  Headless h;
  std::vector<std::string> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back("Palabra " + std::to_string(i));
  for (int i = 1; i <= 19; ++i) group::Create(h.app(), Kind::Deck, "Mazo " + std::to_string(i), ten);
  static_cast<pf::MemorySettings&>(h.store()).failWrites = true;
  OpenDecks(h);
  QSDecks& d = Screen(h);
  EXPECT_TRUE(d.rows[18].row->activeSelf());
  EXPECT_FALSE(d.rows[19].row->activeSelf());

  h.Tap("NuevoMazo");
  h.Type("NombreMazo", "El último");
  h.Type("PalabraNueva", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
  h.Tap("Guardar");
  EXPECT_EQ(Notice(h), "El celu no deja guardar los mazos: valen mientras no cierres el juego.");
  EXPECT_TRUE(d.rows[19].row->activeSelf());
  h.Tap("NuevoMazo");  // twenty: no room for another
  EXPECT_EQ(Notice(h), "Ya tenés 20 mazos, el máximo. Borrá uno para armar otro.");
  EXPECT_TRUE(d.listLayer->activeSelf());

  // Told once: the next edit says what it did.
  d.Borrar(0);
  h.Tap("SiBorrar");
  EXPECT_EQ(Notice(h), "Borramos «Mazo 1».");
}

TEST(QueSoyDecks, DeletingAsksFirstAndSharingSendsTheLink) {
  Headless h;
  group::Create(h.app(), Kind::Deck, "Profes", kProfes);
  OpenDecks(h);
  QSDecks& d = Screen(h);

  h.Tap("Compartir");
  ASSERT_FALSE(h.device.requests.empty());
  EXPECT_EQ(h.device.requests.back(), "share-link");
  EXPECT_FALSE(h.device.requestTexts.back().empty());
  EXPECT_EQ(Notice(h), "Armamos el link de «Profes».");

  h.Tap("Borrar");
  ASSERT_TRUE(d.confirm->activeSelf());
  EXPECT_EQ(d.confirmText->text(), "¿Borramos «Profes»? Sus 12 palabras se pierden.");
  h.Tap("NoBorrar");
  EXPECT_FALSE(d.confirm->activeSelf());
  EXPECT_EQ(group::LoadLists(h.app(), Kind::Deck).lists.size(), 1u);
  h.Tap("Borrar");
  h.Press(pf::key::Escape);  // the way back answers no as well
  EXPECT_FALSE(d.confirm->activeSelf());
  ASSERT_EQ(h.scene(), "Mis palabras");
  EXPECT_EQ(group::LoadLists(h.app(), Kind::Deck).lists.size(), 1u);

  h.Tap("Borrar");
  h.Tap("SiBorrar");
  EXPECT_TRUE(group::LoadLists(h.app(), Kind::Deck).lists.empty());
  EXPECT_EQ(h.store().GetString(group::kDecksKey), "1\n");
  EXPECT_FALSE(d.rows[0].row->activeSelf());
  EXPECT_TRUE(h.Find("Vacia").activeSelf());
  EXPECT_EQ(Notice(h), "Borramos «Profes».");
}
