// La papa: a bomb with a hidden fuse passes from hand to hand while the
// players do challenges; whoever holds the phone when it blows up drinks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "group/players.h"
#include "group/tab.h"
#include "platform/animator.h"
#include "platform/app.h"

namespace papa {

// Class-wide fields of PapaController: the challenges not yet shown this run,
// and the level they were dealt for (Tranqui leaves some out).
struct PapaShared {
  std::vector<std::string> Retos;
  bool tranqui = false;
};

// The round controller, on the camera object.
class PapaController : public pf::Component {
 public:
  pf::Object* MainCamera = nullptr;
  pf::Object* papa = nullptr;
  pf::Object* Background = nullptr;
  pf::Object* FinalGif = nullptr;
  pf::Object* FinalImage = nullptr;
  pf::Object* Explodebutton = nullptr;
  pf::Object* RightHand = nullptr;
  pf::Object* LeftHand = nullptr;
  pf::Object* buttonText = nullptr;
  pf::Object* instructionsText = nullptr;
  pf::Object* levelText = nullptr;  // the night's level, until the fuse is first lit
  // With the group's list, on the result: "¿A quién le explotó?" in the
  // remains' place (a button per name, in the order they sit, and "Saltar"),
  // then the line that names whom.
  pf::Object* Restos = nullptr;
  pf::Object* Pregunta = nullptr;
  std::vector<pf::Object*> nameButtons;  // group::kMaxPlayers of them
  pf::Object* Quien = nullptr;
  // La noche: the named player's sip, counted as the name shows (its chip
  // under the line takes it back); a water card due takes the remains' place.
  group::Tab* tab = nullptr;
  // Whom this explosion blew up on: an index into `asked`, the players as
  // they sat when it was asked; -1 until a name is tapped, when skipped and
  // with no list. BlewUpOn decides it; the next round clears it.
  int blownOn = -1;
  std::vector<group::Player> asked;
  float timePlaying = 0;
  bool gameStarted = false;
  bool gifActivated = false;
  bool regame = false;
  bool waitingTime = false;
  int random = 0;
  int roundsCount = 0;
  float time = 0;

  void Start() override;
  void Update() override;
  void BigButton();
  void Button2();
  void ExplodeButton();
  void BackButton();
  void FinishedGif();
  void ChangueReto();
  void GameEnded();
  void Wait3Seconds();
  void initiateRetos();
  // The answer to "¿A quién le explotó?": a player's index in `asked`, or -1
  // for "Saltar". Closes the question, names the player on the result and
  // counts the player's sip for the night.
  void BlewUpOn(int index);
  bool asking() const { return asking_; }
  bool Receive(std::string_view m, const pf::Arg& arg) override;

  std::vector<std::string>& Retos() { return app().state<PapaShared>().Retos; }

  // The fuse's tic-tac: one beat every `beatGap` seconds, a gap that wanders
  // at random between these bounds and never follows the time left. Beats
  // are asked for a little ahead, each with its delay, so that the page can
  // put them on the audio clock.
  static constexpr float kBeatMin = 0.36f, kBeatMax = 0.52f;
  static constexpr double kBeatAhead = 0.2;
  bool burning() const { return burning_; }

 private:
  class PapaAnimatorController& driver() const;
  void FuseSound();
  void Ask();
  void ClearAnswer();
  void ShowRemains();  // unless the water card is up in their place
  bool asking_ = false;         // the question is up
  bool askedThisRound_ = false;  // once per explosion
  bool burning_ = false;  // from the round's start to the explosion
  double nextBeat_ = 0;   // game time of the next beat
  float beatGap_ = 0, beatTarget_ = 0;
  int beats_ = 0;
  int countdownHeard_ = -1;  // the countdown digit last beeped
};

// Turns the flags the figure's animations raise into the next step of the show.
class PapaAnimatorController : public pf::Component {
 public:
  pf::Object* ExplodeButton = nullptr;
  bool zoomFinished = false;
  bool dinamitaFinished = false;
  bool endGame = false;
  bool armsFalled = false;

  void Update() override;
  bool* BoolField(std::string_view name) override;
};

// Plays one of the explosion clips frame by frame and reports its end.
class GIF : public pf::Component {
 public:
  pf::Object* MainCamera = nullptr;
  std::vector<std::string> Coreano, Esqueleto, ExplotaCasa, Nuclear;
  std::vector<std::vector<std::string>> Gifs;
  std::vector<int> fps;
  int random = 0;
  int index = 0;
  float initialTime = 0;
  bool setInitialTime = false;

  void Awake() override;
  void Update() override;
  // Puts up the first picture of the clip in `random`, so that the frame the
  // clip is switched on already shows its own clip.
  void ShowFirstPicture();
};

// A name button of the question: tells the controller whose it is.
class NameButton : public pf::Component {
 public:
  int index = 0;
  pf::Object* controller = nullptr;
  bool Receive(std::string_view m, const pf::Arg&) override;
};

// The result's layout: the remains whole; the question in their place, its
// list as tall as `names` need; or the named line above smaller remains.
enum class Result { Plain, Asking, Named };
void LayOutResult(PapaController& game, Result how, int names = 0);

// The 224 challenges, in content order.
const std::vector<std::string>& RetosContent();
// Their Tranqui marks, one per challenge in the same order: true for those
// the Tranqui level draws.
std::span<const bool> RetosTranqui();

// Adds this game's screens to the scene table.
void Register(pf::SceneTable& table);

}  // namespace papa
