#include "group/night_screen.h"

#include <algorithm>

#include "group/night.h"
#include "platform/ui.h"

using pf::Object;
using pf::key::Escape;
using namespace pf::ui;

namespace group {

namespace {

// The chart: the title and the time, a row a player, then the game named;
// with twelve rows and the notice under it, it stays clear of the buttons.
constexpr float kChartW = 328, kRowH = 32, kCaptionH = 40, kBarH = 24;
constexpr float kNameW = 140, kBarLeft = 148, kWaterW = 48;  // a name of 16 letters in two lines
constexpr float kBarMin = 36, kBarMax = kChartW - kWaterW - 2 - kBarLeft;

// Appends a count and its word: "1 trago", "3 tragos".
void Many(std::string& out, int n, const char* one, const char* many) {
  out += std::to_string(n);
  out += n == 1 ? one : many;
}

}  // namespace

void NightScreen::Start() { Show(); }

void NightScreen::Update() {
  if (app().input().GetKeyDown(Escape)) return app().LoadScene("Menu");
  ShowSince();  // the minutes go on while the screen is open
}

void NightScreen::ShowSince() {
  const int m = std::max(0, static_cast<int>((app().device().Clock() - LoadNight(app()).night.started) / 60));
  if (m == shownMinutes_) return;
  shownMinutes_ = m;
  std::string t = m ? "Arrancó hace" : "Arrancó recién";
  if (m >= 60) Many(t += ' ', m / 60, " h", " h");
  if (m % 60) Many(t += ' ', m % 60, " min", " min");
  since->SetText(std::move(t));
}

void NightScreen::Show() {
  const Tonight& tonight = LoadNight(app());
  const std::vector<Tally>& all = tonight.night.players;
  const std::vector<Player>& seated = Load(app()).players;
  auto seat = [&](int i) {
    int s = 0;
    while (s < static_cast<int>(seated.size()) &&
           seated[static_cast<size_t>(s)].name != all[static_cast<size_t>(i)].name)
      ++s;
    return s;  // those no longer on the list after those who are
  };
  // Biggest first; a tie in the order the group sits, then as counted. At
  // most a row a player of a full list (the biggest).
  std::array<int, kMaxPlayers> order{};
  int n = 0;
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    const Tally& t = all[static_cast<size_t>(i)];
    if (t.sips <= 0 && t.water <= 0) continue;
    int at = n;
    while (at > 0) {
      const Tally& u = all[static_cast<size_t>(order[static_cast<size_t>(at - 1)])];
      if (u.sips > t.sips || (u.sips == t.sips && seat(order[static_cast<size_t>(at - 1)]) <= seat(i))) break;
      --at;
    }
    if (at >= kMaxPlayers) continue;
    for (int j = std::min(n, kMaxPlayers - 1); j > at; --j)
      order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
    order[static_cast<size_t>(at)] = i;
    n = std::min(n + 1, kMaxPlayers);
  }

  notice->SetActive(tonight.locked || tonight.unsaved);
  const int most = n ? all[static_cast<size_t>(order[0])].sips : 0;
  for (int i = 0; i < kMaxPlayers; ++i) {
    const Row& r = rows[static_cast<size_t>(i)];
    r.row->SetActive(i < n);
    if (i >= n) continue;
    const Tally& t = all[static_cast<size_t>(order[static_cast<size_t>(i)])];
    r.row->SetStyle("night-row " + ColorStyle(t.color));
    std::string label = t.name + ", ";
    Many(label, t.sips, " trago", " tragos");
    if (t.water) Many(label += ", ", t.water, " vaso de agua", " vasos de agua");
    r.row->SetLabel(std::move(label));
    r.name->SetText(t.name);
    // From kBarLeft, as long as the sips, the most the longest (upright in its row).
    const float w = kBarMin + (most ? (kBarMax - kBarMin) * static_cast<float>(t.sips) / static_cast<float>(most) : 0);
    r.bar->SetSize(w, kBarH);
    r.bar->SetLocalPosition({kBarLeft + w / 2 - kChartW / 2, 0, 0});
    r.bar->SetText(std::to_string(t.sips));
    r.water->SetActive(t.water > 0);
    std::string glasses = "💧 ";
    Many(glasses, t.water, "", "");
    r.water->SetText(std::move(glasses));
  }

  // The game that made the group drink most (the first of a tie).
  std::array<int, kGames> byGame{};
  for (const Tally& t : all)
    for (int g = 0; g < kGames; ++g) byGame[static_cast<size_t>(g)] += t.byGame[static_cast<size_t>(g)];
  const auto best = std::max_element(byGame.begin(), byGame.end());
  std::string top = n ? "Solo agua, por ahora." : "Todavía no hay nada anotado esta noche.";
  if (*best) {
    top = "Lo que más hizo tomar: ";
    top += GameName(static_cast<Game>(best - byGame.begin()));
    Many(top += " (", *best, "\u00a0trago)", "\u00a0tragos)");  // the number keeps its word
  }
  topGame->SetText(std::move(top));

  since->SetActive(n > 0);
  share->SetActive(n > 0);
  newNight->SetActive(n > 0);
  shownMinutes_ = -1;
  ShowSince();
}

bool NightScreen::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "Compartir")) return app().device().HostRequest("share-night", "la-noche.png"), true;
  // "Nueva noche" asks first; "Cancelar" puts the question away.
  if (pf::Is(m, "Preguntar")) return confirm->SetActive(!confirm->activeSelf()), true;
  if (!pf::Is(m, "SiNuevaNoche") && !pf::Is(m, "BackButton")) return false;
  if (pf::Is(m, "SiNuevaNoche")) NewNight(app());
  app().LoadScene("Menu");
  return true;
}

// ---- Scene --------------------------------------------------------------------

namespace {

void BuildNight(pf::Scene& s) {
  s.background = "#1b1035";
  Object& root = Panel(s, "LaNoche", nullptr, {0, 0, 360, 720}, "screen");
  auto& screen = root.Add<NightScreen>();
  // The chart, which is also the picture "Compartir" makes: the title and the
  // time, a row a player (read out as a list), the game named; then, when the
  // store refuses, the notice.
  Object& column = Panel(s, "Cuenta", &root, {16, 12, kChartW, 0});
  column.SetLayout(pf::Layout::Vertical, 6);
  Object& chart = Panel(s, "Grafico", &column, {0, 0, kChartW, 0}, "night-chart");
  chart.SetLayout(pf::Layout::Vertical, 0);
  Label(s, "Titulo", &chart, {0, 0, kChartW, 56}, "La noche", 96, "title");
  screen.since = &Label(s, "Desde", &chart, {0, 0, kChartW, 30}, "", 46, "subtitle");
  Object& bars = Panel(s, "Barras", &chart, {0, 0, kChartW, 0}, "listing");
  bars.SetLayout(pf::Layout::Vertical, 0);
  bars.SetLabel("Lo que tomó cada uno");
  for (NightScreen::Row& r : screen.rows) {
    r.row = &Panel(s, "Fila", &bars, {0, 0, kChartW, kRowH}, "night-row");
    r.name = &Label(s, "Nombre", r.row, {6, 0, kNameW, kRowH}, "", 46, "night-name fit");
    r.bar = &Label(s, "Barra", r.row, {kBarLeft, 4, kBarMin, kBarH}, "", 46, "night-bar");  // its number at its end
    r.water = &Label(s, "Agua", r.row, {kChartW - kWaterW, 0, kWaterW, kRowH}, "", 46, "night-glasses");
    r.row->SetActive(false);
  }
  screen.topGame = &Label(s, "MasTomo", &chart, {0, 0, kChartW, kCaptionH}, "", 46, "night-top");
  screen.notice = &Label(s, "Aviso", &column, {0, 0, kChartW, 44},
                         "El celu no deja guardar la cuenta: vale mientras no cierres el juego.", 46, "notice problem");

  screen.share = &Button(s, "Compartir", &root, {16, 584, 160, 56}, "Compartir", &root, "Compartir", "btn");
  screen.newNight =
      &Button(s, "NuevaNoche", &root, {184, 584, 160, 56}, "Nueva noche", &root, "Preguntar", "btn ghost");
  Button(s, "BackButton", &root, {90, 652, 180, 56}, "Listo", &root, "BackButton", "btn primary");

  Object& confirm = Panel(s, "Confirmar", &root, {0, 0, 360, 720}, "overlay dialog");
  confirm.SetActive(false);
  screen.confirm = &confirm;
  Object& card = Panel(s, "Tarjeta", &confirm, {24, 210, 312, 296}, "card");
  Label(s, "Pregunta", &card, {16, 18, 280, 60}, "¿Empezar una noche nueva?", 66, "card-title");
  Label(s, "Texto", &card, {16, 80, 280, 64}, "Se borra la cuenta de todos.", 50, "card-body");
  Button(s, "SiNuevaNoche", &card, {24, 156, 264, 56}, "Sí, de nuevo", &root, "SiNuevaNoche", "btn primary");
  Button(s, "CancelarNuevaNoche", &card, {24, 224, 264, 56}, "Cancelar", &root, "Preguntar", "btn ghost");
}

}  // namespace

void RegisterNight(pf::SceneTable& table) { table.Add("La noche", BuildNight); }

}  // namespace group
