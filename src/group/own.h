// What the screens of the group's own lists share, Que soy's "Mis palabras"
// and the Ruleta's "Mi ruleta" with its editor: the notice line, what they
// say when the phone does not keep the lists, the rows' buttons and the
// keeping of an edited list.
#pragma once

#include <initializer_list>
#include <string_view>

#include "group/decks.h"
#include "platform/app.h"
#include "platform/ui.h"

namespace group {

// Where `m` is among `names`, or -1: a screen's messages, by number.
int Which(std::string_view m, std::initializer_list<const char*> names);

// A draft kept as the list at `editing` (-1: a new list) under `name` (a
// CleanName): refused for the name first, then for no room (Full), then for
// too few items (TooFew). An edited list takes the draft's items.
Problem SaveDraft(pf::App& app, Kind kind, int editing, const std::string& name, std::vector<std::string>& items,
                  Saved* saved);

// The screens' parts: a text field (`max` characters, 0: no limit) and the
// notice line, hidden until it says something.
pf::Object& Field(pf::Scene& s, pf::Object& parent, const char* name, const pf::ui::Rect& r, int max, const char* hint,
                  const char* label);
pf::Object& Notice(pf::Scene& s, pf::Object& parent, float top);
// A row of a list ("player-row", hidden), whose buttons tell `screen` their
// message with the row's `index`; each button sends its own name.
struct RowButton {
  const char* name;
  const char* caption;
  pf::ui::Rect at;
  const char* style;
};
pf::Object& Row(pf::Scene& s, pf::Object& parent, const char* name, const pf::ui::Rect& r, pf::Object& screen,
                int index);
// The row's buttons, after its texts; `fontSize` 0 keeps the buttons' own.
void AddButtons(pf::Scene& s, pf::Object& row, std::initializer_list<RowButton> buttons, float fontSize);

// A screen of a kind's lists (Deck or Wheel).
class OwnScreen : public pf::Component {
 public:
  pf::Object* notice = nullptr;   // the screen's notice line (the list's, where there is one)
  pf::Object* confirm = nullptr;  // the question before a list goes, if the screen asks it

 protected:
  explicit OwnScreen(Kind kind) : kind_(kind) {}
  Shelf& Lists() { return LoadLists(app(), kind_); }
  bool Has(int list) { return list >= 0 && list < static_cast<int>(Lists().lists.size()); }
  // `line` on `where`, shown when it says something.
  void Tell(pf::Object* where, const std::string& line, bool problem);
  // ... the line made of `pattern` as Fill makes it.
  void Tell(pf::Object* where, bool problem, const char* pattern, std::string_view name = {}, size_t n = 0);
  // Once a run, that the lists are not kept (a store that refuses, or lists
  // that could not be read); `unread` says only the latter, when it is so.
  void TellIfNotKept(pf::Object* where, bool kept, bool unread = false);
  // The list's link sent, and the notice saying so; `tooLong` when it does
  // not fit in one.
  void Share(int list, const char* tooLong);
  // The question about deleting `list`, `pattern` as Fill makes it with the
  // list's name and number of items.
  void Ask(int list, pf::Object* question, const char* pattern);
  // The list asked about deleted, and the notice saying so; false (nothing
  // done) when it is not there any more.
  bool DeleteAsked();
  // What `field` holds, trimmed, added to `items`: `lines` (by Problem, the
  // first for one that went in) on `where`, and the field emptied. True when
  // it went in.
  bool AddTyped(std::vector<std::string>& items, pf::Object* field, pf::Object* where, const char* const* lines);
  // `items` kept under the name in `field` as the list at `editing` (-1: a
  // new list), as SaveDraft does; a refusal says `lines` (by Problem) on
  // `where`. The name, trimmed, goes to `name`.
  Problem SaveTyped(int editing, pf::Object* field, std::vector<std::string>& items, pf::Object* where,
                    const char* const* lines, std::string& name, Saved& saved);
  const Kind kind_;
  int deleting_ = -1;
};

// Forwards a row's button to its screen with the row's index.
class RowButtons : public pf::Component {
 public:
  static constexpr bool kCloneable = true;
  int index = 0;
  pf::Object* screen = nullptr;
  bool Receive(std::string_view m, const pf::Arg&) override { return screen->SendMessage(m, index), true; }
};

}  // namespace group
