// Que soy: the category screen and the game screen, where one player holds
// the phone sideways on the forehead and answers by tilting it.
#pragma once

#include <string>
#include <vector>

#include "platform/app.h"

namespace quesoy {

// Class-wide fields of QSController: the chosen categories and the rounds
// finished since the last full-screen advert. One set per run of the app.
struct QSShared {
  bool animales = false;
  bool comidas = false;
  bool lugares = false;
  bool peliculas = false;
  bool zarpados = false;
  bool objetos = false;
  bool marcas = false;
  bool personajes = false;
  int amountPlayed = 0;
};

// One axis of the device's acceleration (in g) as a tilt reading: ×100 in
// single precision, rounded to the nearest whole number, halves to even.
float TiltReading(float g);
// A number with no decimals, rounded to the nearest ("f0"); never "-0".
std::string FormatF0(float value);
// The largest font size (canvas units) at which `word` fits a box of
// width × height design px, wrapping at spaces over up to four lines.
float WordFontSize(const std::string& word, float width, float height);

class QSIntro : public pf::Component {
 public:
  pf::Object* canvas = nullptr;       // the category layer
  pf::Object* canvasIntro = nullptr;  // the introduction layer

  void Update() override;
  void BackButton() { app().LoadScene("Menu"); }
  void ComenzarButton();
  void AnimalesSelected() { Choose(&QSShared::animales); }
  void ComidasSelected() { Choose(&QSShared::comidas); }
  void LugaresSelected() { Choose(&QSShared::lugares); }
  void PeliculasSelected() { Choose(&QSShared::peliculas); }
  void ZarpadosSelected() { Choose(&QSShared::zarpados); }
  void ObjetosSelected() { Choose(&QSShared::objetos); }
  void MarcasSelected() { Choose(&QSShared::marcas); }
  void PersonajesSelected() { Choose(&QSShared::personajes); }
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void Choose(bool QSShared::*flag);
};

// The word side of the game: the deck, the score and the turns.
class QSController : public pf::Component {
 public:
  pf::Object* InGameText = nullptr;
  pf::Object* EndGameText = nullptr;
  pf::Object* introductionPanelTitle = nullptr;
  int acertadas = 0;
  int pasadas = 0;
  int cantidadDeTragos = 10;
  int random = 0;
  std::vector<std::string> Animales, Comidas, Lugares, Peliculas, Zarpados, Objetos, Marcas, Personajes;
  std::vector<std::string> GeneralList;
  std::vector<int> AppearedNumbers;

  void Start() override;
  void Update() override;
  void initiateLists();
  void NextWord();
  bool AlreadySeen();
  void DisminuirTragos();
  void EndGame();
  void NextTurn();
  void BackButton();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  QSShared& shared() { return app().state<QSShared>(); }
  std::vector<bool> seen_;  // seen_[i]: index i is in AppearedNumbers
};

// The round, frame by frame: tilt readings, phases, timers and answers.
class GyroscopeController : public pf::Component {
 public:
  float CoordX = 0;
  float CoordY = 0;
  float CoordZ = 0;
  bool returnPhone = false;
  pf::Object* IntroductionPanel = nullptr;
  pf::Object* InGamePanel = nullptr;
  pf::Object* EndGamePanel = nullptr;
  pf::Object* PreparateText = nullptr;
  pf::Object* IngameText = nullptr;
  pf::Object* Fondo = nullptr;
  pf::Object* Timer321 = nullptr;
  pf::Object* GeneralTimer = nullptr;
  bool inGame = false;
  bool endGame = false;
  bool activateGyroscope = false;
  float timer = 3;

  void Update() override;

 private:
  QSController& deck() const;
  int heard_ = -1;  // the whole seconds last beeped or ticked on a timer
  void Beep(const char* sound, int from);
  void Introduction();
  void End();
  void Round();
  void Answers();
};

// Tells the players whether the phone's motion sensor answers and offers
// what they need: the permission tap some phones ask for, or a start
// without the sensor (the browser then feeds taps or keys as tilts).
class SensorHint : public pf::Component {
 public:
  pf::Object* status = nullptr;            // text label
  pf::Object* permissionButton = nullptr;  // "Activar sensores"
  pf::Object* fallbackButton = nullptr;    // optional: a start without the sensor
  std::string missingText;                 // what to say when there is no sensor
  std::string refusedText;                 // ... and when the player did not allow it

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  void ActivarSensores() { app().device().HostRequest("motion-permission"); }
  void EmpezarSinSensor() { app().device().HostRequest("tilt-fallback-start"); }
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void Refresh();
  int shown_ = -1;
};

// The built-in word lists, in category order (Animales first, Personajes last).
const std::vector<std::string>& CategoryWords(int category);

void Register(pf::SceneTable& table);

}  // namespace quesoy
