/*
 * Gives the screens that edit a group's own lists their common parts: building fields, notices and
 * rows, and the steps that add to, save, share and delete a list. Results are reported on a notice
 * line through Tell, in wording and styles picked by the screen's kind. Deleting takes two calls,
 * Ask and then DeleteAsked, joined by deleting_. DeleteAsked warns about an unkept change itself,
 * while SaveTyped hands that outcome back to its caller.
 */
#include "group/own.h"

#include "group/link.h"

namespace group {

namespace {

struct Lines {
  const char* notKept;
  const char* unreadable;
  const char* plain;    // the notice's styles
  const char* problem;
};
// Indexed by the numeric value of Kind, so the entries must stay in the order of its values.
constexpr Lines kLines[] = {
    {"El celu no deja guardar los mazos: valen mientras no cierres el juego.",
     "No pudimos leer los mazos guardados, así que no los tocamos. Lo que armes ahora vale mientras no cierres el "
     "juego.",
     "notice announce", "notice problem announce"},
    {"El celu no deja guardar las ruletas: valen mientras no cierres el juego.",
     "No pudimos leer las ruletas guardadas, así que no las tocamos. Lo que armes ahora vale mientras no cierres el "
     "juego.",
     "notice", "notice problem"},
};

}  // namespace

// The result is a position, so reordering `names` at a call changes the numbers its caller has to
// handle.
int Which(std::string_view m, std::initializer_list<const char*> names) {
  int i = 0;
  for (const char* name : names) {
    if (m == name) return i;
    ++i;
  }
  return -1;
}

// From 0 up, `editing` indexes the shelf directly, so it must be a list that exists.
Problem SaveDraft(pf::App& app, Kind kind, int editing, const std::string& name, std::vector<std::string>& items,
                  Saved* saved) {
  // Create checks a new list in that order (its items, each gone in through
  // AddTo, pass again).
  if (editing < 0) return Create(app, kind, name, items, saved);
  Shelf& s = LoadLists(app, kind);
  Problem p = CheckListName(s.lists, name, editing);
  // The item count is looked at only once the name has passed, so a draft with a bad name and too
  // few items is refused for its name.
  if (p == Problem::None && static_cast<int>(items.size()) < BoundsOf(kind).minItems) p = Problem::TooFew;
  if (p != Problem::None) return p;
  // The draft's items (each went in through AddTo) take the list's place;
  // the rename keeps the whole shelf.
  std::swap(s.lists[editing].items, items);
  // After the swap the caller's `items` holds what the list had before, no longer the draft.
  return Rename(app, kind, editing, name, saved);
}

pf::Object& Field(pf::Scene& s, pf::Object& parent, const char* name, const pf::ui::Rect& r, int max, const char* hint,
                  const char* label) {
  pf::Object& input = s.Create(name, &parent);
  pf::ui::Place(input, r);
  input.SetKind(pf::Kind::Input);
  input.SetFontSize(54);
  input.SetStyle("field");
  input.SetMaxLength(max);
  input.SetPlaceholder(hint);
  input.SetLabel(label);
  return input;
}

pf::Object& Notice(pf::Scene& s, pf::Object& parent, float top) {
  pf::Object& notice = pf::ui::Label(s, "Aviso", &parent, {16, top, 328, 52}, "", 46, "notice");
  notice.SetActive(false);
  return notice;
}

pf::Object& Row(pf::Scene& s, pf::Object& parent, const char* name, const pf::ui::Rect& r, pf::Object& screen,
                int index) {
  pf::Object& row = pf::ui::Panel(s, name, &parent, r, "player-row");
  auto& handle = row.Add<RowButtons>();
  handle.index = index;
  handle.screen = &screen;
  return row;
}

void AddButtons(pf::Scene& s, pf::Object& row, std::initializer_list<RowButton> buttons, float fontSize) {
  for (const RowButton& b : buttons) {
    // The click goes to the row, not the screen: the row's RowButtons adds the index and passes it
    // on.
    pf::Object& button = pf::ui::Button(s, b.name, &row, b.at, b.caption, &row, b.name, b.style);
    if (fontSize) button.SetFontSize(fontSize);
  }
  row.SetActive(false);
}

void OwnScreen::Tell(pf::Object* where, const std::string& line, bool problem) {
  const Lines& l = kLines[static_cast<int>(kind_)];
  where->SetText(line);
  where->SetStyle(problem ? l.problem : l.plain);
  where->SetActive(!line.empty());
}

void OwnScreen::Tell(pf::Object* where, bool problem, const char* pattern, std::string_view name, size_t n) {
  Tell(where, Fill(pattern, name, n), problem);
}

void OwnScreen::TellIfNotKept(pf::Object* where, bool kept, bool unread) {
  Shelf& s = Lists();
  // With `unread` set, a shelf that is not locked says nothing and leaves `told` false, so a later
  // save that fails can still give the warning.
  if (kept || s.told || (unread && !s.locked)) return;
  s.told = true;
  const Lines& l = kLines[static_cast<int>(kind_)];
  Tell(where, true, s.locked ? l.unreadable : l.notKept);
}

void OwnScreen::Share(int list, const char* tooLong) {
  if (!Has(list)) return;
  const List& l = Lists().lists[list];
  const bool sent = ShareList(app(), kind_, l);
  Tell(notice, !sent, sent ? "Armamos el link de @." : tooLong, l.name);
}

void OwnScreen::Ask(int list, pf::Object* question, const char* pattern) {
  if (!Has(list)) return;
  const List& l = Lists().lists[list];
  // Only the index is remembered between question and answer, so DeleteAsked has to check it
  // again.
  deleting_ = list;
  question->SetText(Fill(pattern, l.name, l.items.size()));
  confirm->SetActive(true);
}

bool OwnScreen::DeleteAsked() {
  const int list = deleting_;
  // Cleared before anything else, so a second call without a new Ask does nothing.
  deleting_ = -1;
  if (!Has(list)) return false;
  // The line is made before Delete, while the list's name is still there to read.
  const std::string line = Fill("Borramos @.", Lists().lists[list].name);
  Saved saved = Saved::Kept;
  Delete(app(), kind_, list, &saved);
  Tell(notice, line, false);
  // Comes after the "Borramos" line because it writes to the same notice: the warning, if due,
  // replaces it.
  TellIfNotKept(notice, saved == Saved::Kept);
  return true;
}

bool OwnScreen::AddTyped(std::vector<std::string>& items, pf::Object* field, pf::Object* where,
                         const char* const* lines) {
  const std::string typed = field->text();
  // An empty field leaves the notice as it was; spaces alone go on to AddTo.
  if (typed.empty()) return false;
  const Problem p = AddTo(kind_, items, typed);
  const char* line = lines[static_cast<int>(p)];
  Tell(where, p != Problem::None || !*line, line, CleanName(typed));
  // A refused text stays in the field, where it can be corrected.
  if (p != Problem::None) return false;
  field->SetText("");
  return true;
}

Problem OwnScreen::SaveTyped(int editing, pf::Object* field, std::vector<std::string>& items, pf::Object* where,
                             const char* const* lines, std::string& name, Saved& saved) {
  name = CleanName(field->text());
  // Set before saving so that `saved` has a value even when the draft is refused; it says
  // something about the store only when the result is Problem::None.
  saved = Saved::Kept;
  const Problem p = SaveDraft(app(), kind_, editing, name, items, &saved);
  if (p != Problem::None) Tell(where, true, lines[static_cast<int>(p)], name, items.size());
  return p;
}

}  // namespace group
