// The screens of Concentrados: the mode choice, the player count and the
// five round screens, one per number of players.
#include <algorithm>

#include "concentrados/concentrados.h"
#include "group/players.h"
#include "group/tab.h"
#include "platform/ui.h"
#include "ads/ads.h"

using pf::Object;
using namespace pf::ui;

namespace concentrados {

namespace {

constexpr int kPadLayer = 8;  // the layer touch rays look for

Object& Screen(pf::Scene& s, const char* name, const char* style) {
  s.background = "#120a26";
  return Panel(s, name, nullptr, {0, 0, 360, 720}, style);
}

void BuildIntro(pf::Scene& s) {
  Object& root = Screen(s, "SelectModeConcentrados", "screen concentrados menu-screen");
  auto& intro = root.Add<SelectModeConcentrados>();
  intro.level = &Label(s, "Nivel", &root, {232, 6, 116, 30}, "", 46, "notice level-chip");
  Label(s, "Titulo", &root, {10, 36, 340, 70}, "Concentrados", 120, "title");
  Label(s, "Bajada", &root, {24, 108, 312, 84},
        "Cada uno apoya un dedo en su color. El número baja desde 1000: soltá lo más cerca del 0.", 46, "subtitle");
  struct Mode {
    const char* name;
    const char* caption;
    const char* icon;
    const char* about;
  };
  const Mode modes[] = {
      {"StartCuentaAtras", "Cuenta atrás", "emoji:⏱️", "Juegan todos, siempre. El último toma un shot o 5 tragos."},
      {"StartSalvate", "Salvate", "emoji:🛟", "El mejor se salva y los demás toman cada vez más, hasta la final."},
  };
  float top = 214;
  for (const Mode& m : modes) {
    Object& b = Button(s, m.name, &root, {28, top, 304, 76}, m.caption, &root, m.name, "btn game mode");
    b.SetFontSize(72);
    Sprite(s, "Icono", &b, {12, 12, 52, 52}, m.icon, "icon");
    Label(s, "Detalle", &root, {36, top + 82, 288, 60}, m.about, 46, "mode-about");
    top += 170;
  }
  Button(s, "BackButton", &root, {90, 580, 180, 56}, "Volver", &root, "BackButton", "btn ghost");
}

void BuildSelectPlayers(pf::Scene& s) {
  Object& root = Screen(s, "SelectPlayers", "screen concentrados menu-screen");
  auto& select = root.Add<SelectPlayers>();
  Label(s, "Titulo", &root, {10, 36, 340, 70}, "¿Cuántos juegan?", 96, "title");
  select.modeText = &Label(s, "modeText", &root, {20, 108, 320, 36}, "", 50, "subtitle");
  Object& list = Panel(s, "Buttons", &root, {40, 164, 280, 380});
  list.SetLayout(pf::Layout::Vertical, 36);
  for (int n = 2; n <= 6; ++n) {
    const std::string op = "B" + std::to_string(n) + "Jugadores";
    const std::string caption = std::to_string(n) + " jugadores";
    Object& b = Button(s, op.c_str(), &list, {0, 0, 280, 62}, caption.c_str(), &root, op.c_str(), "btn count");
    b.SetFontSize(66);
    select.Buttons.push_back(&b);
  }
  Button(s, "BackButton", &root, {90, 580, 180, 56}, "Volver", &root, "BackButton", "btn ghost");

  // Who plays, when the list has more names than the count: a toggle per
  // name (two columns of six), with those of last time chosen.
  Object& choice = Panel(s, "Eleccion", &root, {0, 0, 360, 720}, "overlay dialog");
  choice.SetActive(false);
  select.choice = &choice;
  Object& card = Panel(s, "Tarjeta", &choice, {12, 20, 336, 680}, "card choice-card");
  Label(s, "Titulo", &card, {12, 14, 312, 48}, "¿Quiénes juegan?", 72, "card-title");
  select.choiceCount = &Label(s, "Cuantos", &card, {12, 62, 312, 34}, "", 50, "subtitle");
  for (int i = 0; i < group::kMaxPlayers; ++i) {
    const std::string name = "Elegir " + std::to_string(i + 1);
    Object& b = Button(s, name.c_str(), &card, {12, 104, 312, 60}, "", nullptr, "Elegir", "btn pick");
    b.SetOnClick(&b, "Elegir");
    auto& toggle = b.Add<PickToggle>();
    toggle.index = i;
    toggle.select = &root;
    select.picks.push_back(&b);
    select.pickTicks.push_back(&Sprite(s, "Elegido", &b, {278, 18, 24, 24}, "emoji:✅", "tick"));
  }
  LayOutChoice(select, group::kMaxPlayers);
  select.listo = &Button(s, "Listo", &card, {24, 542, 288, 60}, "¡Listo!", &root, "Listo", "btn primary big");
  Button(s, "CerrarEleccion", &card, {24, 612, 288, 56}, "Volver", &root, "CerrarEleccion", "btn ghost");
}

// La noche's chips: one or two take the whole width, more go three a row.
int ChipColumns(int chips) { return chips <= 2 ? 1 : 3; }

// The pads fill the screen between the header and the banner strip: two
// halves for two players, rows for three, two columns from four on (with an
// odd last pad spanning both).
Rect PadRect(int players, int i) {
  constexpr float kGap = 8, kTop = 100, kBottom = 654;
  const int cols = players <= 3 ? 1 : 2;
  // Rounds up, so an odd last pad still gets a row: 5 players in 2 columns make (5 + 1) / 2 = 3
  // rows.
  const int rows = (players + cols - 1) / cols;
  // Columns have a gap on both outer sides as well as between them, hence cols + 1. Rows need only
  // the gaps between them, because kTop and kBottom already set the outer edges. For 5 players, w
  // = (360 - 24) / 2 = 168 and h = (554 - 16) / 3, about 179.3.
  const float w = (360 - kGap * (cols + 1)) / cols;
  const float h = (kBottom - kTop - kGap * (rows - 1)) / rows;
  const int r = i / cols, c = i % cols;
  // With 5 players, pad 4 falls in row 2, column 0 and widens from 168 to 344, the full width less
  // both margins.
  const bool spans = cols == 2 && i == players - 1 && players % 2 == 1;
  return {kGap + c * (w + kGap), kTop + r * (h + kGap), spans ? 360 - 2 * kGap : w, h};
}

void BuildRound(pf::Scene& s, int n) {
  Object& root = Screen(s, "Canvas", "screen concentrados round");
  auto& game = root.Add<Concentrados>();
  root.Add<ads::Banner>();
  root.Add<ads::Interstitial>();
  game.MainCamera = &s.Create("MainCamera", &root);
  game.touchInputMask = 1u << kPadLayer;

  // The header: back, the mode beside it, and what to do now on a line of its own.
  Button(s, "BackButton", &root, {8, 6, 88, 56}, "Volver", &root, "BackButton", "btn ghost");
  game.modeText = &Label(s, "modeText", &root, {104, 6, 248, 56}, "", 46, "mode-line");
  game.consigna = &Label(s, "Consigna", &root, {8, 64, 344, 32}, "", 56, "consigna fit");

  const Rect cell = PadRect(n, 0);  // one size of digits for every pad: "-1000" fits
  const float digits = std::min(cell.width / 3.4f, (cell.height - 84) / 1.3f) * 3;
  for (int i = 0; i < n; ++i) {
    const std::string name = "Jugador " + std::to_string(i + 1);
    const Rect r = PadRect(n, i);
    Object& pad = Panel(s, name.c_str(), &root, r, ("pad p" + std::to_string(i + 1)).c_str());
    pad.SetLabel(name);
    pad.SetBoxCollider(true);
    pad.layer = kPadLayer;
    auto& phases = pad.Add<TouchPhases>();
    phases.playerNumber = i + 1;
    phases.color = "p" + std::to_string(i + 1);
    phases.canvas = &root;

    Label(s, "Nombre", &pad, {12, 8, r.width - 24, 30}, name.c_str(), 48, "pad-name");
    game.TimeText.push_back(
        &Label(s, "TimeText", &pad, {6, 36, r.width - 12, r.height - 92}, "1000", digits, "pad-time fit"));
    Object& rank = Label(s, "PositionText", &pad, {r.width / 2 - 64, r.height - 56, 128, 48}, "¡Listo!", 54, "badge");
    rank.SetActive(false);
    game.PositionText.push_back(&rank);
    game.Players.push_back(&pad);
  }

  Object& end = Panel(s, "endPanel", &root, {0, 0, 360, 720}, "overlay end-overlay dialog");
  end.SetActive(false);
  game.endPanel = &end;
  Object& card = Panel(s, "Tarjeta", &end, {20, 116, 320, 452}, "card end-card");
  game.endCard = &card;
  Label(s, "Titulo", &card, {16, 20, 288, 40}, "¡Terminó la ronda!", 66, "card-title");
  game.finishedText = &Label(s, "finishedText", &card, {16, 66, 288, 150}, "", 72, "finished fit announce");
  const float chipW = std::min(64.0f, (288 - 6.0f * (n - 1)) / n);
  const float left = 16 + (288 - (chipW * n + 6 * (n - 1))) / 2;
  for (int i = 0; i < n; ++i)
    game.chips.push_back(&Label(s, "Puesto", &card, {left + i * (chipW + 6), 228, chipW, 60}, "", 66,
                                ("chip p" + std::to_string(i + 1)).c_str()));
  Button(s, "Continuar", &card, {24, 308, 272, 60}, "Continuar", &root, "Continuar", "btn primary big");
  Button(s, "BackButton", &card, {24, 380, 272, 56}, "Cambiar jugadores", &root, "BackButton", "btn ghost");
  game.placesText = &Label(s, "placesText", &card, {16, 250, 288, 184}, "", 48, "places fit");
  game.placesText->SetActive(false);  // shown with names: see LayOutForNames
  // La noche: shows only with names (LayOutEndCard places it).
  game.tab = &group::BuildTab(s, &card, {12, 376, 296, 124}, {12, 16, 296, 112}, /*rows=*/true);
}

}  // namespace

void LayOutChoice(SelectPlayers& select, int names) {
  const bool twoColumns = names > 6;
  for (size_t i = 0; i < select.picks.size(); ++i) {
    const float row = static_cast<float>(twoColumns ? i / 2 : i), column = twoColumns ? static_cast<float>(i % 2) : 0;
    const Rect r = twoColumns ? Rect{12 + column * 162, 104 + row * 72, 150, 64} : Rect{12, 104 + row * 70, 312, 60};
    Place(*select.picks[i], r);
    select.picks[i]->SetFontSize(twoColumns ? 46 : 48);  // a name of 16 letters in three lines at most
    if (i < select.pickTicks.size()) Place(*select.pickTicks[i], {r.width - 26, (r.height - 20) / 2, 20, 20});
  }
}

void LayOutForNames(Concentrados& round) {
  // On each pad, a name of two lines above the number.
  for (Object* pad : round.Players) {
    Object* name = pad->Find("Nombre");
    Object* time = pad->Find("TimeText");
    if (!name || !time) continue;
    Place(*name, {12, 6, pad->width() - 24, 42});
    Place(*time, {6, 48, pad->width() - 12, pad->height() - 104});
  }
  LayOutEndCard(round);
}

void LayOutEndCard(Concentrados& round) {
  // The end card grows to hold the places line between the ranks and the
  // buttons; with the tab's chips or its water card, to the whole height.
  // The water card takes the title's and the ranks' place while it shows.
  Object* card = round.endCard;
  if (!card) return;
  group::Tab* tab = round.tab;
  const int chips = tab ? static_cast<int>(std::min(tab->counted().size(), tab->chips.size())) : 0;
  const bool water = round.waterLaidOut = tab && tab->card->activeSelf();
  const int rows = (chips + ChipColumns(chips) - 1) / ChipColumns(chips);
  Place(*card, chips || water ? Rect{20, 8, 320, 640} : Rect{20, 60, 320, 584});
  auto place = [&](const char* name, const Rect& r) {
    if (Object* o = card->Find(name)) Place(*o, r);
  };
  if (Object* title = card->Find("Titulo")) title->SetActive(!water);
  place("Titulo", {16, 16, 288, 40});
  place("finishedText", {16, water ? 132.0f : 58, 288, 100});
  const float top = 166;
  for (Object* chip : round.chips) {
    const pf::Vec3 at = chip->localPosition();
    chip->SetLocalPosition({at.x, card->height() / 2 - (top + chip->height() / 2), at.z});
    chip->SetActive(!water);
  }
  const float buttons = card->height() - 132;
  const float strip = buttons - (rows ? 64.0f * rows + 4 : 0);  // the chips' top
  const float places = water ? 238 : 236;
  place("placesText", {12, places, 296, strip - 8 - places});
  place("Continuar", {24, buttons, 272, 60});
  place("BackButton", {24, buttons + 68, 272, 56});
  if (!tab) return;
  Place(tab->gameObject(), {0, 0, card->width(), card->height()});
  Place(*tab->card, {12, 16, 296, 112});
  tab->LayOutChips({12, strip, 296, 64.0f * rows - 4}, chips, ChipColumns(chips), 60);
}

namespace {

// The scene table's builders receive only the scene, so the number of players is fixed at compile
// time, giving one function per count.
template <int N>
void BuildRoundOf(pf::Scene& s) {
  BuildRound(s, N);
}

}  // namespace

void Register(pf::SceneTable& table) {
  table.Add("Concentrados intro", BuildIntro);
  table.Add("SelectPlayers", BuildSelectPlayers);
  table.Add(RoundScene(2), BuildRoundOf<2>);
  table.Add(RoundScene(3), BuildRoundOf<3>);
  table.Add(RoundScene(4), BuildRoundOf<4>);
  table.Add(RoundScene(5), BuildRoundOf<5>);
  table.Add(RoundScene(6), BuildRoundOf<6>);
}

}  // namespace concentrados
