// The group's own cards: its Que soy decks ("Mis palabras") and its Ruleta
// wheels ("Mi ruleta"), kept on the phone under keys of their own, and the
// rules that every list of them follows, shared links included (share.h).
// The players' own Yo nunca statements stay where the game keeps them
// (yonunca/lists.h); only their rules for a link live here.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "group/players.h"
#include "platform/random.h"

namespace group {

// What a list holds: a Que soy deck's words, a wheel's forfeits, or Yo nunca
// statements (these last only ever travel in a link).
enum class Kind { Deck, Wheel, Statements };

struct Bounds {
  int minItems, maxItems;
  int maxLength;  // characters of an item
  int maxLists;   // kept at once on the phone
};
inline constexpr int kMaxListName = 24;  // characters of a deck's or wheel's name
inline constexpr Bounds kBounds[] = {
    {10, 300, 40, 20},  // Deck
    {2, 24, 120, 10},   // Wheel
    {1, 200, 120, 0},   // Statements: 120 is the editor's field; 200 fit a link
};
inline const Bounds& BoundsOf(Kind kind) { return kBounds[static_cast<int>(kind)]; }

inline constexpr const char* kDecksKey = "MisPalabras";
inline constexpr const char* kWheelsKey = "MisRuletas";

// A deck or a wheel: its name and its words or texts, in the players' order.
// Statements in a link have no name.
struct List {
  std::string name;
  std::vector<std::string> items;
  bool operator==(const List&) const = default;
};

// Why a name, an item or an edit was refused.
enum class Problem {
  None,
  Empty,     // nothing left after trimming
  TooLong,
  BadChar,   // '<' or '>', a Yo nunca statement's '#', or bytes that are not text
  Repeated,  // an item already in the list (case and accents aside)
  Taken,     // a name another list has (case and accents aside)
  Full,      // no room for one more item, or one more list
  TooFew,    // a list that would hold fewer items than it needs
  Missing,   // no such list or item
};

// What is wrong with a text's characters, first fault found: bytes that are
// not UTF-8 (overlong forms and surrogate halves included), a control
// character (below U+0020, U+007F; '\n' allowed if `lineBreaks`), or '<' '>'.
enum class Chars { Fine, Encoding, Control, Markup };
Chars CheckChars(std::string_view text, bool lineBreaks = false);

// Whether `clean` (a CleanName) may be a list's name among `lists`; the list
// at `self` (a rename) does not count.
Problem CheckListName(const std::vector<List>& lists, const std::string& clean, int self = -1);
// Whether `clean` (a CleanName) may join `items` of a list of this kind.
Problem CheckItem(Kind kind, const std::vector<std::string>& items, const std::string& clean);
// What keeps a whole list, as it is, from following its kind's rules: its
// name (a deck's or wheel's: a free-standing CheckListName; statements: none),
// its number of items, an item (CheckItem), two alike, or a name or item with
// something to trim.
enum class Flaw { None, Name, Count, Item, Repeated, Untrimmed };
Flaw FlawOf(Kind kind, const List& list);

// `pattern` with '@' as the name in «», '~' as the name as it is, and '#' as `n`:
// the screens' lines about a list or an item.
std::string Fill(const char* pattern, std::string_view name = {}, size_t n = 0);
// ... added at the end of `out`.
void FillIn(std::string& out, const char* pattern, std::string_view name = {}, size_t n = 0);

// A typed item, trimmed, added to a list being written (a draft, say).
Problem AddTo(Kind kind, std::vector<std::string>& items, std::string_view typed);
// A paste: one item a line, each trimmed, blank lines skipped. Says which
// lines were left out and why (TooLong, BadChar, Repeated, Full).
struct Refused {
  std::string line;
  Problem why;
};
struct Pasted {
  int added = 0;
  std::vector<Refused> refused;
};
Pasted AddLines(Kind kind, std::vector<std::string>& items, std::string_view pasted);
// The same paste, each line left out handed to `refused` (a Refused&&)
// instead of kept; says how many went in.
template <class Out>
int AddEachLine(Kind kind, std::vector<std::string>& items, std::string_view pasted, Out&& refused) {
  int added = 0;
  while (!pasted.empty()) {
    const size_t end = std::min(pasted.find('\n'), pasted.size());
    std::string line = CleanName(pasted.substr(0, end));
    pasted.remove_prefix(std::min(end + 1, pasted.size()));
    if (line.empty()) continue;
    const Problem p = AddTo(kind, items, line);
    if (p == Problem::None) ++added;
    else refused(Refused{std::move(line), p});
  }
  return added;
}

// `name`, or the first of "name (2)", "name (3)" ... no list has, its base
// shortened to keep the whole within kMaxListName.
std::string FreeName(const std::vector<List>& lists, const std::string& name);

// A slot of a wheel, each with the same odds.
inline int Spin(pf::Random& random, const List& wheel) { return random.Range(0, static_cast<int>(wheel.items.size())); }

// The stored form: "1" on the first line, then each list: its name on a line,
// then its items, each on a line after a tab. Parse refuses anything this
// program would not have written.
std::string SerializeLists(const std::vector<List>& lists);
std::optional<std::vector<List>> ParseLists(Kind kind, std::string_view stored);

// Class-wide, one per kind: the lists as read at the first use in a run.
struct Shelf {
  std::vector<List> lists;
  bool loaded = false;
  bool locked = false;  // what is stored could not be read: never written over
  bool told = false;    // the player was told the lists are not kept
};
Shelf& LoadLists(pf::App& app, Kind kind);  // Deck or Wheel

// Edits, each saved at once; a store that refuses (or lists that could not be
// read) keeps the edit for this run only, and `saved` says so. Nothing is
// changed when the result is not None.
Problem Create(pf::App& app, Kind kind, std::string_view name, const std::vector<std::string>& items,
               Saved* saved = nullptr);
Problem Rename(pf::App& app, Kind kind, int list, std::string_view name, Saved* saved = nullptr);
Problem AddItem(pf::App& app, Kind kind, int list, std::string_view typed, Saved* saved = nullptr);
// Adds the lines it can (none to a list that is not there).
Pasted PasteItems(pf::App& app, Kind kind, int list, std::string_view pasted, Saved* saved = nullptr);
Problem RemoveItem(pf::App& app, Kind kind, int list, int item, Saved* saved = nullptr);
Problem Delete(pf::App& app, Kind kind, int list, Saved* saved = nullptr);
// A list from a link, kept after the others under FreeName of its name.
Problem SaveReceived(pf::App& app, Kind kind, const List& received, Saved* saved = nullptr);

}  // namespace group
