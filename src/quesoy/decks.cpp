// "Mis palabras": the group's own decks and their editor.
#include "group/decks.h"
#include "group/link.h"
#include "quesoy/quesoy.h"

using group::Kind;
using group::Problem;
using pf::Object;

namespace quesoy {

namespace {

using group::Fill;

// Why a word stays out of the deck, and why a deck cannot be kept, by Problem
// (None, Empty, TooLong, BadChar, Repeated, Taken, Full, TooFew, Missing).
constexpr const char* kWordRefused[] = {
    "",
    "Escribí una palabra: con espacios solos no hay nada que adivinar.",
    "Hasta 40 letras por palabra: @ se pasa.",
    "Las palabras no pueden llevar < ni >.",
    "@ ya está en el mazo.",
    "",
    "Ya son 300 palabras, el máximo del mazo.",
    "",
    "",
};
// The empty texts hold their places so that each message stays at its Problem's number: Full is 6,
// the message about 20 decks.
constexpr const char* kDeckRefused[] = {
    "",
    "Ponele un nombre al mazo.",
    "El nombre va hasta 24 letras.",
    "El nombre no puede llevar < ni >.",
    "",
    "Ya hay un mazo que se llama @.",
    "Ya tenés 20 mazos, el máximo. Borrá uno para armar otro.",
    "Un mazo lleva por lo menos 10 palabras y este tiene #.",
    "",
};
// A deck's row: its buttons and what each says to a screen reader.
constexpr const char* kButtons[][2] = {
    {"Jugar", "Jugar @"}, {"Editar", "Editar @"}, {"Compartir", "Compartir @"}, {"Borrar", "Borrar @"}};

}  // namespace

void QSDecks::Start() {
  TellIfNotKept(notice, false, true);
  ShowDecks();
}

// Escape goes back one level at a time: out of the question, then out of the editor, then out of
// the screen.
void QSDecks::Update() {
  if (!app().input().GetKeyDown(pf::key::Escape)) return;
  // Tested first because the question opens over the list, where editing_ is -2 and Escape would
  // otherwise leave the screen.
  if (confirm->activeSelf()) NoBorrar();  // the way back answers no
  else if (editing_ != -2) Cancelar();
  else BackButton();
}

// Fills the twenty fixed rows from the stored decks and hides the rest. It is also the one way
// back to the list, closing the question and the editor, so every change to the decks ends here.
void QSDecks::ShowDecks() {
  const auto& decks = Lists().lists;
  const int n = static_cast<int>(decks.size());
  for (int i = 0; i < 20; ++i) {
    rows[i].row->SetActive(i < n);
    if (i >= n) continue;
    const group::List& d = decks[i];
    rows[i].name->SetText(d.name);
    rows[i].count->SetText(Fill("# palabras", {}, d.items.size()));
    for (const auto& b : kButtons) rows[i].row->Find(b[0])->SetLabel(Fill(b[1], d.name));
  }
  emptyText->SetActive(n == 0);
  confirm->SetActive(false);
  editorLayer->SetActive(false);
  listLayer->SetActive(true);
  words->SetScrollPosition(0);  // so that the next draft opens at its top
  // -2 means that the list is showing, -1 a new deck in the editor, and 0 or more the deck being
  // edited.
  editing_ = -2;
}

void QSDecks::Jugar(int deck) {
  if (!Has(deck)) return;
  // The next scene gets its deck through this shared state, so it is set before the scene is
  // loaded.
  app().state<QSShared>().deck = deck;
  app().LoadScene("Que soy");
}

// A number that is no deck, such as the -1 sent for NuevoMazo, opens an empty draft. An existing
// deck is copied into draft_, so its stored words stay as they are until Guardar.
void QSDecks::Editar(int deck) {
  const auto& decks = Lists().lists;
  const bool fresh = !Has(deck);
  // The limit holds for new decks only; with 20 stored, each can still be edited.
  if (fresh && decks.size() >= 20) return Tell(notice, true, kDeckRefused[static_cast<int>(Problem::Full)]);
  editing_ = fresh ? -1 : deck;
  editorTitle->SetText(fresh ? "Nuevo mazo" : "Editar mazo");
  if (fresh) {
    draft_.clear();
    nameField->SetText("");
  } else {
    draft_ = decks[deck].items;
    nameField->SetText(decks[deck].name);
  }
  wordField->SetText("");
  editorNotice->SetActive(false);
  listLayer->SetActive(false);
  editorLayer->SetActive(true);
  words->SetScrollPosition(1);  // opens at its top
  ShowDraft();
}

// Newest first: what was just added shows at the top.
void QSDecks::ShowDraft() {
  // Rows are made when a draft first needs them and are never removed, only hidden, so the pool is
  // as long as the longest draft shown so far. Each row keeps its index for good; only its word
  // changes.
  while (pool_.size() < draft_.size()) {
    Object& row = gameObject().scene().Clone(*wordTemplate, wordRows);
    row.Get<group::RowButtons>()->index = static_cast<int>(pool_.size());
    pool_.push_back(&row);
  }
  for (size_t i = 0; i < pool_.size(); ++i) {
    pool_[i]->SetActive(i < draft_.size());
    if (i >= draft_.size()) continue;
    // With three words, row 0 shows draft_[2] and row 2 shows draft_[0]. Sacar does the same sum
    // backwards.
    const std::string& word = draft_[draft_.size() - 1 - i];
    pool_[i]->Find("Palabra")->SetText(word);
    pool_[i]->Find("Sacar")->SetLabel(Fill("✕ Sacar @", word));
  }
  wordCount->SetText(Fill("# de 10–300", {}, draft_.size()));
}

void QSDecks::Agregar() {
  const std::string& typed = wordField->text();
  // A line break means several words at once, which Typed adds line by line.
  if (typed.find('\n') != std::string::npos) return Typed(typed);
  if (AddTyped(draft_, wordField, editorNotice, kWordRefused)) ShowDraft();
}

void QSDecks::Typed(const std::string& text) {
  if (text.find('\n') == std::string::npos) return;  // one word, still being typed
  // Of the lines left out, the first says why.
  size_t out = 0;
  group::Refused first{};
  const int added = group::AddEachLine(Kind::Deck, draft_, text, [&](group::Refused&& r) {
    if (!out++) first = std::move(r);
  });
  // Cleared only after AddEachLine has read the text, which can be this field's own when Agregar
  // calls.
  wordField->SetText("");
  std::string line;
  // Five words added and two refused give "Sumamos 5. No entraron 2: " and the reason for the
  // first. A single refusal gets its reason without a count.
  if (added) group::FillIn(line, "Sumamos #. ", {}, added);
  if (out > 1) group::FillIn(line, "No entraron #: ", {}, out);
  if (out) group::FillIn(line, kWordRefused[static_cast<int>(first.why)], first.line);
  // With nothing refused, the line would end in the space meant to part it from the next sentence.
  if (!line.empty() && line.back() == ' ') line.pop_back();
  Tell(editorNotice, line, out > 0);
  ShowDraft();
}

void QSDecks::Sacar(int row) {
  const int n = static_cast<int>(draft_.size());
  if (row < 0 || row >= n) return;
  // Turns the row on screen into a place in the draft: with five words, row 0 removes draft_[4],
  // the newest.
  draft_.erase(draft_.begin() + (n - 1 - row));
  ShowDraft();
}

void QSDecks::Guardar() {
  std::string name;
  group::Saved saved;
  // On any problem the editor stays open with the draft, so that it can be put right.
  if (SaveTyped(editing_, nameField, draft_, editorNotice, kDeckRefused, name, saved) != Problem::None) return;
  app().device().Vibrate(25);
  // Comes after the save, because it sets editing_ back to -2 and the deck's number is lost.
  ShowDecks();
  Tell(notice, false, "Guardamos @.", name);
  TellIfNotKept(notice, saved == group::Saved::Kept);
}

void QSDecks::Compartir(int deck) { Share(deck, "@ es muy largo para mandarlo por link."); }

void QSDecks::Borrar(int deck) { Ask(deck, confirmText, "¿Borramos @? Sus # palabras se pierden."); }

void QSDecks::SiBorrar() {
  // When nothing was deleted, the question is closed just as a no would close it.
  if (DeleteAsked()) ShowDecks();
  else NoBorrar();
}

void QSDecks::NoBorrar() {
  // Forgets the deck asked about, so that a late yes finds none.
  deleting_ = -1;
  confirm->SetActive(false);
}

void QSDecks::Cancelar() {
  ShowDecks();  // the draft is let go
  // ShowDecks leaves the notice alone, so a message from before the editor was opened would still
  // be there.
  notice->SetActive(false);
}

// A name's position in the list is its case number, so names and cases must be changed together.
// The answer is false for an unknown name or an argument of the wrong type.
bool QSDecks::Receive(std::string_view m, const pf::Arg& arg) {
  const int* i = std::get_if<int>(&arg);
  switch (group::Which(m, {"Agregar", "Guardar", "BackButton", "Cancelar", "SiBorrar", "NoBorrar", "NuevoMazo", "Typed",
                           "Jugar", "Editar", "Compartir", "Borrar", "Sacar"})) {
    case 0: return Agregar(), true;
    case 1: return Guardar(), true;
    case 2: return BackButton(), true;
    case 3: return Cancelar(), true;
    case 4: return SiBorrar(), true;
    case 5: return NoBorrar(), true;
    case 6: return Editar(-1), true;
    case 7:
      if (const auto* text = std::get_if<std::string>(&arg)) return Typed(*text), true;
      return false;
    // Without an integer, i is null and the call is skipped. With one the message counts as
    // handled, even if Jugar then finds no such deck.
    case 8: return i && (Jugar(*i), true);
    case 9: return i && (Editar(*i), true);
    case 10: return i && (Compartir(*i), true);
    case 11: return i && (Borrar(*i), true);
    case 12: return i && (Sacar(*i), true);
  }
  return false;
}

}  // namespace quesoy
