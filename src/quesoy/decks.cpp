// "Mis palabras": the group's own decks and their editor.
#include <cstring>

#include "group/decks.h"
#include "group/link.h"
#include "quesoy/quesoy.h"

using group::Kind;
using group::Problem;
using pf::Object;

namespace quesoy {

namespace {

group::Shelf& Decks(pf::App& app) { return group::LoadLists(app, Kind::Deck); }
using group::Fill;

// Why a word stays out of the deck, and why a deck cannot be kept, by Problem
// (None, Empty, TooLong, BadChar, Repeated, Taken, Full).
constexpr const char* kWordRefused[] = {
    "",
    "Escribí una palabra: con espacios solos no hay nada que adivinar.",
    "Hasta 40 letras por palabra: @ se pasa.",
    "Las palabras no pueden llevar < ni >.",
    "@ ya está en el mazo.",
    "",
    "Ya son 300 palabras, el máximo del mazo.",
};
constexpr const char* kDeckRefused[] = {
    "",
    "Ponele un nombre al mazo.",
    "El nombre va hasta 24 letras.",
    "El nombre no puede llevar < ni >.",
    "",
    "Ya hay un mazo que se llama @.",
    "Ya tenés 20 mazos, el máximo. Borrá uno para armar otro.",
};
const char* Why(const char* const (&lines)[7], Problem p) {
  const int i = static_cast<int>(p);
  return i < 7 ? lines[i] : "";
}

}  // namespace

void QSDecks::Start() {
  TellIfNotKept(notice, false, true);
  ShowDecks();
}

void QSDecks::Update() {
  if (!app().input().GetKeyDown(pf::key::Escape)) return;
  if (confirm->activeSelf()) NoBorrar();  // the way back answers no
  else if (editing_ != -2) Cancelar();
  else BackButton();
}

void QSDecks::ShowDecks() {
  const auto& decks = Decks(app()).lists;
  const int n = static_cast<int>(decks.size());
  for (int i = 0; i < 20; ++i) {
    rows[i].row->SetActive(i < n);
    if (i >= n) continue;
    const group::List& d = decks[i];
    rows[i].name->SetText(d.name);
    rows[i].count->SetText(Fill("# palabras", {}, d.items.size()));
    for (const char* b : {"Jugar @", "Editar @", "Compartir @", "Borrar @"})
      rows[i].row->Find(std::string_view(b, std::strchr(b, ' ') - b))->SetLabel(Fill(b, d.name));
  }
  emptyText->SetActive(n == 0);
  confirm->SetActive(false);
  editorLayer->SetActive(false);
  listLayer->SetActive(true);
  words->SetScrollPosition(0);  // so that the next draft opens at its top
  editing_ = -2;
}

void QSDecks::Jugar(int deck) {
  if (!Has(deck)) return;
  app().state<QSShared>().deck = deck;
  app().LoadScene("Que soy");
}

void QSDecks::Editar(int deck) {
  const auto& decks = Decks(app()).lists;
  const bool fresh = !Has(deck);
  if (fresh && decks.size() >= 20) return Tell(notice, true, Why(kDeckRefused, Problem::Full));
  editing_ = fresh ? -1 : deck;
  draft_ = fresh ? std::vector<std::string>{} : decks[deck].items;
  editorTitle->SetText(fresh ? "Nuevo mazo" : "Editar mazo");
  nameField->SetText(fresh ? "" : decks[deck].name);
  wordField->SetText("");
  editorNotice->SetActive(false);
  listLayer->SetActive(false);
  editorLayer->SetActive(true);
  words->SetScrollPosition(1);  // opens at its top
  ShowDraft();
}

// Newest first: what was just added shows at the top.
void QSDecks::ShowDraft() {
  while (pool_.size() < draft_.size()) {
    Object& row = gameObject().scene().Clone(*wordTemplate, wordRows);
    row.Get<group::RowButtons>()->index = static_cast<int>(pool_.size());
    pool_.push_back(&row);
  }
  for (size_t i = 0; i < pool_.size(); ++i) {
    pool_[i]->SetActive(i < draft_.size());
    if (i >= draft_.size()) continue;
    const std::string& word = draft_[draft_.size() - 1 - i];
    pool_[i]->Find("Palabra")->SetText(word);
    pool_[i]->Find("Sacar")->SetLabel(Fill("✕ Sacar @", word));
  }
  wordCount->SetText(Fill("# de 10–300", {}, draft_.size()));
}

void QSDecks::Agregar() {
  const std::string typed = wordField->text();
  if (typed.empty()) return;
  if (typed.find('\n') != std::string::npos) return Typed(typed);
  const Problem p = group::AddTo(Kind::Deck, draft_, typed);
  Tell(editorNotice, true, Why(kWordRefused, p), group::CleanName(typed));
  if (p != Problem::None) return;
  wordField->SetText("");
  ShowDraft();
}

void QSDecks::Typed(const std::string& text) {
  if (text.find('\n') == std::string::npos) return;  // one word, still being typed
  const group::Pasted pasted = group::AddLines(Kind::Deck, draft_, text);
  wordField->SetText("");
  const size_t out = pasted.refused.size();
  std::string line = pasted.added ? Fill("Sumamos #. ", {}, pasted.added) : "";
  if (out > 1) line += Fill("No entraron #: ", {}, out);
  if (out) line += Fill(Why(kWordRefused, pasted.refused[0].why), pasted.refused[0].line);
  if (!line.empty() && line.back() == ' ') line.pop_back();
  Tell(editorNotice, line, out > 0);
  ShowDraft();
}

void QSDecks::Sacar(int row) {
  const int n = static_cast<int>(draft_.size());
  if (row < 0 || row >= n) return;
  draft_.erase(draft_.begin() + (n - 1 - row));
  ShowDraft();
}

void QSDecks::Guardar() {
  const std::string name = group::CleanName(nameField->text());
  group::Saved saved = group::Saved::Kept;
  const Problem p = group::SaveDraft(app(), Kind::Deck, editing_, name, draft_, &saved);
  if (p == Problem::TooFew)
    return Tell(editorNotice, true, "Un mazo lleva por lo menos 10 palabras y este tiene #.", {}, draft_.size());
  if (p != Problem::None) return Tell(editorNotice, true, Why(kDeckRefused, p), name);
  app().device().Vibrate(25);
  ShowDecks();
  Tell(notice, false, "Guardamos @.", name);
  TellIfNotKept(notice, saved == group::Saved::Kept);
}

void QSDecks::Compartir(int deck) {
  if (!Has(deck)) return;
  const group::List& d = Decks(app()).lists[deck];
  const bool sent = group::ShareList(app(), Kind::Deck, d);
  Tell(notice, !sent, sent ? "Armamos el link de @." : "@ es muy largo para mandarlo por link.", d.name);
}

void QSDecks::Borrar(int deck) {
  if (!Has(deck)) return;
  const group::List& d = Decks(app()).lists[deck];
  deleting_ = deck;
  confirmText->SetText(Fill("¿Borramos @? Sus # palabras se pierden.", d.name, d.items.size()));
  confirm->SetActive(true);
}

void QSDecks::SiBorrar() {
  if (!Has(deleting_)) return NoBorrar();
  const std::string line = Fill("Borramos @.", Decks(app()).lists[deleting_].name);
  group::Saved saved = group::Saved::Kept;
  group::Delete(app(), Kind::Deck, deleting_, &saved);
  deleting_ = -1;
  ShowDecks();
  Tell(notice, line, false);
  TellIfNotKept(notice, saved == group::Saved::Kept);
}

void QSDecks::NoBorrar() {
  deleting_ = -1;
  confirm->SetActive(false);
}

void QSDecks::Cancelar() {
  ShowDecks();  // the draft is let go
  notice->SetActive(false);
}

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
    case 8: return i && (Jugar(*i), true);
    case 9: return i && (Editar(*i), true);
    case 10: return i && (Compartir(*i), true);
    case 11: return i && (Borrar(*i), true);
    case 12: return i && (Sacar(*i), true);
  }
  return false;
}

}  // namespace quesoy
