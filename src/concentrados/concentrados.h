// Concentrados: the mode and player-count menus, one touch pad per player
// and the round controller that times, ranks and names who drinks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "group/night.h"
#include "group/players.h"
#include "platform/app.h"

namespace group {
class Tab;
}

namespace concentrados {

// Who holds a pad: a player of the group's list, or "Jugador k" when the list
// is shorter than the count; `color` is a colour of the palette, whose style
// class (group::ColorStyle: "pc1" .. "pc12") the pad takes.
using Seat = group::Player;

// Class-wide fields of Concentrados: the menus' choices and what outlives a round.
struct ConcentradosShared {
  bool cuentaAtras = false;
  bool salvate = false;
  int cuentaAtrasJugadas = 0;  // rounds continued since the last interstitial
  int salvateJugadas = 0;
  int drinkAmount = 2;  // drinks named in the next Salvate result
  int TotalPlayers = 0;
  // With the group's list: who holds each pad this round, in pad order, and
  // everyone of this game (a Salvate game starts again with them). Empty
  // without a list, and the pads are "Jugador 1" to "Jugador N" as always.
  std::vector<Seat> seats;
  std::vector<Seat> table;
  std::vector<std::string> chosen;  // the last choice of who plays, for the next time
};

// The seats for `count` pads from the group's list, in the order they sit:
// the first `count` of the list, then "Jugador k" for the pads the list does
// not fill, in colours nobody at the table has. Empty with no list.
std::vector<Seat> Seats(pf::App& app, int count);
// "Sofi", "Sofi y Juan", "Sofi, Juan y Lu".
std::string JoinNames(const std::vector<std::string>& names);
// The players by their places (dense ranks, as the pads show them), those
// who share a place together: "1º Sofi · 2º Juan y Lu" (the spaces around
// "º" and before "·" are no-break spaces).
std::string PlacesLine(const std::vector<std::string>& names, const std::vector<int>& ranks);

// "Cuenta atras N jugadores"; only 2 to 6 exist, so N is kept in that range.
std::string RoundScene(int players);
// The running number as shown: no decimals, rounded to nearest, a minus sign
// below zero. A value that rounds to zero shows "0", never "-0".
std::string FormatF0(float value);

class SelectModeConcentrados : public pf::Component {
 public:
  pf::Object* level = nullptr;  // the night's level, as the menu set it

  void Start() override;
  void Update() override;
  void StartCuentaAtras();
  void StartSalvate();
  void BackButton() { app().LoadScene("Menu"); }
  bool Receive(std::string_view m, const pf::Arg&) override;
};

class SelectPlayers : public pf::Component {
 public:
  std::vector<pf::Object*> Buttons;  // 2 to 6 players; the first is hidden in Salvate
  pf::Object* modeText = nullptr;    // names the chosen mode
  // Who plays, when the list has more names than the count: one toggle per name.
  pf::Object* choice = nullptr;
  pf::Object* choiceCount = nullptr;
  pf::Object* listo = nullptr;
  std::vector<pf::Object*> picks;
  std::vector<pf::Object*> pickTicks;

  void Start() override;
  void Update() override;
  void B2Jugadores() { Choose(2); }
  void B3Jugadores() { Choose(3); }
  void B4Jugadores() { Choose(4); }
  void B5Jugadores() { Choose(5); }
  void B6Jugadores() { Choose(6); }
  void BackButton();
  void Elegir(int index);  // toggles one name
  void Listo();            // plays with the names chosen, when they are as many as the count
  void CerrarEleccion();
  bool choosing() const { return choosingFor > 0; }
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  int choosingFor = 0;  // the count being chosen for; 0 while the choice is closed
  uint32_t picked = 0;  // bit i: the list's name i plays
  size_t pickedOf = 0;  // how many names the list had then
  void Choose(int players);
  void Play(int players, std::vector<Seat> seats);
  void ShowChoice();
};

// One name's toggle on the choice of who plays: says whose it is.
class PickToggle : public pf::Component {
 public:
  int index = 0;
  pf::Object* select = nullptr;

  bool Receive(std::string_view m, const pf::Arg&) override;
};

class TouchPhases;

class Concentrados : public pf::Component {
 public:
  std::vector<pf::Object*> TimeText;
  std::vector<pf::Object*> PositionText;
  pf::Object* endPanel = nullptr;
  pf::Object* finishedText = nullptr;
  bool alreadyEndGame = false;
  bool draw = false;
  float generalTime = 1000;
  float random = 0;  // units per second
  std::vector<pf::Object*> Players;
  bool startGame = false;
  bool endGame = false;
  std::vector<float> Playerstime;
  std::vector<int> Playersposition;
  pf::Object* MainCamera = nullptr;
  uint32_t touchInputMask = 0;
  int playersplaying = 0;
  // Looks: the line of instructions, the mode line and the ranks on the result panel.
  pf::Object* consigna = nullptr;
  pf::Object* modeText = nullptr;
  std::vector<pf::Object*> chips;
  // With the group's list: the players by their places and who drinks, under the result.
  pf::Object* placesText = nullptr;
  pf::Object* endCard = nullptr;
  // La noche, with the list: a chip for each player the result makes drink,
  // and the water card, which takes the title's and the ranks' place while
  // it shows (as LayOutEndCard last found it).
  group::Tab* tab = nullptr;
  bool waterLaidOut = false;

  void Start() override;
  void Update() override;
  void Continuar();
  void BackButton();
  bool Receive(std::string_view m, const pf::Arg&) override;

  int players() const { return static_cast<int>(Players.size()); }
  // Entry playerNumber − 1 of a per-player list, or null.
  static pf::Object* Entry(const std::vector<pf::Object*>& list, int playerNumber);

 private:
  ConcentradosShared& shared() { return app().state<ConcentradosShared>(); }
  bool named() { return !shared().seats.empty() && static_cast<int>(shared().seats.size()) == players(); }
  std::vector<std::string> SeatNames();
  // Who has a rank from `from` to `to` among the first upTo pads, by rank: "Sofi y Juan".
  std::string NamesAt(int from, int to, int upTo);
  TouchPhases* Pad(int i) const;
  void DispatchTouches();
  void CalculatePositions();
  void GameEnded();
  // Each sets the result text and returns who drinks, by name ("" without names).
  std::string Salvate(int amountOfFirst);
  std::string CuentaAtras(int amountOfFirst);
  // Who the result makes drink, among the pads of the group's players.
  std::vector<group::Drink> Drinks(int salvateAmount);
  int Max(const std::vector<int>& Playersposition) const;
};

class TouchPhases : public pf::Component {
 public:
  int playerNumber = 0;
  std::string color;  // the pad's colour class: "p<playerNumber>", or its player's own
  pf::Object* canvas = nullptr;
  bool touched = false;
  int touchID = -1;

  void Update() override;
  void OnTouchBegan(int touchid);
  bool Receive(std::string_view m, const pf::Arg& arg) override;
  void Paint();  // the pad's look: held, out of the round, best or worst

 private:
  Concentrados* controller() const { return canvas ? canvas->Get<Concentrados>() : nullptr; }
  void Release(Concentrados& c);
};

// The toggles of the choice of who plays, for a list of `names`: one column
// of wide rows up to six, two columns of six beyond.
void LayOutChoice(SelectPlayers& select, int names);
// A round's looks when its pads carry the players' names: room for a name
// of two lines on each pad, and a taller end card with the places line.
void LayOutForNames(Concentrados& round);
// The end card with names, as the tab left it: with chips or the water card
// it takes the whole height, the chips in rows of three above the buttons
// (one or two chips: the whole width, one above the other).
void LayOutEndCard(Concentrados& round);

void Register(pf::SceneTable& table);

}  // namespace concentrados
