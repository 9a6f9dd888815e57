/*
 * Runs a finger-holding game from the mode choice to the result of a round. The mode buttons set a
 * flag in ConcentradosShared, SelectPlayers stores the seats there, and the round scene reads
 * both. Pads count themselves in and out of playersplaying; once all are held a number falls, and
 * the last value seen while a pad is held is its player's time. When nobody holds on, the times
 * become ranks, and after a pause the result says who drinks. Continuar loads the next round, with
 * seats, drink amount and counters carried over in the shared state.
 */
#include "concentrados/concentrados.h"

#include "group/level.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "group/players.h"
#include "group/tab.h"
#include "platform/render.h"

using pf::Object;
using pf::TouchPhase;
using pf::key::Escape;

namespace concentrados {

// The count is clamped to 2..6, so the name built is that of a scene for two to six players: 1
// gives "Cuenta atras 2 jugadores".
std::string RoundScene(int players) { return pf::NumberText("Cuenta atras ", std::clamp(players, 2, 6), " jugadores"); }

std::string FormatF0(float value) {
  if (!std::isfinite(value)) return "0";
  // The clamp keeps the value well inside what llround can return as a long long; beyond that its
  // result is unspecified.
  double v = std::clamp(static_cast<double>(value), -1e15, 1e15);
  std::string out;
  pf::AppendInteger(out, std::llround(v));  // halves away from zero; -0.4 gives 0
  return out;
}

namespace {

// Which of the list play `count` pads (bit i: name i): those chosen last
// time that still are in the list, then the others, in the order they sit.
uint32_t Preselect(const std::vector<group::Player>& list, int count, const std::vector<std::string>& chosen) {
  uint32_t picked = 0;
  int n = 0;
  // The first pass takes only names chosen last time, the second only the others, and both stop at
  // `count`. With A, B, C, D in the list, count 2 and C chosen before, bit 2 is set first and then
  // bit 0, so picked is 5.
  for (bool last : {true, false})
    for (size_t i = 0; i < list.size() && n < count; ++i) {
      const bool wasChosen = std::find(chosen.begin(), chosen.end(), list[i].name) != chosen.end();
      if (!(picked >> i & 1) && wasChosen == last) picked |= 1u << i, ++n;
    }
  return picked;
}

// The picked players in the order they sit, then "Jugador k" up to `count`
// in the first colours nobody at the table has.
std::vector<Seat> SeatsOf(const std::vector<group::Player>& list, uint32_t picked, int count) {
  std::vector<Seat> seats;
  uint32_t taken = 0;  // bit c: colour c is someone's
  for (size_t i = 0; i < list.size() && static_cast<int>(seats.size()) < count; ++i) {
    if (!(picked >> i & 1)) continue;
    seats.push_back(list[i]);
    taken |= 1u << std::clamp(list[i].color, 0, group::kColors - 1);
  }
  // Colours are tried from 0 up, skipping taken ones. With two players seated in colours 0 and 2
  // and count 3, "Jugador 3" gets colour 1. From kColors on nothing is skipped, so the loop ends
  // even when every colour is in use.
  for (int c = 0; static_cast<int>(seats.size()) < count; ++c) {
    if (c < group::kColors && (taken >> c & 1)) continue;
    seats.push_back({pf::NumberText("Jugador ", seats.size() + 1), c});
  }
  return seats;
}

}  // namespace

std::vector<Seat> Seats(pf::App& app, int count) {
  const std::vector<group::Player> list = group::Playing(app);
  // With nobody listed the result is empty, not a row of "Jugador k" seats.
  if (list.empty()) return {};
  // No earlier choice is passed, so the first `count` players of the list are seated.
  return SeatsOf(list, Preselect(list, count, {}), count);
}

// Gives "A", "A y B" or "A, B y C"; no names give an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " y " : ", ";
    out += names[i];
  }
  return out;
}

// Goes rank by rank, so tied players share one entry: names A, B, C with ranks 2, 1, 1 give "1º B
// y C · 2º A". A rank without a name is left out.
std::string PlacesLine(const std::vector<std::string>& names, const std::vector<int>& ranks) {
  std::string out;
  const int worst = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
  for (int rank = 1; rank <= worst; ++rank) {
    std::vector<std::string> at;
    for (size_t i = 0; i < ranks.size() && i < names.size(); ++i)
      if (ranks[i] == rank) at.push_back(names[i]);
    if (at.empty()) continue;
    // No-break spaces keep a place with its first name and the dot with the name before it.
    if (!out.empty()) out += "\u00a0· ";
    pf::AppendInteger(out, rank);
    (out += "º\u00a0") += JoinNames(at);
  }
  return out;
}

// ---- Mode choice ------------------------------------------------------------

void SelectModeConcentrados::Start() {
  if (level) level->SetText(group::LevelCaption(group::Tranqui(app())));
}

void SelectModeConcentrados::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

void SelectModeConcentrados::StartCuentaAtras() {
  app().state<ConcentradosShared>().cuentaAtras = true;
  app().LoadScene("SelectPlayers");
}

void SelectModeConcentrados::StartSalvate() {
  app().state<ConcentradosShared>().salvate = true;
  app().LoadScene("SelectPlayers");
}

bool SelectModeConcentrados::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "StartCuentaAtras")) return StartCuentaAtras(), true;
  if (pf::Is(m, "StartSalvate")) return StartSalvate(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  return false;
}

// ---- Player count -----------------------------------------------------------

void SelectPlayers::Start() {
  const auto& s = app().state<ConcentradosShared>();
  // The first button is for the smallest group, which Salvate does not offer; Cuenta atrás shows
  // it again.
  if (s.salvate && !Buttons.empty()) Buttons[0]->SetActive(false);
  if (s.cuentaAtras && !Buttons.empty()) Buttons[0]->SetActive(true);
  if (modeText)
    modeText->SetText(s.salvate ? "Salvate · de 3 a 6 jugadores" : "Cuenta atrás · de 2 a 6 jugadores");
  if (choice) choice->SetActive(false);
}

void SelectPlayers::Update() {
  if (!app().input().GetKeyDown(Escape)) return;
  if (choosing()) CerrarEleccion();
  else BackButton();
}

void SelectPlayers::Choose(int players) {
  const std::vector<group::Player> list = group::Playing(app());
  if (static_cast<int>(list.size()) > players && choice) {  // more names than pads: who plays?
    choosingFor = players;
    picked = Preselect(list, players, app().state<ConcentradosShared>().chosen);
    // The bits of `picked` are positions in the list, so its size is kept to notice later that the
    // list has changed.
    pickedOf = list.size();
    ShowChoice();
    return;
  }
  Play(players, Seats(app(), players));
}

void SelectPlayers::Play(int players, std::vector<Seat> seats) {
  app().LoadScene(RoundScene(players));
  auto& s = app().state<ConcentradosShared>();
  s.TotalPlayers = players;
  // Two copies on purpose: Salvate removes the saved player from `seats` after each round, while
  // `table` keeps the whole group for the next game. The copy must come before the move, which
  // empties the local vector.
  s.seats = seats;
  s.table = std::move(seats);
}

void SelectPlayers::ShowChoice() {
  const std::vector<group::Player> list = group::Playing(app());
  // Positions picked from a list of another size may point at other players, so the choice is
  // dropped and the panel hidden.
  if (pickedOf != list.size()) choosingFor = 0;  // the list is not the one chosen from
  choice->SetActive(choosing());
  if (!choosing()) return;
  const int n = std::popcount(picked);
  LayOutChoice(*this, static_cast<int>(list.size()));
  for (size_t i = 0; i < picks.size(); ++i) {
    const bool shown = i < list.size();
    picks[i]->SetActive(shown);
    if (!shown) continue;
    picks[i]->SetText(list[i].name);
    const bool on = picked >> i & 1;
    picks[i]->SetStyle(group::ColorStyle(list[i].color, "btn pick ") + (on ? " on" : ""));
    if (i < pickTicks.size()) pickTicks[i]->SetActive(on);
  }
  std::string count = pf::NumberText("Juegan ", choosingFor, " · elegiste ");
  pf::AppendInteger(count, n);
  choiceCount->SetText(std::move(count));
  // Negative when players are missing, positive when there are too many. For 3 pads with 1 picked,
  // off is -2 and the button reads "¡Listo! · faltan 2"; with 4 picked it reads "¡Listo! · sobra
  // 1".
  const int off = n - choosingFor, k = off < 0 ? -off : off;
  // The "off" style only changes the look; Listo checks the count itself before it starts a round.
  listo->SetStyle(off == 0 ? "btn primary big" : "btn primary big off");
  if (off == 0) listo->SetLabel("¡Listo!");
  else
    listo->SetLabel(pf::NumberText(off < 0 ? (k == 1 ? "¡Listo! · falta " : "¡Listo! · faltan ")
                                           : (k == 1 ? "¡Listo! · sobra " : "¡Listo! · sobran "),
                                   k));
}

void SelectPlayers::Elegir(int index) {
  if (!choosing() || index < 0 || index >= static_cast<int>(pickedOf)) return;
  // Flips one player in or out. The total may go above or below the pads meanwhile, and ShowChoice
  // reports the difference.
  picked ^= 1u << index;
  ShowChoice();
}

void SelectPlayers::Listo() {
  if (!choosing()) return;
  const std::vector<group::Player> list = group::Playing(app());
  // If the list changed size since it was shown, ShowChoice closes the panel and no round starts.
  if (pickedOf != list.size()) return ShowChoice();
  if (std::popcount(picked) != choosingFor) return;
  // Names are remembered, not positions, so Preselect finds the same people next time even if the
  // list was reordered.
  auto& chosen = app().state<ConcentradosShared>().chosen;
  chosen.clear();
  for (size_t i = 0; i < list.size(); ++i)
    if (picked >> i & 1) chosen.push_back(list[i].name);
  // Copied because choosingFor is cleared, to end the choice, before the round is started.
  const int players = choosingFor;
  choosingFor = 0;
  Play(players, SeatsOf(list, picked, players));
}

void SelectPlayers::CerrarEleccion() {
  choosingFor = 0;
  if (choice) choice->SetActive(false);
}

void SelectPlayers::BackButton() {
  app().LoadScene("Concentrados intro");
  auto& s = app().state<ConcentradosShared>();
  // Both flags are cleared because the mode buttons set only their own. A flag left on would make
  // the other mode's rounds run both sets of rules.
  s.salvate = false;
  s.cuentaAtras = false;
}

bool SelectPlayers::Receive(std::string_view m, const pf::Arg& arg) {
  // "B2Jugadores" .. "B6Jugadores"
  if (m.size() == 11 && m[0] == 'B' && m[1] >= '2' && m[1] <= '6' && m.substr(2) == "Jugadores")
    return Choose(m[1] - '0'), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  if (pf::Is(m, "Listo")) return Listo(), true;
  if (pf::Is(m, "CerrarEleccion")) return CerrarEleccion(), true;
  // "Elegir" counts as handled only with an int; with another argument it falls through to false.
  if (const int* i = std::get_if<int>(&arg); pf::Is(m, "Elegir") && i) return Elegir(*i), true;
  return false;
}

// Passes the tap on with this row's own index, which is how SelectPlayers::Elegir learns which
// player was tapped.
bool PickToggle::Receive(std::string_view m, const pf::Arg&) {
  if (!pf::Is(m, "Elegir") || !select) return false;
  select->SendMessage("Elegir", index);
  return true;
}

// ---- Round controller -------------------------------------------------------

Object* Concentrados::Entry(const std::vector<Object*>& list, int playerNumber) {
  // Player numbers start at 1 and list positions at 0. A number outside the list gives null, which
  // callers test for.
  return playerNumber >= 1 && playerNumber <= static_cast<int>(list.size()) ? list[playerNumber - 1] : nullptr;
}

// `i` starts at 0 and must be within Players, as it is not checked. Null means an empty slot or an
// object without TouchPhases.
TouchPhases* Concentrados::Pad(int i) const { return Players[i] ? Players[i]->Get<TouchPhases>() : nullptr; }

void Concentrados::Start() {
  gameObject().SendMessage("askBanner");
  app().device().KeepAwake();
  // How fast the number falls, in units per second, drawn anew for each round: at 120, half a
  // second takes off 60.
  random = static_cast<float>(app().random().Range(75, 300));
  Playerstime = std::vector<float>(Players.size(), generalTime);

  const auto& s = shared();
  std::string mode;
  if (s.cuentaAtras) mode = "Cuenta atrás · el último toma";
  else if (s.salvate && players() == 2) mode = pf::NumberText("Salvate · final por ", s.drinkAmount, " tragos");
  else if (s.salvate) mode = pf::NumberText("Salvate · en juego: ", s.drinkAmount, " tragos");
  if (modeText) modeText->SetText(std::move(mode));

  // Without names the pads keep an empty colour unless one was set elsewhere, and Paint then uses
  // the style "p" plus the pad's number.
  if (!named()) return;
  for (int i = 0; i < players(); ++i) {  // each pad its player's name and colour
    const Seat& seat = s.seats[static_cast<size_t>(i)];
    const std::string color = group::ColorStyle(seat.color);
    Players[i]->SetLabel(seat.name);
    if (Object* name = Players[i]->Find("Nombre")) name->SetText(seat.name);
    if (TouchPhases* pad = Pad(i)) {
      pad->color = color;
      pad->Paint();
    }
    if (Object* chip = Entry(chips, i + 1)) chip->SetStyle("chip " + color);
  }
  LayOutForNames(*this);
}

std::vector<std::string> Concentrados::SeatNames() {
  std::vector<std::string> out;
  for (const Seat& seat : shared().seats) out.push_back(seat.name);
  return out;
}

// Lists pads by rank first and by seat within a rank. With seats A, B, C, D ranked 3, 1, 2, 2,
// NamesAt(2, 4, 4) gives "C, D y A". Only the first `upTo` pads are looked at.
std::string Concentrados::NamesAt(int from, int to, int upTo) {
  std::vector<std::string> out;
  const auto& seats = shared().seats;
  for (int rank = from; rank <= to; ++rank)
    for (int i = 0; i < upTo && i < static_cast<int>(Playersposition.size()) && i < static_cast<int>(seats.size()); ++i)
      if (Playersposition[static_cast<size_t>(i)] == rank) out.push_back(seats[static_cast<size_t>(i)].name);
  return JoinNames(out);
}

void Concentrados::DispatchTouches() {
  for (const pf::Touch& t : app().input().touches()) {
    pf::Ray ray = app().ScreenPointToRay(t.x, t.y);
    Object* hit = app().Raycast(ray, touchInputMask);
    if (hit && t.phase == TouchPhase::Began) hit->SendMessage("OnTouchBegan", t.fingerId, false);
  }
}

void Concentrados::Update() {
  const float dt = app().deltaTime();
  // New touches are ignored while the number falls, so a pad let go during the round cannot be
  // taken again.
  if (!startGame && !app().input().touches().empty()) DispatchTouches();

  // endGame is tested because pads react to touch again after the round, and holding them all must
  // not start another one.
  if (playersplaying == players() && !endGame) {
    if (!startGame) {  // every pad held: ready, and the number starts to fall
      app().PlaySound("ready");
      app().PlaySound("start");
    }
    startGame = true;
    for (Object* p : PositionText) p->SetActive(false);
  }

  if (startGame) {
    generalTime -= dt * random;
    for (int i = 0; i < players(); ++i) {
      TouchPhases* pad = Pad(i);
      // A pad let go is skipped from here on, so its last number stays on show and its time stays
      // fixed.
      if (!pad || !pad->touched) continue;
      if (Object* t = Entry(TimeText, i + 1)) t->SetText(FormatF0(generalTime));
      // Only the distance from 0 counts: letting go at 12 or at -12 gives the same time, although
      // the text shows the sign. The number has no floor and keeps falling until the last pad is
      // let go.
      if (i < static_cast<int>(Playerstime.size())) Playerstime[i] = std::fabs(generalTime);
    }
    if (playersplaying == 0) {
      // The countdown is over, so generalTime is reused as a pause of 2 seconds before the result
      // panel, now falling in real time without `random`.
      generalTime = 2;
      startGame = false;
      CalculatePositions();
    }
  }

  if (endGame) {
    if (generalTime > 0) {
      generalTime -= dt;
    } else if (!alreadyEndGame) {
      // Must run once per round: Salvate raises the shared drink amount each time it is called, so
      // a second call would announce a higher one.
      GameEnded();
      alreadyEndGame = true;
    }
  }

  if (consigna) {
    // Fingers still needed. With 4 pads and 2 held no fixed line fits, and the text becomes
    // "Faltan 2 dedos". Zero never gets that far, since a full table has already set startGame.
    const int missing = players() - playersplaying;
    const char* line = endGame                ? "¡Miren los puestos!"
                       : startGame            ? "¡Soltá lo más cerca del 0!"
                       : missing == players() ? "Todos con un dedo en su color"
                       : missing == 1         ? "Falta 1 dedo"
                                              : nullptr;
    if (line) consigna->SetText(line);
    else consigna->SetText(pf::NumberText("Faltan ", missing, " dedos"));
  }

  // The water card, put away, gives the title and the ranks their place back.
  if (tab && tab->card && alreadyEndGame && tab->card->activeSelf() != waterLaidOut) LayOutEndCard(*this);

  if (app().input().GetKeyDown(Escape)) BackButton();
}

void Concentrados::CalculatePositions() {
  // Dense ranks: one more than the distinct times below a player's.
  const std::vector<float>& t = Playerstime;
  // Times 12, 5, 12, 30 give ranks 2, 1, 2, 3: the tied players share a place and the next one
  // follows without a gap. Exact comparison is enough, as pads let go in the same frame hold the
  // same value.
  for (size_t i = 0; i < t.size(); ++i) {
    int rank = 1;
    for (size_t j = 0; j < t.size(); ++j)  // each distinct time counted at its first place
      if (t[j] < t[i] && std::find(t.begin(), t.begin() + j, t[j]) == t.begin() + j) ++rank;
    // Appends to the list without clearing it, so this relies on running once per round; endGame,
    // set below, prevents a second start.
    Playersposition.push_back(rank);
  }
  const int worst = Playersposition.empty() ? 0 : *std::max_element(Playersposition.begin(), Playersposition.end());
  for (size_t i = 0; i < Playersposition.size() && i < PositionText.size(); ++i) {
    int rank = Playersposition[i];
    PositionText[i]->SetText(std::to_string(rank));
    // First is tested before last, so when everybody ties the badges all show as first.
    PositionText[i]->SetStyle(rank == 1 ? "badge ranked first" : rank == worst ? "badge ranked last" : "badge ranked");
    PositionText[i]->SetActive(true);
  }
  // Set before the pads are painted, because Paint shows ranks only once endGame is true.
  endGame = true;
  for (int i = 0; i < players(); ++i)
    if (TouchPhases* pad = Pad(i)) pad->Paint();
}

void Concentrados::GameEnded() {
  const int amountOfFirst = static_cast<int>(std::count(Playersposition.begin(), Playersposition.end(), 1));
  const int salvateAmount = shared().drinkAmount;  // as the text says it; Salvate raises it for the next round
  std::string drinkers;
  if (shared().salvate) drinkers = Salvate(amountOfFirst);
  if (shared().cuentaAtras) drinkers = CuentaAtras(amountOfFirst);
  if (named() && placesText) {
    std::string line = PlacesLine(SeatNames(), Playersposition);
    if (!drinkers.empty()) (line += '\n') += drinkers;
    placesText->SetText(std::move(line));
    placesText->SetActive(true);
  }
  if (named() && tab) {
    // Drinks reads `draw`, which Salvate sets, so this has to stay after the call above.
    tab->Show(group::Game::Concentrados, Drinks(salvateAmount));
    LayOutEndCard(*this);
  }

  const int worst = Playersposition.empty() ? 0 : *std::max_element(Playersposition.begin(), Playersposition.end());
  for (size_t i = 0; i < chips.size() && i < Playersposition.size(); ++i) {
    const int rank = Playersposition[i];
    const TouchPhases* pad = Pad(static_cast<int>(i));
    chips[i]->SetText(pf::NumberText("", rank, "º"));
    std::string label = named() ? shared().seats[i].name : pf::NumberText("Jugador ", i + 1);
    pf::AppendInteger(label += ": puesto ", rank);
    chips[i]->SetLabel(std::move(label));
    std::string style = "chip ";
    if (pad) style += pad->color;
    else pf::AppendInteger(style += 'p', i + 1);
    style += rank == 1 ? " first" : rank == worst ? " last" : "";
    chips[i]->SetStyle(std::move(style));
  }
  endPanel->SetActive(true);
  app().PlaySound("fanfare");
}

std::string Concentrados::Salvate(int amountOfFirst) {
  int& drinks = shared().drinkAmount;
  std::string drinkers;
  // Tested before the two-player case, so a tie in the final is replayed too. The drink amount
  // stays as it is, and the empty return leaves the drinkers out of the places line.
  if (amountOfFirst >= 2) {
    finishedText->SetText("Hubo empate.\n Se vuelve la ronda");
    draw = true;
  } else if (players() == 2) {
    finishedText->SetText(pf::NumberText("Número 1 safaste!.\n El perdedor toma \n", drinks, " tragos"));
    if (named()) {
      drinkers = "Ganó " + NamesAt(1, 1, players());
      (drinkers += " · perdió ") += NamesAt(2, 2, players());
      pf::AppendInteger(drinkers += ", que toma ", drinks);
      drinkers += " tragos";
    }
  } else {
    finishedText->SetText(pf::NumberText("Número 1 se salva.\n Los demás toman ", drinks, " tragos"));
    if (named()) {
      drinkers = "Se salva " + NamesAt(1, 1, players());
      (drinkers += " · toman ") += NamesAt(2, players(), players());
    }
    // Raised only after the texts are built, so they name this round's amount. Starting from 2
    // with four players and no ties, the rounds are played for 2, then 4, and the final for 6.
    drinks += 2;
  }
  return drinkers;
}

std::vector<group::Drink> Concentrados::Drinks(int salvateAmount) {
  // Cuenta atrás: the last (all of a tie) drink a shot; the first's sips to
  // hand out are not anyone's. Salvate: all but the one saved, the amount
  // the text named; a tie for first is played again, and nobody drinks.
  const auto& s = shared();
  // A seat must equal an entry of the list as it is now, so somebody taken off it during the round
  // is given no drinks.
  const std::vector<group::Player> list = group::Playing(app());
  const int worst = Max(Playersposition);
  std::vector<group::Drink> out;
  for (int i = 0; i < players() && i < static_cast<int>(Playersposition.size()); ++i) {
    const int rank = Playersposition[static_cast<size_t>(i)];
    const Seat& seat = s.seats[static_cast<size_t>(i)];
    const bool drinks = s.cuentaAtras ? rank == worst : s.salvate && !draw && rank != 1;
    // A pad the list does not fill ("Jugador 6") is nobody's.
    if (drinks && std::find(list.begin(), list.end(), seat) != list.end())
      out.push_back({seat.name, s.cuentaAtras ? group::kShotSips : salvateAmount});
  }
  return out;
}

int Concentrados::Max(const std::vector<int>& positions) const {
  // Later Salvate rounds have fewer pads than TotalPlayers, which keeps the starting count, so the
  // smaller of the two is the limit. No positions give 0.
  const int n = std::min(app().state<ConcentradosShared>().TotalPlayers, static_cast<int>(positions.size()));
  int best = 0;
  for (int i = 0; i < n; ++i) best = std::max(best, positions[i]);
  return best;
}

std::string Concentrados::CuentaAtras(int amountOfFirst) {
  const int total = app().state<ConcentradosShared>().TotalPlayers;
  const int worst = Max(Playersposition);
  const int n = std::min(total, static_cast<int>(Playersposition.size()));
  const int lastPlayers = static_cast<int>(std::count(Playersposition.begin(), Playersposition.begin() + std::max(n, 0), worst));
  std::string text;
  // Only games of four or more let the first hand out sips. Ranks 1, 2, 3, 3 give "El 1º reparte 4
  // tragos, los 3º beben 1 shot o 5 tragos".
  if (total >= 4) text = amountOfFirst == 1 ? "El 1º reparte 4 tragos, " : "Los 1º reparte 4 tragos, ";
  pf::AppendInteger(text += lastPlayers == 1 ? "el " : "los ", worst);
  text += lastPlayers == 1 ? "º bebe 1 shot o 5 tragos" : "º beben 1 shot o 5 tragos";
  finishedText->SetText(std::move(text));
  if (!named()) return "";
  return (lastPlayers == 1 ? "Toma " : "Toman ") + NamesAt(worst, worst, n);
}

void Concentrados::Continuar() {
  if (tab) tab->Hide();
  auto& s = shared();
  if (s.salvate) {
    // After a tie the same seats play again on the same number of pads, for the same amount.
    if (draw) app().LoadScene(RoundScene(players()));
    else if (players() == 2) {
      app().LoadScene(RoundScene(s.TotalPlayers));
      s.drinkAmount = 2;
      if (named()) s.seats = s.table;  // a new game with everyone
    } else {
      // Playersposition and gameObject() are still used after this call, so the method relies on
      // the current scene staying alive until it returns.
      app().LoadScene(RoundScene(players() - 1));
      if (named()) {  // the saved player's pad goes; the others keep theirs
        const auto first = std::find(Playersposition.begin(), Playersposition.end(), 1);
        // Pads and seats share their order, so the winner's position is also the seat to remove.
        // Seats A, B, C, D ranked 2, 1, 3, 4 leave A, C, D for the next three pads. There is a
        // single first here, as ties went the other way.
        if (first != Playersposition.end()) s.seats.erase(s.seats.begin() + (first - Playersposition.begin()));
      }
    }
    ++s.salvateJugadas;
  }
  if (s.cuentaAtras) {
    app().LoadScene(RoundScene(s.TotalPlayers));
    ++s.cuentaAtrasJugadas;
  }
  // Every round that is continued counts, replayed ties included. When either counter reaches 6
  // both go back to 0 and an interstitial is asked for.
  if (s.cuentaAtrasJugadas == 6 || s.salvateJugadas == 6) {
    s.cuentaAtrasJugadas = s.salvateJugadas = 0;
    gameObject().SendMessage("AskInterstitial");
  }
  gameObject().SendMessage("CloseBanner");
}

void Concentrados::BackButton() {
  gameObject().SendMessage("CloseBanner");
  app().LoadScene("SelectPlayers");
  // The amount goes back to its starting value, but the mode flags stay set, so the player count
  // screen opens in the same mode.
  shared().drinkAmount = 2;
}

bool Concentrados::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "Continuar")) return Continuar(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  return false;
}

// ---- Touch pads -------------------------------------------------------------

void TouchPhases::OnTouchBegan(int touchid) {
  Concentrados* c = controller();
  if (!c) return;
  // A second finger on a held pad is neither counted nor given the pad, which keeps playersplaying
  // at one per pad.
  if (!touched) {
    ++c->playersplaying;
    touchID = touchid;
  }
  touched = true;
  if (Object* p = Concentrados::Entry(c->PositionText, playerNumber)) p->SetActive(true);
  Paint();
}

void TouchPhases::Update() {
  if (!touched) return;
  Concentrados* c = controller();
  if (!c) return;
  // Only the finger that took the pad can let it go; other fingers lifting elsewhere on the screen
  // have no effect.
  for (const pf::Touch& t : app().input().touches()) {
    // A touch the browser cancels (a call, a system gesture) lets go as a lift does.
    if (t.fingerId == touchID && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
      Release(*c);
      return;
    }
  }
}

void TouchPhases::Release(Concentrados& c) {
  app().PlaySound("pop", playerNumber);  // each pad its own note
  --c.playersplaying;
  touchID = -1;
  touched = false;
  // During play the badge only marks a held pad and goes with the finger. After the round it
  // carries the rank, and pads can be touched again, so it must stay.
  if (!c.endGame)
    if (Object* p = Concentrados::Entry(c.PositionText, playerNumber)) p->SetActive(false);
  Paint();
}

void TouchPhases::Paint() {
  std::string style = "pad " + (color.empty() ? pf::NumberText("p", playerNumber) : color);
  if (touched) style += " held";
  if (Concentrados* c = controller()) {
    const auto& ranks = c->Playersposition;
    if (c->endGame && playerNumber >= 1 && playerNumber <= static_cast<int>(ranks.size())) {
      const int rank = ranks[playerNumber - 1];
      const int worst = *std::max_element(ranks.begin(), ranks.end());
      style += rank == 1 ? " ranked first" : rank == worst ? " ranked last" : " ranked";
    } else if (c->startGame && !touched) {
      style += " out";
    }
  }
  // Writes the style only when it differs, so repeated calls leave the object untouched.
  if (style != gameObject().style()) gameObject().SetStyle(style);
}

bool TouchPhases::Receive(std::string_view m, const pf::Arg& arg) {
  if (!pf::Is(m, "OnTouchBegan")) return false;
  // Without a finger id the message does nothing, yet still counts as handled.
  if (const int* id = std::get_if<int>(&arg)) OnTouchBegan(*id);
  return true;
}

}  // namespace concentrados
