/*
 * Keeps each player's sips and glasses of water in one shared Tonight, read from the settings
 * store at first use. Count, Uncount, DrankWater and NewNight fetch it through LoadNight, change
 * it in memory and pass it to Store, which writes the whole night and reports whether it was kept;
 * a refused write leaves the change in memory. Serialize and ParseNight must agree on the order of
 * fields, and ParseNight also checks the sums that Count and Uncount maintain.
 */
#include "group/night.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"
#include "platform/settings.h"

namespace group {

namespace {

constexpr int kMaxCount = 1000000;  // a count beyond any night: a damaged value

// A whole number from 0 to `max`, digits only; -1 otherwise.
long long Whole(std::string_view s, long long max) {
  // Thirteen digits fit easily in a long long, so the loop cannot overflow before the bound is
  // checked.
  if (s.empty() || s.size() > 13) return -1;
  long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v <= max ? v : -1;
}

// The next field of `line` up to `sep` (or its end), taken off the line.
std::string_view Field(std::string_view& line, char sep) {
  const size_t at = line.find(sep);
  const std::string_view f = line.substr(0, at);
  line.remove_prefix(at == std::string_view::npos ? line.size() : at + 1);
  return f;
}

Saved Store(pf::App& app, Tonight& t) {
  // The lock is tested first, so SetString is not reached and the unreadable value stays as
  // stored.
  if (t.locked || !app.settings().SetString(kNightKey, Serialize(t.night))) {
    t.unsaved = true;
    return Saved::OnlyThisRun;
  }
  return Saved::Kept;
}

// The pointer goes into the vector: adding a player may move the tallies and leave it dangling.
Tally* Find(Night& n, std::string_view name) {
  for (Tally& t : n.players)
    if (t.name == name) return &t;
  return nullptr;
}

const Player* OnList(pf::App& app, std::string_view name) {
  const Roster& r = Load(app);
  // A list too short to play with counts as no list.
  if (static_cast<int>(r.players.size()) < kMinPlayers) return nullptr;
  for (const Player& p : r.players)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

const char* GameName(Game g) {
  constexpr const char* kNames[kGames] = {"La papa", "Concentrados", "Ruleta", "Que soy"};
  return kNames[static_cast<int>(g)];
}

namespace {
// A player's numbers in their stored order, the separator after each, and the bound of each.
constexpr char kSeparators[] = "\t\t\t\t\t,,,\t";
constexpr int kNumbers = 9;
constexpr long long kMaxTime = 100000000000LL;  // seconds: far beyond any clock

// ParseNight reads these back by position, so a change of order here must be made there too.
std::array<long long, kNumbers> NumbersOf(const Tally& t) {
  return {t.color, t.sips, t.water, t.sinceWater, static_cast<long long>(t.lastCard),
          t.byGame[0], t.byGame[1], t.byGame[2], t.byGame[3]};
}
}  // namespace

// With colour 2, 7 sips, 1 water, 3 since it, no card and games 4, 0, 3, 0, Ana's line holds 2, 7,
// 1, 3, 0, then 4,0,3,0 and her name.
std::string Serialize(const Night& night) {
  std::string out = "1\n";
  pf::AppendInteger(out, static_cast<long long>(night.started));
  out += '\n';
  for (const Tally& t : night.players) {
    const auto v = NumbersOf(t);
    for (int i = 0; i < kNumbers; ++i) pf::AppendInteger(out, v[static_cast<size_t>(i)]), out += kSeparators[i];
    (out += t.name) += '\n';
  }
  return out;
}

std::optional<Night> ParseNight(std::string_view stored) {
  Night out;
  if (stored.empty()) return out;  // never written
  if (stored.substr(0, 2) != "1\n" || stored.back() != '\n') return std::nullopt;
  stored.remove_prefix(2);
  const long long started = Whole(Field(stored, '\n'), kMaxTime);
  if (started < 0) return std::nullopt;
  out.started = static_cast<double>(started);
  while (!stored.empty()) {
    std::string_view line = Field(stored, '\n');
    long long v[kNumbers];
    for (int i = 0; i < kNumbers; ++i) {
      const size_t at = line.find(kSeparators[i]);
      if (at == std::string_view::npos) return std::nullopt;
      // Field 4 is the last card's clock time, far above any count, hence its own bound. A wrong
      // separator ends up inside the field, where Whole refuses it.
      v[i] = Whole(line.substr(0, at), i == 4 ? kMaxTime : kMaxCount);
      if (v[i] < 0) return std::nullopt;
      line.remove_prefix(at + 1);
    }
    Tally t{std::string(line), static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
            static_cast<int>(v[3]), static_cast<double>(v[4]),
            {static_cast<int>(v[5]), static_cast<int>(v[6]), static_cast<int>(v[7]), static_cast<int>(v[8])}};
    // The games' sips must add up to the total: 7 passes as 4, 0, 3, 0 but not as 4, 0, 2, 0.
    if (v[0] >= kColors || v[5] + v[6] + v[7] + v[8] != v[1] || v[3] > v[1]) return std::nullopt;
    // A repeated name is refused because Find would only ever reach the first.
    if (t.name.empty() || CleanName(t.name) != t.name || Length(t.name) > kMaxName || Find(out, t.name))
      return std::nullopt;
    out.players.push_back(std::move(t));
  }
  return out;
}

Tonight& LoadNight(pf::App& app) {
  Tonight& t = app.state<Tonight>();
  if (t.loaded) return t;
  // Set before reading, so a failed read is not tried again in this run.
  t.loaded = true;
  auto& store = app.settings();
  std::optional<Night> read;
  if (store.Readable(kNightKey)) read = ParseNight(store.GetString(kNightKey));
  if (!read) {
    t.locked = true;  // unreadable or not ours: left as it is, tonight counts in memory
    return t;
  }
  // A night older than its length starts afresh (written at the next count).
  if (read->started > 0 && app.device().Clock() - read->started > kNightLength) read = Night{};
  t.night = std::move(*read);
  return t;
}

int Sips(const Night& night) {
  int n = 0;
  for (const Tally& t : night.players) n += t.sips;
  return n;
}

bool Anything(const Night& night) {
  return std::any_of(night.players.begin(), night.players.end(),
                     [](const Tally& t) { return t.sips > 0 || t.water > 0; });
}

bool NightShown(pf::App& app) {
  return static_cast<int>(Load(app).players.size()) >= kMinPlayers && Anything(LoadNight(app).night);
}

std::vector<Drink> Count(pf::App& app, Game game, const std::vector<Drink>& drinks, Saved* saved) {
  std::vector<Drink> counted;
  Tonight& t = LoadNight(app);
  for (const Drink& d : drinks) {
    const Player* p = OnList(app, d.name);
    if (!p || d.sips <= 0) continue;
    if (t.night.started <= 0) t.night.started = std::floor(app.device().Clock());
    Tally* tally = Find(t.night, d.name);
    if (!tally) {
      t.night.players.push_back({d.name, p->color});
      // Taken after the push, which may have moved the vector.
      tally = &t.night.players.back();
    }
    tally->color = p->color;
    // Stops at the bound ParseNight accepts: at 999998, a drink of 5 counts 2, and the returned
    // Drink says 2, so undoing it takes back just that.
    const int sips = std::min(d.sips, kMaxCount - tally->sips);
    tally->sips += sips;
    tally->sinceWater += sips;
    tally->byGame[static_cast<int>(game)] += sips;
    counted.push_back({d.name, sips});
  }
  const Saved s = counted.empty() ? Saved::Kept : Store(app, t);
  if (saved) *saved = s;
  return counted;
}

Saved Uncount(pf::App& app, Game game, const Drink& drink) {
  Tonight& t = LoadNight(app);
  Tally* tally = Find(t.night, drink.name);
  if (!tally || drink.sips <= 0) return Saved::Kept;
  int& fromGame = tally->byGame[static_cast<int>(game)];
  // Limited by this game's own sips, so the total and the game fall together: with 3 left, undoing
  // 5 takes 3.
  const int sips = std::min(drink.sips, fromGame);
  fromGame -= sips;
  tally->sips -= sips;
  // Water drunk since the drink has already reset this to 0, hence the floor.
  tally->sinceWater = std::max(0, tally->sinceWater - sips);
  return Store(app, t);
}

std::optional<Player> WaterDue(pf::App& app) {
  Tonight& t = LoadNight(app);
  const double now = app.device().Clock();
  for (Tally& tally : t.night.players) {
    const Player* p = OnList(app, tally.name);
    if (!p || tally.sinceWater <= kWaterAfter) continue;
    // A card shown at 1000 holds off the next until 2200. If the clock was set back before the
    // last card, the wait is dropped.
    if (tally.lastCard > 0 && now - tally.lastCard < kWaterEvery && now >= tally.lastCard) continue;
    // Marked before returning, so the next call moves on to another player.
    tally.lastCard = std::floor(now);
    Store(app, t);
    return *p;
  }
  return std::nullopt;
}

Saved DrankWater(pf::App& app, std::string_view name) {
  Tonight& t = LoadNight(app);
  Tally* tally = Find(t.night, name);
  if (!tally) return Saved::Kept;
  ++tally->water;
  tally->sinceWater = 0;
  return Store(app, t);
}

Saved NewNight(pf::App& app) {
  Tonight& t = LoadNight(app);
  // Only the night is replaced: the flags stay, so a locked store is still not written over.
  t.night = Night{};
  return Store(app, t);
}

}  // namespace group
