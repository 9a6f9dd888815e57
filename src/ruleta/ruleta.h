// Ruleta: a wheel of eight forfeits. The intro screen, the wheel and its
// spin, the forfeit generator, the pointer, the result panel and, with the
// players' list, whose turn it is.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "group/own.h"
#include "group/players.h"
#include "platform/app.h"

namespace group {
class Tab;
}

namespace ruleta {

constexpr int kSlots = 8;

// The sips a forfeit's text makes the player on turn drink when it says so
// outright ("Tomás 4 tragos", "tomás 2 shots", "Te hacen un trago en la
// boca", "Tomá un sorbo y …"), a shot counting as group::kShotSips;
// `everyone` tells a forfeit for all ("Todos toman 1 shot"). Anything else
// is 0: sips handed out ("Reparte…", "Elegí…"), a choice ("… o tomás 2
// tragos"), a condition ("si …", "el que pierde…", "El último…"), an amount
// not given ("un trago por cada año").
int SipsFor(std::string_view text, bool* everyone = nullptr);

class ButtomComenzar : public pf::Component {
 public:
  pf::Object* level = nullptr;  // shows the night's level

  void Start() override;
  void Update() override;
  void ComenzarButton() { app().LoadScene("Ruleta"); }
  void MiRuleta() { app().LoadScene("Mi ruleta"); }
  void BackButton() { app().LoadScene("Menu"); }
  bool Receive(std::string_view m, const pf::Arg&) override;
};

// The wheel: turned once per physics step by a speed profile in degrees per
// step, speeding up from 1.0 to a ceiling and then slowing down to rest.
class Spinner : public pf::Component {
 public:
  float reducer = 0;     // taken off the speed per step while slowing down
  float acelerator = 0;  // added to the speed per step while speeding up
  float max = 0;         // speed that ends the speeding-up phase
  float multiplier = 0;  // current speed
  bool isStoped = false;
  // Where the pegs between slots sit, in degrees of the wheel's own angle:
  // slot k is centred k × pegEvery clockwise from the top, so the pegs are
  // halfway between. The pointer clicks on each peg that passes it.
  float pegEvery = 360.0f / kSlots;
  float pegAt = pegEvery / 2;
  // A wheel of the group's own: its number of slots (0 for the usual wheel),
  // and the screen its back button opens.
  int own = 0;
  const char* back = "Menu";

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void Spin();
  void BackButton();
  bool Receive(std::string_view m, const pf::Arg&) override;

  // Stops since the screen opened: the pointer answers each stop once.
  int stops() const { return stops_; }

 private:
  void Aim();
  bool round1 = false;    // the slowing phase has begun
  bool starspin = false;  // a spin is in progress
  int amountPlayed = 0;   // spins since the screen opened, modulo 8
  int stops_ = 0;
};

// What the result panel reads of a wheel's slots: the object with each
// slot's icon and tint, and each slot's text.
struct Slots {
  std::vector<pf::Object*> Items;    // by index
  std::vector<std::string> iString;  // the text of each slot
};

// Fills the eight slots with forfeits: an icon, its tint and a text. In
// Tranqui a mild forfeit takes the place of every heavy one.
class Prendas : public pf::Component, public Slots {
 public:
  std::string shots, boca, tragos2, tragos4, tragos6, tragos8, tragos10, tragos20, beso, ropa, fuerza, barquito,
      hielo, señala, yoNunca, calavera, quePrefieres, PPT, morder, nariz, vuelta, RandomSprite;
  // The icons of the Tranqui level's mild forfeits: acting, nice words, a sip, a challenge.
  std::string actuar, piropo, sorbo, reto;
  pf::Color32 negro, verde, rojo, noncolor;

  void Start() override;
  void RandomItem(int position);
  bool Receive(std::string_view m, const pf::Arg& arg) override;

 private:
  enum class Item {
    shots, boca, tragos, beso, ropa, fuerza, barquito, hielo, señala,
    yoNunca, calavera, quePrefieres, PPT, morder, nariz, vuelta, randomSprite
  };
  enum class Color { negro, rojo, verde, noncolor };
  static Item RandomToItem(int randomItem);
  static bool LeftOutInTranqui(Item kind);
  void Put(int position, const std::string& sprite, Color tint, const char* text);
  void PutMild(int position);

  bool tranqui_ = false;   // the level, as the screen opened
  pf::Random mild_;        // the mild forfeits' own draws
  std::vector<int> mildDeck_;  // what is left of their shuffled list
};

// The pointer: when the wheel has stopped, opens the result panel on the slot
// it touches.
class Needle : public pf::Component {
 public:
  Spinner* _spinner = nullptr;
  pf::Object* endCanvas = nullptr;

  void OnTriggerStay2D(pf::Object& other) override;

 private:
  int answered_ = 0;        // the last stop answered
  long answerStep_ = -1;    // the physics step in which it was answered
};

// Whose turn it is, with the players' list: "Le toca a ..." above the wheel
// in the title's place, and the player's name above the text of each result.
// The next player's turn begins with each result, and is shown when the
// panel closes. Without a list (fewer than two names) it shows nothing.
// With the list, each result counts what its forfeit makes drink for La
// noche (SipsFor), with a chip per player on the card.
class Turn : public pf::Component {
 public:
  pf::Object* title = nullptr;  // gives its place to the turn
  pf::Object* label = nullptr;  // "Le toca a ..."
  // The result card and what it holds, laid out again to make room for the name.
  pf::Object *card = nullptr, *heading = nullptr, *item = nullptr, *name = nullptr, *prenda = nullptr,
             *button = nullptr;
  group::Tab* tab = nullptr;  // on the card; its water card takes the heading's and icon's place
  bool counts = true;  // false on a wheel of the group's: what its texts say is for the group to decide

  void Start() override;
  // Counts the result once the pointer's reports of the stop are all in.
  void Update() override;
  // A result shows: it is named after the player whose turn it was.
  void Result();
  // The result is closed: the next player's turn shows.
  void Next();
  bool Receive(std::string_view m, const pf::Arg&) override;
  // The card with the name, and with the tab's chips or water card if shown.
  void LayOut();

 private:
  std::vector<group::Player> players_;  // as the screen opened
  std::string drinker_;  // whose result waits to be counted; "" when none does
};

// Class-wide, so that a new visit goes on from the player after the last result.
struct TurnShared {
  int next = 0;  // index in the list, taken modulo its length
};

// The result panel: the forfeit of the slot under the pointer.
class EndCanvas : public pf::Component {
 public:
  Spinner* _spinner = nullptr;
  pf::Object* prenda = nullptr;      // the text
  pf::Object* MainCamera = nullptr;  // carries Prendas
  Slots* slots = nullptr;            // the wheel's slots
  pf::Object* item = nullptr;        // the icon
  pf::Object* turn = nullptr;        // carries Turn

  void WritePrenda(const std::string& prendaText);
  void BContinuar();
  bool Receive(std::string_view m, const pf::Arg& arg) override;
  int selected() const { return itemSelected; }

 private:
  int itemSelected = 0;
  int named_ = 0;  // the last stop a player was named for
};

// ---- Mi ruleta: the group's own wheels ------------------------------------

// Class-wide: what the list of wheels hands to the screens it opens.
struct MineShared {
  int wheel = -1;       // the wheel to spin
  int editing = -1;     // the wheel the editor opens; -1 for a new one
  std::string saved;    // a wheel just saved, for the list to say so
  bool notKept = false; // and the store did not keep it
};

// Where a slot's text is written on a wheel of `slots`: a box along the
// radius, reading outward from the hub, from `inner` to the rim; false when
// the text does not fit (the slot shows an icon instead).
struct SlotText {
  float inner, length, height;
};
bool FitOnSlot(std::string_view text, int slots, SlotText& box);

// A wheel of the group's own on the camera: its slots keep their texts.
class OwnSlots : public pf::Component, public Slots {
 public:
  bool Receive(std::string_view m, const pf::Arg&) override { return m == "RandomItem"; }
};

// "Mi ruleta": the group's wheels, each to spin, edit, share or delete.
class MisRuletas : public group::OwnScreen {
 public:
  MisRuletas() : OwnScreen(group::Kind::Wheel) {}
  struct Row {
    pf::Object *row = nullptr, *name = nullptr;
  };
  Row rows[10];
  pf::Object *count = nullptr, *empty = nullptr, *question = nullptr;

  void Start() override;
  void Update() override;
  bool Receive(std::string_view m, const pf::Arg& arg) override;

 private:
  void Show();
};

// The editor of one wheel: its name and its texts, kept when "Guardar"
// finds them whole.
class EditorRuleta : public group::OwnScreen {
 public:
  EditorRuleta() : OwnScreen(group::Kind::Wheel) {}
  struct Row {
    pf::Object *row = nullptr, *text = nullptr, *out = nullptr;
  };
  Row rows[24];
  pf::Object *title = nullptr, *name = nullptr, *field = nullptr, *count = nullptr;

  void Start() override;
  void Update() override;
  bool Receive(std::string_view m, const pf::Arg& arg) override;

 private:
  void Show();
  void Agregar();
  void Guardar();
  group::List draft_;
  int editing_ = -1;
};

void RegisterMine(pf::SceneTable& table);

// The texts of the kinds that pick from a list, in content order, and the
// mild forfeits that take the heavy ones' place in Tranqui.
struct ForfeitLists {
  std::span<const char* const> yoNunca, calavera, quePrefieres, PPT, morder, randomSprite, tranqui;
};
const ForfeitLists& Lists();

void Register(pf::SceneTable& table);

}  // namespace ruleta
