// The group's players: one list of names, typed once, that every game uses.
// Kept in the settings store under its own key; with no list (fewer than two
// names) every game plays as it always has.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"

namespace group {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 12;
inline constexpr int kMaxName = 16;  // characters, after trimming
inline constexpr int kColors = 12;   // the palette: one colour per player
inline constexpr const char* kPlayersKey = "Jugadores";

struct Player {
  std::string name;
  int color = 0;  // 0 .. kColors-1, kept for the player's whole life in the list
  bool operator==(const Player&) const = default;
};

// The palette, as "#rrggbbff" tints, and the style class of each colour
// ("pc1" .. "pc12"), which the page paints with the same colour; after
// `before`, the other classes ("btn pick pc3").
const char* ColorTint(int color);
std::string ColorStyle(int color, const char* before = "");

// What a typed name becomes: control characters as spaces, spaces around it
// trimmed. Everything else is kept exactly.
std::string CleanName(std::string_view typed);
// The form names are compared in: lower case, accents off (á = a = A).
std::string FoldName(std::string_view name);
// Characters (code points) of a UTF-8 text.
int Length(std::string_view text);

enum class Refusal { None, Empty, TooLong, Taken, Full };
// Whether `clean` (a CleanName) may join `players`.
Refusal CheckName(const std::vector<Player>& players, const std::string& clean);
// The first colour of the palette nobody has.
int FreeColor(const std::vector<Player>& players);

// The stored form: "1" on the first line, then one player a line, its colour
// number, a tab and its name. Parse refuses anything this program would not
// have written (a newer build's list, a damaged value).
std::string Serialize(const std::vector<Player>& players);
std::optional<std::vector<Player>> Parse(std::string_view stored);

// Class-wide: the list as read from the store at the first use in a run.
struct Roster {
  std::vector<Player> players;
  bool loaded = false;
  bool locked = false;  // what is stored could not be read: never written over
  bool told = false;    // the player was told the list is not kept
};

Roster& Load(pf::App& app);
// The players of the night, in the order they sit; empty with no list.
std::vector<Player> Playing(pf::App& app);
std::vector<std::string> Names(pf::App& app);

// Edits, each saved at once. A store that refuses (or a list that could not
// be read) keeps the edit for this run only; the result says so.
enum class Saved { Kept, OnlyThisRun };
Refusal Add(pf::App& app, std::string_view typed, Saved* saved = nullptr);
Saved Remove(pf::App& app, int index);
Saved MoveUp(pf::App& app, int index);  // one seat earlier; the first stays

}  // namespace group
