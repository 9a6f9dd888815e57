#include "group/own.h"

namespace group {

namespace {

struct Lines {
  const char* notKept;
  const char* unreadable;
  const char* plain;    // the notice's styles
  const char* problem;
};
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

int Which(std::string_view m, std::initializer_list<const char*> names) {
  int i = 0;
  for (const char* name : names) {
    if (m == name) return i;
    ++i;
  }
  return -1;
}

Problem SaveDraft(pf::App& app, Kind kind, int editing, const std::string& name, std::vector<std::string>& items,
                  Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  const Bounds& b = BoundsOf(kind);
  Problem p = CheckListName(s.lists, name, editing);
  if (p == Problem::None && editing < 0 && static_cast<int>(s.lists.size()) >= b.maxLists) p = Problem::Full;
  if (p == Problem::None && static_cast<int>(items.size()) < b.minItems) p = Problem::TooFew;
  if (p != Problem::None) return p;
  if (editing < 0) return Create(app, kind, name, items, saved);
  // The draft's items (each went in through AddTo) take the list's place;
  // the rename keeps the whole shelf.
  std::swap(s.lists[editing].items, items);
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
  if (kept || s.told || (unread && !s.locked)) return;
  s.told = true;
  const Lines& l = kLines[static_cast<int>(kind_)];
  Tell(where, true, s.locked ? l.unreadable : l.notKept);
}

}  // namespace group
