// The splash screen and the main menu.
#pragma once

#include "platform/app.h"

namespace shell {

class Introduccion : public pf::Component {
 public:
  float time = 0;

  void Awake() override;
  void Update() override;

 private:
  void IncrementLaunchCount();
  void ChargeYN();
};

class SelectGame : public pf::Component {
 public:
  pf::Object* RateUsPopUp = nullptr;
  pf::Object* playersButton = nullptr;  // "Jugadores", with how many are in the list
  pf::Object* levelButton = nullptr;    // the night's level: Picante or Tranqui
  pf::Object* AvisoEdad = nullptr;      // a game for adults: shown until a player says they are
  // A link the game was opened with: what it holds and "Guardar" / "No, gracias",
  // or why it was refused, or how saving went, with "Entendido".
  pf::Object* linkDialog = nullptr;
  pf::Object* linkTitle = nullptr;  // over its two cards
  pf::Object *linkAsk = nullptr, *linkAskText = nullptr, *linkTell = nullptr, *linkTellText = nullptr;
  std::string storeURL;
  std::string socialURL;

  void Start() override;
  void Update() override;
  void BackButton();
  void StartYoNunca() { StartGame("Yo nunca intro"); }
  void StartPapaBum() { StartGame("La papa"); }
  void StartConcentrados() { StartGame("Concentrados intro"); }
  void StartRuleta() { StartGame("Ruleta intro"); }
  void StartQueSoy() { StartGame("Que soy intro"); }
  void Jugadores();
  void CambiarNivel();
  void AceptarEdad();
  void Instagram();
  void RateUs();
  void RateUsLater();
  void GuardarLink();
  void CerrarLink();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void StartGame(const char* scene);
  void ShowLevel();
  void ShowLink(const char* title, const std::string& text, bool ask);
  bool clear_ = false;  // no other pop-up was up at the last frame
};

// The menu's sound switch: a toggle button that shows whether the game may
// make sound; the choice is kept across launches.
class SoundSwitch : public pf::Component {
 public:
  pf::Object* on = nullptr;   // the speaker, the switch's tick: shown while sound is on
  pf::Object* off = nullptr;  // the speaker crossed out

  void Start() override { Show(); }
  void Toggle();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void Show();
};

void BuildSplash(pf::Scene& s);
void BuildMenu(pf::Scene& s);

// Adds the splash screen, first of all, and the menu to the scene table.
void Register(pf::SceneTable& table);

}  // namespace shell
