// La noche: what each named player was told to drink tonight, across the
// games, and a glass of water on time. Counted in sips ("tragos"); a shot is
// the sips its text gives it ("1 shot o 5 tragos"). Kept in the settings store
// beside the players' list; with no list nothing is counted.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "group/players.h"
#include "platform/app.h"

namespace group {

inline constexpr const char* kNightKey = "Noche";
inline constexpr int kShotSips = 5;                  // "1 shot o 5 tragos"
inline constexpr int kWaterAfter = 8;                // more sips than this since the last water: a card
inline constexpr double kWaterEvery = 20 * 60;       // seconds: at most one card per player in this time
inline constexpr double kNightLength = 12 * 3600;    // seconds: an older night starts afresh at launch

// The games that hand out drinks, in the order the chart names them.
enum class Game { Papa, Concentrados, Ruleta, QueSoy };
inline constexpr int kGames = 4;
const char* GameName(Game g);

struct Tally {
  std::string name;
  int color = 0;
  int sips = 0;
  int water = 0;       // glasses of water
  int sinceWater = 0;  // sips since the last water (or the night's start)
  double lastCard = 0; // when the water card last showed (seconds, wall clock); 0: never
  std::array<int, kGames> byGame{};
  bool operator==(const Tally&) const = default;
};

struct Night {
  double started = 0;  // wall clock of the first count; 0: nothing yet
  std::vector<Tally> players;
  bool operator==(const Night&) const = default;
};

// The stored form: "1", the start (whole seconds), then one player a line:
// colour, sips, water, since water, last card, the four games' sips and the
// name, tab separated. Parse refuses anything this program would not write.
std::string Serialize(const Night& night);
std::optional<Night> ParseNight(std::string_view stored);

// Class-wide: tonight as read from the store at the first use in a run.
struct Tonight {
  Night night;
  bool loaded = false;
  bool locked = false;  // the stored night could not be read: never written over
  bool unsaved = false; // a write was refused (or the night is locked): the count holds for this run only
};
Tonight& LoadNight(pf::App& app);

int Sips(const Night& night);    // everyone's sips
bool Anything(const Night& night);  // a sip or a glass of water counted
// Whether La noche shows at all: a list of players and something counted.
bool NightShown(pf::App& app);

// One drink a result handed to a player, as counted (to undo it).
struct Drink {
  std::string name;
  int sips = 0;
};

// Counts each drink for its player, if the player is on the list (others,
// and drinks of no sips, are left out); returns what was counted.
std::vector<Drink> Count(pf::App& app, Game game, const std::vector<Drink>& drinks, Saved* saved = nullptr);
// Takes a counted drink back ("No tomó"), never below zero.
Saved Uncount(pf::App& app, Game game, const Drink& drink);
// The first player whose water card is due now, marked as shown; or nothing.
std::optional<Player> WaterDue(pf::App& app);
Saved DrankWater(pf::App& app, std::string_view name);
Saved NewNight(pf::App& app);

}  // namespace group
