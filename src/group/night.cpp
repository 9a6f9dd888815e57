#include "group/night.h"

#include <algorithm>
#include <cmath>

#include "platform/settings.h"

namespace group {

namespace {

constexpr int kMaxCount = 1000000;  // a count beyond any night: a damaged value

// A whole number from 0 to `max`, digits only; -1 otherwise.
long long Whole(std::string_view s, long long max) {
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
  if (t.locked || !app.settings().SetString(kNightKey, Serialize(t.night))) {
    t.unsaved = true;
    return Saved::OnlyThisRun;
  }
  return Saved::Kept;
}

Tally* Find(Night& n, std::string_view name) {
  for (Tally& t : n.players)
    if (t.name == name) return &t;
  return nullptr;
}

const Player* OnList(pf::App& app, std::string_view name) {
  const Roster& r = Load(app);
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

std::string Serialize(const Night& night) {
  std::string out = "1\n" + std::to_string(static_cast<long long>(night.started)) + "\n";
  for (const Tally& t : night.players) {
    out += std::to_string(t.color) + "\t" + std::to_string(t.sips) + "\t" + std::to_string(t.water) + "\t" +
           std::to_string(t.sinceWater) + "\t" + std::to_string(static_cast<long long>(t.lastCard)) + "\t";
    for (int g = 0; g < kGames; ++g) out += std::to_string(t.byGame[g]) + (g + 1 < kGames ? "," : "\t");
    out += t.name + "\n";
  }
  return out;
}

std::optional<Night> ParseNight(std::string_view stored) {
  Night out;
  if (stored.empty()) return out;  // never written
  if (stored.substr(0, 2) != "1\n") return std::nullopt;
  stored.remove_prefix(2);
  constexpr long long kMaxTime = 100000000000LL;  // seconds: far beyond any clock
  std::vector<std::string_view> lines;
  while (!stored.empty()) {
    const size_t end = stored.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    lines.push_back(stored.substr(0, end));
    stored.remove_prefix(end + 1);
  }
  if (lines.empty()) return std::nullopt;
  const long long started = Whole(lines[0], kMaxTime);
  if (started < 0) return std::nullopt;
  out.started = static_cast<double>(started);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    Tally t;
    long long v[5];
    for (long long& x : v) {
      if (line.find('\t') == std::string_view::npos) return std::nullopt;
      x = Whole(Field(line, '\t'), &x == &v[4] ? kMaxTime : kMaxCount);
      if (x < 0) return std::nullopt;
    }
    if (v[0] >= kColors) return std::nullopt;
    t.color = static_cast<int>(v[0]);
    t.sips = static_cast<int>(v[1]);
    t.water = static_cast<int>(v[2]);
    t.sinceWater = static_cast<int>(v[3]);
    t.lastCard = static_cast<double>(v[4]);
    if (line.find('\t') == std::string_view::npos) return std::nullopt;
    std::string_view games = Field(line, '\t');
    int sum = 0;
    for (int g = 0; g < kGames; ++g) {
      const long long x = Whole(Field(games, g + 1 < kGames ? ',' : '\0'), kMaxCount);
      if (x < 0) return std::nullopt;
      t.byGame[g] = static_cast<int>(x);
      sum += t.byGame[g];
    }
    if (!games.empty() || sum != t.sips || t.sinceWater > t.sips) return std::nullopt;
    t.name = std::string(line);
    if (t.name.empty() || CleanName(t.name) != t.name || Length(t.name) > kMaxName) return std::nullopt;
    if (Find(out, t.name)) return std::nullopt;
    out.players.push_back(std::move(t));
  }
  return out;
}

Tonight& LoadNight(pf::App& app) {
  Tonight& t = app.state<Tonight>();
  if (t.loaded) return t;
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
      tally = &t.night.players.back();
    }
    tally->color = p->color;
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
  const int sips = std::min(drink.sips, fromGame);
  fromGame -= sips;
  tally->sips -= sips;
  tally->sinceWater = std::max(0, tally->sinceWater - sips);
  return Store(app, t);
}

std::optional<Player> WaterDue(pf::App& app) {
  Tonight& t = LoadNight(app);
  const double now = app.device().Clock();
  for (Tally& tally : t.night.players) {
    const Player* p = OnList(app, tally.name);
    if (!p || tally.sinceWater <= kWaterAfter) continue;
    if (tally.lastCard > 0 && now - tally.lastCard < kWaterEvery && now >= tally.lastCard) continue;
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
  t.night = Night{};
  return Store(app, t);
}

}  // namespace group
