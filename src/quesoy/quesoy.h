// Que soy: the category screen and the game screen, where one player holds
// the phone sideways on the forehead and answers by tilting it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "group/own.h"
#include "group/players.h"
#include "group/tab.h"
#include "platform/app.h"
#include "platform/ui.h"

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
  int deck = -1;  // one of the group's own decks ("Mis palabras") chosen instead, or -1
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

// The settings key of the "Grabar la ronda" switch: 1 records the rounds.
inline constexpr const char* kRecordKey = "GrabarRonda";
// Under the switch, unless it says why the switch went off.
inline constexpr const char* kRecordNote = "Usa la cámara y el micrófono. El video queda en este celu.";

// How a word shown in a round ended. None: it was still on screen.
enum class Answer : uint8_t { None, Guessed, Passed };

struct ShownWord {
  std::string word;       // as shown, spaces and all
  Answer answer = Answer::None;
  float shownAt = 0;      // seconds of play
  float answeredAt = -1;  // seconds of play; -1 while unanswered
};

class RoundSummary;

// The category screen. Turning "Grabar la ronda" on asks for the camera at
// once (the tap lets the browser ask) and lets it go again; a camera that is
// refused, missing or cannot record turns the switch back off, and the line
// under it says why. The first layer shows the night's level; in Tranqui
// "Zarpados +18" shows off, saying why, and cannot be chosen.
class QSIntro : public pf::Component {
 public:
  pf::Object* canvas = nullptr;       // the category layer
  pf::Object* canvasIntro = nullptr;  // the introduction layer
  pf::Object* recordTick = nullptr;   // shown while "Grabar la ronda" is on (kept in the settings store)
  pf::Object* recordNote = nullptr;   // under the switch: what it uses, or why it is off
  pf::Object* level = nullptr;        // the level's chip, on the introduction layer
  pf::Object* zarpados = nullptr;     // the "Zarpados +18" button
  pf::Object* zarpadosOff = nullptr;  // in its place in Tranqui: the category, off, and why

  void Start() override;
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
  void MisPalabras() { app().LoadScene("Mis palabras"); }
  void GrabarRonda();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void Choose(bool QSShared::*flag);
  void ShowSwitch();
  void SwitchOff(const char* why);  // nullptr: turned off by the players
  void Note(const char* text, bool why = false);  // why: the switch could not stay on
  void WatchCamera();
  bool checking_ = false;  // the page is asking for the camera
  int seen_ = -1;          // the camera state last acted on
};

class QSTurns;

// The word side of the game: the deck, the score and the turns. In Tranqui
// the deck leaves out every word its list marks 0; one of the group's own
// decks is played whole.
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
  std::vector<ShownWord> shownWords;  // this round's words, in the order shown
  float roundSeconds = 0;             // how long the last round's play lasted
  RoundSummary* summary = nullptr;    // the end panel's list, set in the scene

  void Start() override;
  void Update() override;
  void initiateLists();
  void NextWord();
  bool AlreadySeen();
  void DisminuirTragos();
  void EndGame();
  // "Siguiente jugador": the next player's turn, or, once every player of
  // the list has had one, the table of the round of turns first.
  void NextTurn();
  // The phone goes to the next player: the round's state starts afresh.
  void NewTurn();
  void BackButton();
  bool Receive(std::string_view m, const pf::Arg&) override;
  // Told by GyroscopeController: play began (the word on screen is the
  // round's first), an answer for the word on screen, a new word on screen.
  // A word replaced without an answer (the phone coming back upright from
  // the last round's answer) leaves the round's list.
  void PlayStarted();
  void Answered(Answer a);
  void WordShown();

 private:
  QSShared& shared() { return app().state<QSShared>(); }
  float PlayTime() const;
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
  void Face(int side);  // the word reads upright for this edge down: 1 right, -1 left
  int heard_ = -1;  // the whole seconds last beeped or ticked on a timer
  int facing_ = 0;
  void Beep(const char* sound, int from);
  void Introduction();
  void End();
  void Round();
  void Answers();
};

// The end of a round: how many words were guessed and every word shown, in
// order, marked guessed, passed or unanswered. It turns to read upright
// whichever way the phone is held.
class RoundSummary : public pf::Component {
 public:
  struct Spot {
    pf::Object* object;
    pf::ui::Rect sideways;  // in the 720 x 360 content; upright, where the scene put it
  };
  pf::Object* content = nullptr;      // what turns: every spot is in it
  pf::Object* title = nullptr;        // "Adivinaste N de M"
  pf::Object* list = nullptr;         // the scroll view
  pf::Object* rows = nullptr;         // its vertical layout
  pf::Object* rowTemplate = nullptr;  // one word
  static constexpr int kSpots = 16;
  Spot spots[kSpots] = {};
  int spotCount = 0;
  float replayRoom = 0;  // upright, the list stops this short when the round is recorded
  bool recorded = false;
  // La noche's chip and water card, over the list's top while they show
  // (the list gives them its room), turning with the rest.
  group::Tab* tab = nullptr;

  void Start() override;
  void Show(const std::vector<ShownWord>& words);
  void Reset();  // between rounds, so that the next list opens at its top
  void Update() override;
  int side() const { return side_; }  // 0 upright, 1 right edge down, -1 left edge down
  const std::vector<pf::Object*>& rowObjects() const { return pool_; }

 private:
  void Orient(int side);
  std::vector<pf::Object*> pool_;  // rows made so far, reused round after round
  pf::ui::Rect upright_[kSpots] = {};
  int side_ = 0;
  bool placed_ = false;
  int TabShown() const;  // the chip (1) and the card (2) on show
  int tabShown_ = 0;      // ... as last placed
};

// Who is playing, with the players' list (without one it shows nothing and
// the game plays as it always has): "Le toca a ..." opens each turn, going
// round the list in order; the end says how many words the player guessed
// of those shown, and the sips the end gives the player count for La noche
// (a chip under the line takes them back); once every player has had a turn,
// a table of the round of turns, best first, offers another round or the
// category choice. All of it lives as long as the screen.
class QSTurns : public pf::Component {
 public:
  pf::Object* turnLabel = nullptr;        // "Le toca a ...", on the introduction
  pf::Object* categoryCaption = nullptr;  // "Categoría": gives its place to the turn
  pf::Object* categoryTitle = nullptr;    // the category, moved under the turn
  pf::Object* tally = nullptr;            // "Adivinaste N de M": the named line takes its place
  pf::Object* endLine = nullptr;          // "Sofi adivinó N de M"
  pf::Object* watchButton = nullptr;      // "Ver repetición": hidden under the table
  std::vector<pf::Object*> endItems;      // what the end shows, hidden under the table
  std::vector<pf::Object*> tableItems;    // the table's title, list and buttons
  pf::Object* tableList = nullptr;        // the table's scroll view
  pf::Object* tableRows = nullptr;        // its vertical layout
  pf::Object* rowTemplate = nullptr;      // one player: place, name, guessed words
  group::Tab* tab = nullptr;              // La noche, on the end

  struct Standing {
    int seat;     // in the list's order
    int guessed;  // words guessed in the player's turn
    int place;    // 1 for the best; tied players share a place
  };

  void Start() override;
  bool named() const { return !players_.empty(); }
  int turn() const { return turn_; }  // the seat whose turn it is
  // A turn ended with these words, the player to drink `sips`: the
  // player's line and score, and the sips counted for the night.
  void RoundEnded(const std::vector<ShownWord>& words, int sips);
  // True once the last player of the list has ended a turn.
  bool RoundOfTurnsOver() const;
  void Advance();    // the next player's turn
  void ShowTable();  // over the end, in its place
  bool tableShown() const { return tableShown_; }
  const std::vector<Standing>& standings() const { return standings_; }
  void OtraVuelta();  // a new round of turns from the first player
  void Terminar();    // back to the category choice
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  void ShowTurn();
  std::vector<group::Player> players_;  // as the screen opened
  std::vector<int> guessed_;            // by seat; -1 until the player's turn ends
  std::vector<Standing> standings_;     // the table on show, best first
  std::vector<pf::Object*> rows_;       // rows made so far, reused
  int turn_ = 0;
  bool tableShown_ = false;
};

// Records the round with the front camera when the players turned it on:
// the countdown waits for the camera, the page records through play (and
// says Recording once it does: the group then sees the "Grabando" mark), and
// the end panel offers the video. Nothing leaves the phone unless the
// players share it.
class ReplayRecorder : public pf::Component {
 public:
  pf::Object* waiting = nullptr;      // on the countdown, while the camera is asked for
  pf::Object* countdown = nullptr;    // the countdown's number, hidden meanwhile
  pf::Object* mark = nullptr;         // "Grabando", on the play content while the page records
  pf::Object* notice = nullptr;       // on the introduction: why there is no replay
  pf::Object* phoneIcon = nullptr;    // the picture the notice takes the place of
  pf::Object* watchButton = nullptr;  // "Ver repetición"
  bool wanted = false;                // the switch was on when the screen opened

  void Start() override;
  void Update() override;
  bool HoldCountdown();  // each countdown frame: true while the camera opens
  void PlayStarted();
  void RoundEnded(const std::vector<ShownWord>& words, float seconds);
  void NextTurn();
  void VerRepeticion() { app().device().HostRequest("replay-show"); }
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  int shown_ = -1;
};

// "Mis palabras": the group's own decks, each played as a category, and the
// editor that writes them. The editor works on a draft; "Guardar" keeps it
// (a new deck, or the words and name of the one edited) and nothing else
// does. Each refusal is one line on the notice.
class QSDecks : public group::OwnScreen {
 public:
  QSDecks() : OwnScreen(group::Kind::Deck) {}
  struct Row {
    pf::Object* row = nullptr;
    pf::Object* name = nullptr;
    pf::Object* count = nullptr;
  };
  pf::Object* listLayer = nullptr;
  pf::Object* editorLayer = nullptr;
  // OwnScreen's notice is the list's; its confirm, "¿Borramos ...?", over the list.
  pf::Object* emptyText = nullptr;
  pf::Object* confirmText = nullptr;
  pf::Object* editorTitle = nullptr;
  pf::Object* nameField = nullptr;
  pf::Object* wordField = nullptr;
  pf::Object* editorNotice = nullptr;
  pf::Object* wordCount = nullptr;     // "N de 10–300"
  pf::Object* words = nullptr;         // the editor's scroll view
  pf::Object* wordRows = nullptr;      // its vertical layout
  pf::Object* wordTemplate = nullptr;  // one word with its ✕
  Row rows[20];

  void Start() override;
  void Update() override;
  void Jugar(int deck);
  void Editar(int deck);  // -1: a new deck
  void Compartir(int deck);
  void Borrar(int deck);  // asks first
  void SiBorrar();
  void NoBorrar();
  void Agregar();
  void Typed(const std::string& text);  // a paste of several lines adds each
  void Sacar(int row);  // the editor's row: the newest word first
  void Guardar();
  void Cancelar();  // the editor's way back: the draft is let go
  void BackButton() { app().LoadScene("Que soy intro"); }
  bool Receive(std::string_view m, const pf::Arg& arg) override;
  int editing() const { return editing_; }
  const std::vector<std::string>& draft() const { return draft_; }

 private:
  void ShowDecks();
  void ShowDraft();
  std::vector<std::string> draft_;
  std::vector<pf::Object*> pool_;  // word rows made so far, reused
  int editing_ = -2;               // -2: the list shows; -1 a new deck; else the deck edited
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
// Beside each list, entry by entry: true for the words the Tranqui level
// shows, false for those it leaves out.
std::span<const bool> CategoryTranqui(int category);

void Register(pf::SceneTable& table);

}  // namespace quesoy
