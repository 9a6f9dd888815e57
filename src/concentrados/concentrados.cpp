/*
 * Runs a reflex game: all players hold a pad, a number falls towards zero, and whoever lets go
 * nearest to zero ranks first. The menus leave the mode and player count in ConcentradosShared,
 * which outlives the scenes. In a round the pads keep playersplaying up to date, and the
 * controller's Update reads it to start the fall, record times and close the round. Ranks are then
 * computed, shown for a short pause and turned into a drinking result, from which Continuar picks
 * the next scene.
 */
#include "concentrados/concentrados.h"

#include <algorithm>
#include <cmath>

using pf::Object;
using pf::TouchPhase;
using pf::key::Escape;

namespace concentrados {

std::string RoundScene(int players) { return "Cuenta atras " + std::to_string(std::clamp(players, 2, 6)) + " jugadores"; }

std::string FormatF0(float value) {
  // llround has no defined result for values outside long long, so non-finite input is answered
  // here and huge input is clamped below.
  if (!std::isfinite(value)) return "0";
  double v = std::clamp(static_cast<double>(value), -1e15, 1e15);
  return std::to_string(std::llround(v));  // halves away from zero; -0.4 gives 0
}

// ---- Mode choice ------------------------------------------------------------

void SelectModeConcentrados::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

void SelectModeConcentrados::StartCuentaAtras() {
  // Raises only its own flag; SelectPlayers::BackButton lowers both.
  app().state<ConcentradosShared>().cuentaAtras = true;
  app().LoadScene("SelectPlayers");
}

void SelectModeConcentrados::StartSalvate() {
  app().state<ConcentradosShared>().salvate = true;
  app().LoadScene("SelectPlayers");
}

bool SelectModeConcentrados::Receive(std::string_view m, const pf::Arg&) {
  if (m == "StartCuentaAtras") return StartCuentaAtras(), true;
  if (m == "StartSalvate") return StartSalvate(), true;
  if (m == "BackButton") return BackButton(), true;
  return false;
}

// ---- Player count -----------------------------------------------------------

void SelectPlayers::Start() {
  const auto& s = app().state<ConcentradosShared>();
  if (s.salvate && !Buttons.empty()) Buttons[0]->SetActive(false);
  if (s.cuentaAtras && !Buttons.empty()) Buttons[0]->SetActive(true);
  if (modeText)
    modeText->SetText(s.salvate ? "Salvate · de 3 a 6 jugadores" : "Cuenta atrás · de 2 a 6 jugadores");
}

void SelectPlayers::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

void SelectPlayers::Choose(int players) {
  app().LoadScene(RoundScene(players));
  // The count the game began with. Salvate rounds lose a player each time, and Continuar needs
  // this number to start over after the final.
  app().state<ConcentradosShared>().TotalPlayers = players;
}

void SelectPlayers::BackButton() {
  app().LoadScene("Concentrados intro");
  auto& s = app().state<ConcentradosShared>();
  s.salvate = false;
  s.cuentaAtras = false;
}

bool SelectPlayers::Receive(std::string_view m, const pf::Arg&) {
  if (m == "B2Jugadores") return B2Jugadores(), true;
  if (m == "B3Jugadores") return B3Jugadores(), true;
  if (m == "B4Jugadores") return B4Jugadores(), true;
  if (m == "B5Jugadores") return B5Jugadores(), true;
  if (m == "B6Jugadores") return B6Jugadores(), true;
  if (m == "BackButton") return BackButton(), true;
  return false;
}

// ---- Round controller -------------------------------------------------------

Object* Concentrados::Entry(const std::vector<Object*>& list, int playerNumber) {
  return playerNumber >= 1 && playerNumber <= static_cast<int>(list.size()) ? list[playerNumber - 1] : nullptr;
}

// i counts from 0 and is not checked, so callers keep it below players(). An empty slot gives
// null.
TouchPhases* Concentrados::Pad(int i) const { return Players[i] ? Players[i]->Get<TouchPhases>() : nullptr; }

void Concentrados::Start() {
  gameObject().SendMessage("askBanner");
  app().device().KeepAwake();
  // The speed is drawn once per round: from 1000, a speed of 200 reaches zero in 5 seconds and a
  // speed of 100 in 10.
  random = static_cast<float>(app().random().Range(75, 300));
  // One slot per pad, holding the starting number until the fall overwrites it.
  Playerstime.insert(Playerstime.end(), Players.size(), generalTime);

  const auto& s = shared();
  std::string mode;
  if (s.cuentaAtras) mode = "Cuenta atrás · el último toma";
  else if (s.salvate && players() == 2) mode = "Salvate · final por " + std::to_string(s.drinkAmount) + " tragos";
  else if (s.salvate) mode = "Salvate · en juego: " + std::to_string(s.drinkAmount) + " tragos";
  if (modeText) modeText->SetText(mode);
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
  // No touch is dispatched during the fall, so a player who has let go cannot press again in that
  // round.
  if (!startGame && !app().input().touches().empty()) DispatchTouches();

  // endGame keeps a finished round from starting again if all the pads are pressed once more.
  if (playersplaying == players() && !endGame) {
    if (!startGame) {  // every pad held: ready, and the number starts to fall
      app().PlaySound("ready");
      app().PlaySound("start");
    }
    startGame = true;
    // Hides what OnTouchBegan showed; CalculatePositions brings these back with the ranks.
    for (Object* p : PositionText) p->SetActive(false);
  }

  if (startGame) {
    generalTime -= dt * random;
    for (int i = 0; i < players(); ++i) {
      TouchPhases* pad = Pad(i);
      // A released pad is skipped, which freezes its text and its time at the last values written
      // while it was held.
      if (!pad || !pad->touched) continue;
      if (Object* t = Entry(TimeText, i + 1)) t->SetText(FormatF0(generalTime));
      // Stores the distance from zero: letting go at 12 or at -12 both count as 12 and tie.
      if (i < static_cast<int>(Playerstime.size())) Playerstime[i] = std::fabs(generalTime);
    }
    if (playersplaying == 0) {
      // From here generalTime is the pause in seconds before the result panel, no longer the
      // falling number. CalculatePositions sets endGame, so the block below starts counting it
      // down in this same frame.
      generalTime = 2;
      startGame = false;
      CalculatePositions();
    }
  }

  if (endGame) {
    if (generalTime > 0) {
      generalTime -= dt;
    } else if (!alreadyEndGame) {
      GameEnded();
      alreadyEndGame = true;
    }
  }

  if (consigna) {
    int missing = players() - playersplaying;
    consigna->SetText(endGame     ? "¡Miren los puestos!"
                      : startGame ? "¡Soltá lo más cerca del 0!"
                      : missing == players()
                          ? "Todos con un dedo en su color"
                          : (missing == 1 ? "Falta 1 dedo" : "Faltan " + std::to_string(missing) + " dedos"));
  }

  if (app().input().GetKeyDown(Escape)) BackButton();
}

// Ranks without gaps: times 12, 3, 12, 40 give the distinct list 3, 12, 40 and the ranks 2, 1, 2,
// 3. Both lists are appended to and not cleared, so this must run once per round.
void Concentrados::CalculatePositions() {
  // The distinct times, in increasing order: each goes in at its place.
  for (float v : Playerstime) {
    // The binary search relies on the list staying sorted, which inserting at the found place
    // preserves.
    auto at = std::lower_bound(PlayersTimeinOrder.begin(), PlayersTimeinOrder.end(), v);
    if (at == PlayersTimeinOrder.end() || *at != v) PlayersTimeinOrder.insert(at, v);
  }
  for (float v : Playerstime) {
    auto j = std::find(PlayersTimeinOrder.begin(), PlayersTimeinOrder.end(), v) - PlayersTimeinOrder.begin();
    Playersposition.push_back(static_cast<int>(j) + 1);
  }
  const int worst = Playersposition.empty() ? 0 : *std::max_element(Playersposition.begin(), Playersposition.end());
  for (size_t i = 0; i < Playersposition.size() && i < PositionText.size(); ++i) {
    int rank = Playersposition[i];
    PositionText[i]->SetText(std::to_string(rank));
    // Rank 1 is tested before the worst rank, so when everyone ties all are shown as first and
    // nobody as last.
    PositionText[i]->SetStyle(rank == 1 ? "badge ranked first" : rank == worst ? "badge ranked last" : "badge ranked");
    PositionText[i]->SetActive(true);
  }
  // Must come before the Paint calls, since a pad shows its rank only once endGame is set.
  endGame = true;
  for (int i = 0; i < players(); ++i)
    if (TouchPhases* pad = Pad(i)) pad->Paint();
}

void Concentrados::GameEnded() {
  const int amountOfFirst = static_cast<int>(std::count(Playersposition.begin(), Playersposition.end(), 1));
  if (shared().salvate) Salvate(amountOfFirst);
  if (shared().cuentaAtras) CuentaAtras(amountOfFirst);

  const int worst = Playersposition.empty() ? 0 : *std::max_element(Playersposition.begin(), Playersposition.end());
  for (size_t i = 0; i < chips.size() && i < Playersposition.size(); ++i) {
    const int rank = Playersposition[i];
    const std::string n = std::to_string(i + 1);
    chips[i]->SetText(std::to_string(rank) + "º");
    chips[i]->SetLabel("Jugador " + n + ": puesto " + std::to_string(rank));
    chips[i]->SetStyle("chip p" + n + (rank == 1 ? " first" : rank == worst ? " last" : ""));
  }
  endPanel->SetActive(true);
  app().PlaySound("fanfare");
}

// A tie for first leaves the stake as it is, and draw tells Continuar to repeat the round with the
// same players.
void Concentrados::Salvate(int amountOfFirst) {
  int& drinks = shared().drinkAmount;
  if (amountOfFirst >= 2) {
    finishedText->SetText("Hubo empate.\n Se vuelve la ronda");
    draw = true;
  } else if (players() == 2) {
    finishedText->SetText("Número 1 safaste!.\n El perdedor toma \n" + std::to_string(drinks) + " tragos");
  } else {
    finishedText->SetText("Número 1 se salva.\n Los demás toman " + std::to_string(drinks) + " tragos");
    // Raised after the text is built, so it applies to the next round. Starting with 4 players and
    // no draws, the results name 2, then 4, then 6 drinks in the final.
    drinks += 2;
  }
}

int Concentrados::Max(const std::vector<int>& positions) const {
  const int n = std::min(app().state<ConcentradosShared>().TotalPlayers, static_cast<int>(positions.size()));
  int best = 0;
  for (int i = 0; i < n; ++i) best = std::max(best, positions[i]);
  return best;
}

// Names everyone who shares the worst rank. With 4 players ranked 1, 2, 3, 3 the text is "El 1º
// reparte 4 tragos, los 3º beben 1 shot o 5 tragos"; below 4 players the part about the first is
// left out.
void Concentrados::CuentaAtras(int amountOfFirst) {
  const int total = app().state<ConcentradosShared>().TotalPlayers;
  const int worst = Max(Playersposition);
  const int n = std::min(total, static_cast<int>(Playersposition.size()));
  // n is capped by the number of ranks and floored at 0, which keeps the end iterator inside the
  // vector.
  const int lastPlayers = static_cast<int>(std::count(Playersposition.begin(), Playersposition.begin() + std::max(n, 0), worst));
  std::string prefix = lastPlayers == 1 ? "el " : "los ";
  if (total >= 4) prefix = (amountOfFirst == 1 ? "El 1º reparte 4 tragos, " : "Los 1º reparte 4 tragos, ") + prefix;
  const char* suffix = lastPlayers == 1 ? "º bebe 1 shot o 5 tragos" : "º beben 1 shot o 5 tragos";
  finishedText->SetText(prefix + std::to_string(worst) + suffix);
}

// After a Salvate round a draw replays the same size, the two-player final returns to the starting
// count with the stake back at 2, and otherwise one player fewer goes on, 5 to 4 for example.
void Concentrados::Continuar() {
  auto& s = shared();
  if (s.salvate) {
    if (draw) app().LoadScene(RoundScene(players()));
    else if (players() == 2) {
      app().LoadScene(RoundScene(s.TotalPlayers));
      s.drinkAmount = 2;
    } else {
      app().LoadScene(RoundScene(players() - 1));
    }
    ++s.salvateJugadas;
  }
  if (s.cuentaAtras) {
    app().LoadScene(RoundScene(s.TotalPlayers));
    ++s.cuentaAtrasJugadas;
  }
  // Every sixth continued round asks for an interstitial, and both counters start again from 0.
  if (s.cuentaAtrasJugadas == 6 || s.salvateJugadas == 6) {
    s.cuentaAtrasJugadas = s.salvateJugadas = 0;
    gameObject().SendMessage("AskInterstitial");
  }
  gameObject().SendMessage("CloseBanner");
}

void Concentrados::BackButton() {
  gameObject().SendMessage("CloseBanner");
  app().LoadScene("SelectPlayers");
  // The stake outlives the scene, so leaving midway has to put it back to its starting value.
  shared().drinkAmount = 2;
}

bool Concentrados::Receive(std::string_view m, const pf::Arg&) {
  if (m == "Continuar") return Continuar(), true;
  if (m == "BackButton") return BackButton(), true;
  return false;
}

// ---- Touch pads -------------------------------------------------------------

void TouchPhases::OnTouchBegan(int touchid) {
  Concentrados* c = controller();
  if (!c) return;
  // A second finger on a held pad neither counts nor replaces touchID, so playersplaying counts
  // pads rather than fingers.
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
  for (const pf::Touch& t : app().input().touches()) {
    // A touch the browser cancels (a call, a system gesture) lets go as a lift does.
    if (t.fingerId == touchID && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
      Release(*c);
      // The pad has let go and touchID is -1, so no further touch can concern it.
      return;
    }
  }
}

void TouchPhases::Release(Concentrados& c) {
  app().PlaySound("pop", playerNumber);  // each pad its own note
  // When this brings the count to 0 during the fall, the controller's Update closes the round.
  --c.playersplaying;
  touchID = -1;
  touched = false;
  // After the round the same object shows the rank, so it stays visible.
  if (!c.endGame)
    if (Object* p = Concentrados::Entry(c.PositionText, playerNumber)) p->SetActive(false);
  Paint();
}

// Rebuilds the whole style from the current state, so callers change their fields first. Pad 3
// goes from "pad p3 held" to "pad p3 out" when released during the fall, and to "pad p3 ranked
// first" if it wins.
void TouchPhases::Paint() {
  std::string style = "pad p" + std::to_string(playerNumber);
  if (touched) style += " held";
  if (Concentrados* c = controller()) {
    const auto& ranks = c->Playersposition;
    // The size check also ensures ranks is not empty, which dereferencing max_element requires.
    if (c->endGame && playerNumber >= 1 && playerNumber <= static_cast<int>(ranks.size())) {
      const int rank = ranks[playerNumber - 1];
      const int worst = *std::max_element(ranks.begin(), ranks.end());
      style += rank == 1 ? " ranked first" : rank == worst ? " ranked last" : " ranked";
    } else if (c->startGame && !touched) {
      style += " out";
    }
  }
  if (style != gameObject().style()) gameObject().SetStyle(style);
}

bool TouchPhases::Receive(std::string_view m, const pf::Arg& arg) {
  if (m != "OnTouchBegan") return false;
  // A message without an int finger id is still reported as handled but changes nothing.
  if (const int* id = std::get_if<int>(&arg)) OnTouchBegan(*id);
  return true;
}

}  // namespace concentrados
