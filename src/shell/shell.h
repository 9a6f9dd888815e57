// The splash screen, the main menu and the screens of games still to come.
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
  void Instagram();
  void RateUs();
  void RateUsLater();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void StartGame(const char* scene);
};

// Stands in for a game's first screen until the game is built.
class Placeholder : public pf::Component {
 public:
  void Update() override;
  void BackButton() { app().LoadScene("Menu"); }
  bool Receive(std::string_view m, const pf::Arg&) override;
};

void BuildSplash(pf::Scene& s);
void BuildMenu(pf::Scene& s);
void BuildPlaceholder(pf::Scene& s, const char* title);

// The whole app: every scene by name, the splash screen first.
pf::SceneTable Scenes();

}  // namespace shell
