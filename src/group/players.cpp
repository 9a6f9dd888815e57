/*
 * Keeps the one list of players that the games read: it cleans and compares names, turns the list
 * into text and back, and applies the edits. The list lives in the app's Roster, which Load fills
 * from the settings store at its first call and hands out afterwards. Each edit goes through Load,
 * changes the list in memory and then writes all of it with Store. Add and Parse share CheckName,
 * so a stored list must meet the same rules as a typed one.
 */
#include "group/players.h"

#include <algorithm>

#include "platform/render.h"
#include "platform/settings.h"

namespace group {

namespace {

// The pads' six colours first, then six more of the same brightness.
constexpr const char* kTints[kColors] = {"#ff5c93ff", "#ff9f1cff", "#ffd23fff", "#2ec4b6ff",
                                         "#4f94ffff", "#b07cffff", "#8be04eff", "#ff4d4dff",
                                         "#5ce1ffff", "#d19a5bff", "#e6e6efff", "#e056fdff"};

// Latin-1 letters with accents, by their second UTF-8 byte after 0xC3
// (U+00C0 .. U+00FF), folded to their plain lower-case letter; 0 keeps it.
constexpr char kLatin1[64] = {
    'a', 'a', 'a', 'a', 'a', 'a', 0, 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',   // C0-CF
    0,   0,   'o', 'o', 'o', 'o', 'o', 0, 0,   'u', 'u', 'u', 'u', 'y', 0,   0,    // D0-DF
    'a', 'a', 'a', 'a', 'a', 'a', 0, 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',   // E0-EF
    0,   0,   'o', 'o', 'o', 'o', 'o', 0, 0,   'u', 'u', 'u', 'u', 'y', 0,   'y'};  // F0-FF

// A locked roster returns before SetString is reached, so the stored text stays untouched. The
// edit already made in memory stands either way.
Saved Store(pf::App& app, Roster& r) {
  if (r.locked || !app.settings().SetString(kPlayersKey, Serialize(r.players))) return Saved::OnlyThisRun;
  return Saved::Kept;
}

}  // namespace

const char* ColorTint(int color) { return kTints[std::clamp(color, 0, kColors - 1)]; }
std::string ColorStyle(int color, const char* before) {
  std::string out = before;
  out += "pc";
  // Colours count from 0 and classes from 1: colour 2 after "player-dot " gives "player-dot pc3",
  // and 13 is clamped to 11, giving "pc12".
  pf::AppendInteger(out, std::clamp(color, 0, kColors - 1) + 1);
  return out;
}

std::string CleanName(std::string_view typed) {
  std::string s(typed);
  // This also turns tabs and line breaks inside a name into spaces, which keeps the separators
  // used by Serialize out of names.
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  // Spaces and no-break spaces (0xC2 0xA0) at either end.
  size_t a = 0, b = s.size();
  // Both kinds of space can be mixed, so each turn takes one off and looks again: a space, a
  // no-break space and "Ana" move `a` to 1, then to 3. A text of spaces alone ends with `a` equal
  // to `b`, an empty name.
  for (;;) {
    if (a < b && s[a] == ' ') ++a;
    else if (b - a >= 2 && s.compare(a, 2, "\xC2\xA0") == 0) a += 2;
    else break;
  }
  for (;;) {
    if (b > a && s[b - 1] == ' ') --b;
    else if (b - a >= 2 && s.compare(b - 2, 2, "\xC2\xA0") == 0) b -= 2;
    else break;
  }
  return s.substr(a, b - a);
}

std::string FoldName(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < name.size()) {
      const auto d = static_cast<unsigned char>(name[i + 1]);
      // "á" is C3 A1: entry 0x21 of the table is 'a', and both bytes become that one letter. "Ñ"
      // is C3 91, whose entry is 0, so it goes on to the next branch and becomes C3 B1, "ñ"; it
      // stays different from "n".
      if (d >= 0x80 && d <= 0xBF && kLatin1[d - 0x80]) {
        out += kLatin1[d - 0x80];
        ++i;
      } else if (d >= 0x80 && d <= 0x9E && d != 0x97) {  // other capitals (Ñ, Ø ...): their small letter
        out += static_cast<char>(c);
        out += static_cast<char>(d + 0x20);
        ++i;
      } else {
        // Only the first byte is copied here; the second takes its own turn in the loop. "×"
        // (0x97) and "ß" (0x9F) pass this way, having no small letter 0x20 further on.
        out += static_cast<char>(c);
      }
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Bytes of the form 10xxxxxx continue a character and are not counted: "Ñu" is three bytes and
// gives 2.
int Length(std::string_view text) {
  int n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

Refusal CheckName(const std::vector<Player>& players, const std::string& clean) {
  if (clean.empty()) return Refusal::Empty;
  if (Length(clean) > kMaxName) return Refusal::TooLong;
  const std::string folded = FoldName(clean);
  // Looked at before the room left, so a repeated name in a full list is reported as Taken, not
  // Full.
  for (const Player& p : players)
    if (FoldName(p.name) == folded) return Refusal::Taken;
  if (static_cast<int>(players.size()) >= kMaxPlayers) return Refusal::Full;
  return Refusal::None;
}

// Gives the lowest free number, so a removed player's colour can go to the next one added. The 0
// at the end is for a palette with no colour left, which Add does not meet: CheckName has already
// refused a twelfth-plus-one player.
int FreeColor(const std::vector<Player>& players) {
  for (int c = 0; c < kColors; ++c)
    if (std::none_of(players.begin(), players.end(), [c](const Player& p) { return p.color == c; })) return c;
  return 0;
}

std::string Serialize(const std::vector<Player>& players) {
  // Ana with colour 0 is stored as "1\n0\tAna\n". An emptied list is stored as "1\n", which Parse
  // reads back as no players.
  std::string out = "1\n";
  for (const Player& p : players) {
    pf::AppendInteger(out, p.color);
    ((out += '\t') += p.name) += '\n';
  }
  return out;
}

std::optional<std::vector<Player>> Parse(std::string_view stored) {
  std::vector<Player> out;
  if (stored.empty()) return out;  // never written
  if (stored.substr(0, 2) != "1\n") return std::nullopt;
  stored.remove_prefix(2);
  while (!stored.empty()) {
    const size_t end = stored.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = stored.substr(0, end);
    stored.remove_prefix(end + 1);
    const size_t tab = line.find('\t');
    // The colour is one or two digits, so the tab must be at 1 or 2; a line with no tab fails here
    // too.
    if (tab != 1 && tab != 2) return std::nullopt;
    const std::optional<int> color = pf::ParseInt(std::string(line.substr(0, tab)));
    const std::string name(line.substr(tab + 1));
    if (!color || *color < 0 || *color >= kColors || CleanName(name) != name) return std::nullopt;
    // Checked against the players read so far, which catches repeated names and a thirteenth line.
    if (CheckName(out, name) != Refusal::None) return std::nullopt;
    if (std::any_of(out.begin(), out.end(), [&](const Player& p) { return p.color == *color; })) return std::nullopt;
    out.push_back({name, *color});
  }
  return out;
}

Roster& Load(pf::App& app) {
  Roster& r = app.state<Roster>();
  if (r.loaded) return r;
  // Set before reading, so a value that fails is not tried again in this run.
  r.loaded = true;
  auto& store = app.settings();
  std::optional<std::vector<Player>> read;
  if (store.Readable(kPlayersKey)) read = Parse(store.GetString(kPlayersKey));
  if (read) r.players = std::move(*read);
  else r.locked = true;  // unreadable or not ours: left as it is
  return r;
}

std::vector<Player> Playing(pf::App& app) {
  Roster& r = Load(app);
  // A lone name counts as no list for the games; the editor uses Load instead, to show it.
  if (static_cast<int>(r.players.size()) < kMinPlayers) return {};
  return r.players;
}

std::vector<std::string> Names(pf::App& app) {
  std::vector<std::string> out;
  for (const Player& p : Playing(app)) out.push_back(p.name);
  return out;
}

Refusal Add(pf::App& app, std::string_view typed, Saved* saved) {
  Roster& r = Load(app);
  const std::string clean = CleanName(typed);
  const Refusal refusal = CheckName(r.players, clean);
  if (refusal != Refusal::None) return refusal;
  // The colour is chosen before the new player is in the list.
  r.players.push_back({clean, FreeColor(r.players)});
  const Saved s = Store(app, r);
  if (saved) *saved = s;
  return Refusal::None;
}

Saved Remove(pf::App& app, int index) {
  Roster& r = Load(app);
  // Nothing changed, so the answer is Kept and no warning follows.
  if (index < 0 || index >= static_cast<int>(r.players.size())) return Saved::Kept;
  r.players.erase(r.players.begin() + index);
  return Store(app, r);
}

Saved MoveUp(pf::App& app, int index) {
  Roster& r = Load(app);
  if (index <= 0 || index >= static_cast<int>(r.players.size())) return Saved::Kept;
  // The whole Player moves, so the colour goes along with the name.
  std::swap(r.players[index - 1], r.players[index]);
  return Store(app, r);
}

}  // namespace group
