/*
 * Keeps the user's named lists of short texts, in one shelf for wheels and one for decks, and
 * checks, edits and stores them. A shelf is read from the settings on first use and then lives in
 * the app's state. An edit loads the shelf, checks the cleaned text, changes the lists in memory
 * and writes the whole shelf back as text. The same checks run again on the text when it is read,
 * so an edit that broke a rule would make the next run refuse the entire shelf.
 */
#include "group/decks.h"

#include <algorithm>

#include "platform/settings.h"

namespace group {

namespace {

struct Shelves {
  Shelf of[2];  // Deck, Wheel
};

const char* KeyOf(Kind kind) { return kind == Kind::Wheel ? kWheelsKey : kDecksKey; }

// A locked shelf is not written, so stored text that couldn't be read stays as it was. The change
// then lives in memory alone.
Saved Store(pf::App& app, Kind kind, const Shelf& s) {
  if (s.locked || !app.settings().SetString(KeyOf(kind), SerializeLists(s.lists))) return Saved::OnlyThisRun;
  return Saved::Kept;
}

// A failed write is not a Problem: the edit has already been made, and only `saved` tells that it
// won't outlast this run.
Problem Stored(pf::App& app, Kind kind, const Shelf& s, Saved* saved) {
  const Saved k = Store(app, kind, s);
  if (saved) *saved = k;
  return Problem::None;
}

// The pointer lasts only until a list is added or erased.
List* At(Shelf& s, int index) {
  return index >= 0 && index < static_cast<int>(s.lists.size()) ? &s.lists[index] : nullptr;
}

// The first `n` characters of a text.
std::string_view Head(std::string_view text, int n) {
  // Only bytes that start a character count down `n`, so a cut never splits one: "año" with n = 2
  // stops at the "o", at i = 3, and gives "añ".
  size_t i = 0;
  for (; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n-- == 0) break;
  return text.substr(0, i);
}

}  // namespace

Chars CheckChars(std::string_view text, bool lineBreaks) {
  constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};  // below these, a longer form is overlong
  for (size_t i = 0; i < text.size();) {
    const unsigned c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && !(lineBreaks && c == '\n')) || c == 0x7F) return Chars::Control;
      if (c == '<' || c == '>') return Chars::Markup;
      ++i;
      continue;
    }
    // `more` is how many bytes follow the lead byte. It is 0 for a stray continuation byte, which
    // is refused, as is a character cut off by the end of the text.
    const size_t more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (!more || c > 0xF4 || text.size() - i <= more) return Chars::Encoding;
    // The mask keeps the lead byte's payload. For "ñ" (C3 B1), more = 1 gives C3 & 1F = 3, and the
    // loop makes it 3 << 6 | 0x31 = 0xF1.
    uint32_t code = c & (0x3F >> more);
    for (size_t k = 1; k <= more; ++k) {
      const unsigned b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return Chars::Encoding;
      code = code << 6 | (b & 0x3F);
    }
    if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Chars::Encoding;
    i += more + 1;
  }
  return Chars::Fine;
}

// Expects a name already through CleanName. `self` is the index of the list being renamed, which
// may keep its own name. Taken is tested last, so it means that the name is otherwise fine;
// FreeName relies on that.
Problem CheckListName(const std::vector<List>& lists, const std::string& clean, int self) {
  if (clean.empty()) return Problem::Empty;
  if (Length(clean) > kMaxListName) return Problem::TooLong;
  // This also refuses a tab, which at the start of a stored line would turn the name into an item.
  if (CheckChars(clean) != Chars::Fine) return Problem::BadChar;
  const std::string folded = FoldName(clean);
  for (size_t i = 0; i < lists.size(); ++i)
    if (static_cast<int>(i) != self && FoldName(lists[i].name) == folded) return Problem::Taken;
  return Problem::None;
}

// Full comes last, so a repeat offered to a full list is reported as Repeated.
Problem CheckItem(Kind kind, const std::vector<std::string>& items, const std::string& clean) {
  const Bounds& b = BoundsOf(kind);
  if (clean.empty()) return Problem::Empty;
  if (Length(clean) > b.maxLength) return Problem::TooLong;
  if (CheckChars(clean) != Chars::Fine || (kind == Kind::Statements && clean.find('#') != std::string::npos))
    return Problem::BadChar;  // '#' ends a stored statement
  const std::string folded = FoldName(clean);
  for (const std::string& item : items)
    if (FoldName(item) == folded) return Problem::Repeated;
  if (static_cast<int>(items.size()) >= b.maxItems) return Problem::Full;
  return Problem::None;
}

// Checks a list on its own; whether its name clashes with another's is left to the caller. Repeats
// are reported only after each item has passed, so a bad item wins over an earlier repeat.
Flaw FlawOf(Kind kind, const List& list) {
  const Bounds& b = BoundsOf(kind);
  if (kind == Kind::Statements ? !list.name.empty() : CheckListName({}, list.name) != Problem::None) return Flaw::Name;
  if (CleanName(list.name) != list.name) return Flaw::Untrimmed;
  const int n = static_cast<int>(list.items.size());
  if (n < b.minItems || n > b.maxItems) return Flaw::Count;
  std::vector<std::string> folded;
  bool repeated = false;
  for (const std::string& item : list.items) {
    if (CheckItem(kind, {}, item) != Problem::None) return Flaw::Item;
    if (CleanName(item) != item) return Flaw::Untrimmed;
    std::string f = FoldName(item);
    for (const std::string& seen : folded) repeated |= seen == f;
    folded.push_back(std::move(f));
  }
  return repeated ? Flaw::Repeated : Flaw::None;
}

std::string Fill(const char* pattern, std::string_view name, size_t n) {
  std::string out;
  FillIn(out, pattern, name, n);
  return out;
}

// Appends the pattern with '@' as the name in «», '~' as the bare name and '#' as the number: "~
// (#)" with "Fiesta" and 2 adds "Fiesta (2)". The inserted name is not scanned for marks.
void FillIn(std::string& out, const char* pattern, std::string_view name, size_t n) {
  for (const char* c = pattern; *c; ++c) {
    if (*c == '@') (out += "«") += name, out += "»";
    else if (*c == '~') out += name;
    else if (*c == '#') out += std::to_string(n);
    else out += *c;
  }
}

Problem AddTo(Kind kind, std::vector<std::string>& items, std::string_view typed) {
  std::string clean = CleanName(typed);
  const Problem p = CheckItem(kind, items, clean);
  if (p == Problem::None) items.push_back(std::move(clean));
  return p;
}

Pasted AddLines(Kind kind, std::vector<std::string>& items, std::string_view pasted) {
  Pasted out;
  out.added = AddEachLine(kind, items, pasted, [&out](Refused&& r) { out.refused.push_back(std::move(r)); });
  return out;
}

// With "Fiesta" and "Fiesta (2)" taken, gives "Fiesta (3)". Each try cuts the original name, not
// the last candidate, so suffixes don't pile up and the result fits kMaxListName. A name refused
// for another reason comes back unchanged.
std::string FreeName(const std::vector<List>& lists, const std::string& name) {
  std::string candidate = name;
  for (int n = 2; CheckListName(lists, candidate) == Problem::Taken; ++n) {
    const std::string suffix = Fill(" (#)", {}, n);
    candidate = CleanName(Head(name, kMaxListName - Length(suffix))) + suffix;
  }
  return candidate;
}

// One line per name, and a tab before each item: "Fiesta" with "a" and "b" gives
// "1\nFiesta\n\ta\n\tb\n". No lists gives "1\n", which differs from a key never written.
std::string SerializeLists(const std::vector<List>& lists) {
  std::string out = "1\n";
  for (const List& list : lists) {
    (out += list.name) += '\n';
    for (const std::string& item : list.items) ((out += '\t') += item) += '\n';
  }
  return out;
}

// Returns nullopt if anything is wrong, never part of the lists, because a later save would
// overwrite the rest.
std::optional<std::vector<List>> ParseLists(Kind kind, std::string_view stored) {
  std::vector<List> out;
  if (stored.empty()) return out;  // never written
  if (kind == Kind::Statements || stored.substr(0, 2) != "1\n") return std::nullopt;
  stored.remove_prefix(2);
  while (!stored.empty()) {
    const size_t end = stored.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = stored.substr(0, end);
    stored.remove_prefix(end + 1);
    if (line.empty() || line[0] != '\t') {
      if (static_cast<int>(out.size()) == BoundsOf(kind).maxLists) return std::nullopt;
      out.push_back({std::string(line), {}});
    } else if (out.empty() || static_cast<int>(out.back().items.size()) == BoundsOf(kind).maxItems) {
      return std::nullopt;
    } else {
      out.back().items.push_back(std::string(line.substr(1)));
    }
  }
  // Names are compared only once all the lists are in, each skipping itself by index.
  for (size_t i = 0; i < out.size(); ++i)
    if (FlawOf(kind, out[i]) != Flaw::None || CheckListName(out, out[i].name, static_cast<int>(i)) != Problem::None)
      return std::nullopt;
  return out;
}

Shelf& LoadLists(pf::App& app, Kind kind) {
  const bool wheels = kind == Kind::Wheel;
  Shelf& s = app.state<Shelves>().of[wheels];
  if (s.loaded) return s;
  s.loaded = true;
  auto& store = app.settings();
  // Unreadable or not ours: left as it is.
  if (!store.Readable(KeyOf(kind))) return s.locked = true, s;
  // Any kind but Wheel shares the deck shelf and is read as Deck, since ParseLists refuses
  // Statements.
  std::optional<std::vector<List>> read = ParseLists(wheels ? Kind::Wheel : Kind::Deck, store.GetString(KeyOf(kind)));
  if (read) s.lists = std::move(*read);
  else s.locked = true;
  return s;
}

// The list is built aside and joins the shelf only when everything passes; the first refused item
// stops it and leaves the shelf untouched.
Problem Create(pf::App& app, Kind kind, std::string_view name, const std::vector<std::string>& items, Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  List list{CleanName(name), {}};
  Problem p = CheckListName(s.lists, list.name);
  if (p == Problem::None && static_cast<int>(s.lists.size()) >= BoundsOf(kind).maxLists) p = Problem::Full;
  for (size_t i = 0; p == Problem::None && i < items.size(); ++i) p = AddTo(kind, list.items, items[i]);
  if (p == Problem::None && static_cast<int>(list.items.size()) < BoundsOf(kind).minItems) p = Problem::TooFew;
  if (p != Problem::None) return p;
  s.lists.push_back(std::move(list));
  return Stored(app, kind, s, saved);
}

Problem Rename(pf::App& app, Kind kind, int list, std::string_view name, Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  List* l = At(s, list);
  if (!l) return Problem::Missing;
  std::string clean = CleanName(name);
  const Problem p = CheckListName(s.lists, clean, list);
  if (p != Problem::None) return p;
  l->name = std::move(clean);
  return Stored(app, kind, s, saved);
}

Problem AddItem(pf::App& app, Kind kind, int list, std::string_view typed, Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  List* l = At(s, list);
  if (!l) return Problem::Missing;
  const Problem p = AddTo(kind, l->items, typed);
  return p != Problem::None ? p : Stored(app, kind, s, saved);
}

// `saved` is set only when something was added, so the caller must give it a starting value.
Pasted PasteItems(pf::App& app, Kind kind, int list, std::string_view pasted, Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  List* l = At(s, list);
  if (!l) return {};
  Pasted out = AddLines(kind, l->items, pasted);
  if (out.added) Stored(app, kind, s, saved);
  return out;
}

Problem RemoveItem(pf::App& app, Kind kind, int list, int item, Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  List* l = At(s, list);
  if (!l || item < 0 || item >= static_cast<int>(l->items.size())) return Problem::Missing;
  // A list stored below its minimum would fail FlawOf on the next load and lock the shelf.
  if (static_cast<int>(l->items.size()) <= BoundsOf(kind).minItems) return Problem::TooFew;
  l->items.erase(l->items.begin() + item);
  return Stored(app, kind, s, saved);
}

// Later lists move down by one, so indices held by callers go stale.
Problem Delete(pf::App& app, Kind kind, int list, Saved* saved) {
  Shelf& s = LoadLists(app, kind);
  if (!At(s, list)) return Problem::Missing;
  s.lists.erase(s.lists.begin() + list);
  return Stored(app, kind, s, saved);
}

Problem SaveReceived(pf::App& app, Kind kind, const List& received, Saved* saved) {
  const std::string name = FreeName(LoadLists(app, kind).lists, CleanName(received.name));
  return Create(app, kind, name, received.items, saved);
}

}  // namespace group
