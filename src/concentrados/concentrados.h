// Concentrados: the mode and player-count menus, one touch pad per player
// and the round controller that times, ranks and names who drinks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/app.h"

namespace concentrados {

// Class-wide fields of Concentrados: the menus' choices and what outlives a round.
struct ConcentradosShared {
  bool cuentaAtras = false;
  bool salvate = false;
  int cuentaAtrasJugadas = 0;  // rounds continued since the last interstitial
  int salvateJugadas = 0;
  int drinkAmount = 2;  // drinks named in the next Salvate result
  int TotalPlayers = 0;
};

// "Cuenta atras N jugadores"; only 2 to 6 exist, so N is kept in that range.
std::string RoundScene(int players);
// The running number as shown: no decimals, rounded to nearest, a minus sign
// below zero. A value that rounds to zero shows "0", never "-0".
std::string FormatF0(float value);

class SelectModeConcentrados : public pf::Component {
 public:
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

  void Start() override;
  void Update() override;
  void B2Jugadores() { Choose(2); }
  void B3Jugadores() { Choose(3); }
  void B4Jugadores() { Choose(4); }
  void B5Jugadores() { Choose(5); }
  void B6Jugadores() { Choose(6); }
  void BackButton();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void Choose(int players);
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
  std::vector<float> PlayersTimeinOrder;
  pf::Object* MainCamera = nullptr;
  uint32_t touchInputMask = 0;
  int playersplaying = 0;
  // Looks: the line of instructions, the mode line and the ranks on the result panel.
  pf::Object* consigna = nullptr;
  pf::Object* modeText = nullptr;
  std::vector<pf::Object*> chips;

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
  TouchPhases* Pad(int i) const;
  void DispatchTouches();
  void CalculatePositions();
  void GameEnded();
  void Salvate(int amountOfFirst);
  void CuentaAtras(int amountOfFirst);
  int Max(const std::vector<int>& Playersposition) const;
};

class TouchPhases : public pf::Component {
 public:
  int playerNumber = 0;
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

void Register(pf::SceneTable& table);

}  // namespace concentrados
