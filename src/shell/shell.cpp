/*
 * Opens the game with a timed splash and then runs the main menu, from which the games are
 * started. The splash first counts the launch and loads the players' stored statements, on which
 * later screens rely. The builders lay out the objects and hand pointers to them to the
 * components; a button sends a message name to its target, whose Receive turns it into a call. The
 * menu's pop-ups are built hidden and shown by Start or Update, the one for a received link
 * waiting until the others are closed. The settings store carries the counts and answers between
 * runs, the app's state the pending link.
 */
#include "shell/shell.h"

#include "platform/ui.h"
#include "ads/ads.h"
#include "shell/config.h"
#include "yonunca/lists.h"
#include "yonunca/yonunca.h"
#include "group/level.h"
#include "group/link.h"
#include "group/own.h"
#include "group/night.h"
#include "group/players.h"

using pf::key::Escape;
using namespace pf::ui;
using pf::Object;

namespace shell {

constexpr const char* kLinkTitle = "Te mandaron un link";

// ---- Splash screen --------------------------------------------------------

void Introduccion::Awake() {
  IncrementLaunchCount();
  ChargeYN();
}

// A missing key marks the first launch, when the rating prompt is also set to come at the third.
// SelectGame::Start compares the two numbers and puts the count back to 0 each time it asks.
void Introduccion::IncrementLaunchCount() {
  auto& store = app().settings();
  if (store.HasKey("LaunchCount")) {
    store.SetInt("LaunchCount", pf::SaturatingAdd(store.GetInt("LaunchCount"), 1));
  } else {
    store.SetInt("LaunchCount", 1);
    store.SetInt("DelayPopUpRate", 3);
  }
}

// Appends to the run-wide list, so it must run once a run: a second call would double the
// statements. It must also come before the editor is used, because CreateYN::BAdd stores the whole
// list over the old text, and statements not loaded by then would be lost.
void Introduccion::ChargeYN() {
  auto& own = app().state<yonunca::YNShared>().Personalizados;
  for (auto& s : yonunca::SplitCustom(app().settings().GetString(yonunca::kCustomKey))) own.push_back(std::move(s));
}

void Introduccion::Update() {
  time += app().deltaTime();
  if (static_cast<double>(time) >= 5.2) app().LoadScene("Menu");
  if (app().input().GetKeyDown(Escape)) app().Quit();
}

// ---- Main menu ------------------------------------------------------------

void SelectGame::Start() {
  gameObject().SendMessage("askBanner");
  auto& store = app().settings();
  const size_t n = group::Load(app()).players.size();
  if (playersButton) playersButton->SetText(n ? "Jugadores · " + std::to_string(n) : "Jugadores");
  ShowLevel();
  if (AvisoEdad && store.GetInt(group::kAdultKey) != 1) AvisoEdad->SetActive(true);
  // With the first launch's values the prompt comes at launch 3. The rate then becomes 5 and the
  // count 0, so a player who puts it off is asked again five launches later, at launch 8. Zeroing
  // the count also keeps the prompt away when the menu is reopened in the same run.
  if (store.GetInt("LaunchCount") == store.GetInt("DelayPopUpRate") && store.GetInt("AlreadyRatedUs") == 0) {
    RateUsPopUp->SetActive(true);
    store.SetInt("DelayPopUpRate", pf::SaturatingAdd(store.GetInt("DelayPopUpRate"), 2));
    store.SetInt("LaunchCount", 0);
  }
}

void SelectGame::Update() {
  const bool escape = app().input().GetKeyDown(Escape);
  // While the link dialog is up it takes the whole frame: Escape closes it instead of quitting the
  // game, and clear_ keeps its value.
  if (linkDialog && linkDialog->activeSelf()) {
    if (escape) CerrarLink();
    return;
  }
  if (escape) return BackButton();
  // A link the game was opened with: asked about once the menu has been
  // clear of its other pop-ups for a frame (the page settles the one closed).
  const bool clear = !AvisoEdad->activeSelf() && !RateUsPopUp->activeSelf(), settled = clear_ && clear;
  // Two clear frames in a row are needed. After a pop-up is closed, the next frame finds clear
  // true but clear_ still false, and only records it; the frame after that may show the link. The
  // value must be stored before the return below, or the wait would never end.
  clear_ = clear;
  group::Incoming& in = app().state<group::Incoming>();
  if (!linkDialog || !in.waiting || !settled) return;
  // Lowered before the dialog opens, so that the same link is not asked about again once it is
  // closed.
  in.waiting = false;
  const bool ok = in.link.broken == group::Broken::None;
  ShowLink(ok ? kLinkTitle : "No se pudo abrir el link", ok ? group::Describe(in.link.kind, in.link.list) : in.link.why, ok);
}

// Fills one of the dialog's two cards and hides the other. A question can so turn into its answer
// without closing the dialog: GuardarLink calls this again with ask false.
void SelectGame::ShowLink(const char* title, const std::string& text, bool ask) {
  (ask ? linkAskText : linkTellText)->SetText(text);
  linkTitle->SetText(title);
  linkAsk->SetActive(ask);
  linkTell->SetActive(!ask);
  linkDialog->SetActive(true);
}

// Nothing is kept before this: a deck or a wheel joins the others (a name
// taken gets "(2)"), statements join the players' own.
void SelectGame::GuardarLink() {
  group::Decoded& d = app().state<group::Incoming>().link;
  std::string line;
  if (d.kind == group::Kind::Statements) {
    line = yonunca::AddReceived(app(), d.list.items);
  } else {
    const bool deck = d.kind == group::Kind::Deck;
    group::Saved saved = group::Saved::Kept;
    // Taken before the save and read after it, so that lists.back() is the list just added, under
    // the name it was given in the end.
    group::Shelf& shelf = group::LoadLists(app(), d.kind);
    if (group::SaveReceived(app(), d.kind, d.list, &saved) != group::Problem::None) {
      line = deck ? "Ya tenés 20 mazos: borrá uno para guardar este." : "Ya tenés 10 ruletas: borrá una para guardar esta.";
    } else {
      line = group::Fill(deck ? "@ ya está en tus mazos." : "@ ya está en tus ruletas.", shelf.lists.back().name);
      if (saved == group::Saved::OnlyThisRun) {
        line += " Queda solo mientras juegues: el celu no deja guardar.";
        shelf.told = true;
      }
    }
  }
  // d refers to the app's state, so it is emptied only after its kind and items were used. The
  // answer card that follows has no "Guardar" button.
  d = {};
  ShowLink(kLinkTitle, line, false);
}

// Serves "No, gracias", "Entendido" and Escape alike. Emptying the link is what turns it down;
// after a save it is already empty.
void SelectGame::CerrarLink() {
  app().state<group::Incoming>().link = {};
  linkDialog->SetActive(false);
}

void SelectGame::BackButton() {
  app().Quit();
  gameObject().SendMessage("CloseBanner");
}

// LoadScene only asks for the change: the new screen opens at the end of the frame, so this object
// is still there to vibrate and to close its banner.
void SelectGame::StartGame(const char* scene) {
  app().LoadScene(scene);
  app().device().Vibrate(50);
  gameObject().SendMessage("CloseBanner");
}

void SelectGame::ShowLevel() {
  if (!levelButton) return;
  const bool tranqui = group::Tranqui(app());
  levelButton->SetText(group::LevelCaption(tranqui));
  levelButton->SetLabel(std::string(group::LevelCaption(tranqui)) +
                        (tranqui ? ": nivel para cualquier grupo. Tocá para Picante" : ": nivel de siempre. Tocá para Tranqui"));
}

void SelectGame::CambiarNivel() {
  group::SetTranqui(app(), !group::Tranqui(app()));  // a store that refuses keeps it for this run
  ShowLevel();
}

void SelectGame::AceptarEdad() {
  app().settings().SetInt(group::kAdultKey, 1);
  AvisoEdad->SetActive(false);
}

void SelectGame::Jugadores() {
  app().LoadScene("Jugadores");
  app().device().Vibrate(25);
  gameObject().SendMessage("CloseBanner");
}

void SelectGame::Instagram() { app().device().OpenURL(socialURL); }

// The answer is stored for good: from then on the test in Start fails and the prompt does not come
// back.
void SelectGame::RateUs() {
  app().settings().SetInt("AlreadyRatedUs", 1);
  app().device().OpenURL(storeURL);
  RateUsPopUp->SetActive(false);
}

void SelectGame::RateUsLater() {
  app().settings().SetInt("AlreadyRatedUs", 0);
  RateUsPopUp->SetActive(false);
}

bool SelectGame::Receive(std::string_view m, const pf::Arg&) {
  // The games' buttons, in the order of the messages below, and the night's.
  constexpr const char* kScenes[] = {"Yo nunca intro", "La papa", "Concentrados intro", "Ruleta intro", "Que soy intro",
                                     nullptr, "La noche"};
  // The result is the message's place in this list, counted from 0, and both kScenes and the cases
  // below depend on it: "StartRuleta" is 3 and opens "Ruleta intro", "Noche" is 6 and opens "La
  // noche". "Jugadores" is 5, where kScenes holds nullptr, so it goes on to the switch. Add new
  // messages at the end, or the numbers after them shift.
  const int what = group::Which(m, {"StartYoNunca", "StartPapaBum", "StartConcentrados", "StartRuleta", "StartQueSoy",
                           "Jugadores", "Noche", "CambiarNivel", "AceptarEdad", "Instagram", "RateUs", "RateUsLater",
                           "GuardarLink", "CerrarLink", "BackButton"});
  if (what >= 0 && what <= 6 && kScenes[what]) return StartGame(kScenes[what]), true;
  switch (what) {
    case 5: return Jugadores(), true;
    case 7: return CambiarNivel(), true;
    case 8: return AceptarEdad(), true;
    case 9: return Instagram(), true;
    case 10: return RateUs(), true;
    case 11: return RateUsLater(), true;
    case 12: return GuardarLink(), true;
    case 13: return CerrarLink(), true;
    case 14: return BackButton(), true;
  }
  return false;
}

// ---- Sound switch ---------------------------------------------------------

void SoundSwitch::Toggle() {
  app().SetSoundOn(!app().soundOn());  // a store that refuses keeps it for this run
  Show();
}

void SoundSwitch::Show() {
  on->SetActive(app().soundOn());
  off->SetActive(!app().soundOn());
}

bool SoundSwitch::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "Toggle")) return Toggle(), true;
  return false;
}

// ---- Scenes ---------------------------------------------------------------

void BuildSplash(pf::Scene& s) {
  s.background = "#2a0f4f";
  Object& root = Panel(s, "Introduccion", nullptr, {0, 0, 360, 720}, "splash");
  root.Add<Introduccion>();
  Sprite(s, "Logo", &root, {105, 170, 150, 150}, "emoji:🍻", "pulse");
  Label(s, "Titulo", &root, {10, 340, 340, 80}, "¿Qué pinta?", 144, "title");
  Label(s, "Bajada", &root, {20, 420, 320, 40}, "Cinco juegos para la previa", 54, "subtitle");
  Panel(s, "Cargando", &root, {130, 500, 100, 8}, "loading");
  Label(s, "Aviso", &root, {20, 650, 320, 40}, "+18 · Tomá con responsabilidad", 46, "fine");
}

void BuildMenu(pf::Scene& s) {
  s.background = "#1b1035";
  Object& root = Panel(s, "Menu", nullptr, {0, 0, 360, 720}, "menu");
  auto& menu = root.Add<SelectGame>();
  root.Add<ads::Banner>();
  menu.storeURL = QP_STORE_URL;
  menu.socialURL = QP_SOCIAL_URL;

  Label(s, "Titulo", &root, {10, 28, 340, 64}, "¿Qué pinta?", 108, "title");  // room for the sound switch
  Object& sound = Button(s, "Sonido", &root, {298, 6, 56, 56}, "", nullptr, "Toggle", "btn ghost sound");
  // The click goes to the button itself and not to the menu, since SoundSwitch is a component of
  // the button.
  sound.SetOnClick(&sound, "Toggle");
  sound.SetLabel("Sonido");
  auto& soundSwitch = sound.Add<SoundSwitch>();
  soundSwitch.on = &Sprite(s, "Encendido", &sound, {12, 12, 32, 32}, "emoji:🔊", "icon tick");
  soundSwitch.off = &Sprite(s, "Apagado", &sound, {12, 12, 32, 32}, "emoji:🔇", "icon");
  Label(s, "Bajada", &root, {10, 92, 340, 30}, "Elegí un juego y pasá el celu", 48, "subtitle");

  struct Game {
    const char* name;
    const char* caption;
    const char* icon;
    const char* op;
    const char* style;
  };
  const Game games[] = {
      {"BotonYoNunca", "Yo nunca", "emoji:🙊", "StartYoNunca", "btn game g-yonunca"},
      {"BotonLaPapa", "La papa", "emoji:💣", "StartPapaBum", "btn game g-papa"},
      {"BotonConcentrados", "Concentrados", "emoji:⏱️", "StartConcentrados", "btn game g-concentrados"},
      {"BotonRuleta", "Ruleta", "emoji:🎡", "StartRuleta", "btn game g-ruleta"},
      {"BotonQueSoy", "Que soy", "emoji:🤔", "StartQueSoy", "btn game g-quesoy"},
  };
  // With a night counted, the games make room for "La noche" under the
  // players' row; otherwise the menu is as ever.
  const bool night = group::NightShown(s.app());
  // Both layouts must end above the Instagram button at 604. With the night, five games of 60 + 8
  // bring top from 130 to 470, the players' row spans 474 to 530 and "La noche" 538 to 594.
  // Without it, five of 72 + 10 bring top to 540 and the players' row spans 544 to 600.
  const float height = night ? 60 : 72, icon = night ? 46 : 52;
  float top = 130;
  for (const Game& g : games) {
    Object& b = Button(s, g.name, &root, {28, top, 304, height}, g.caption, &root, g.op, g.style);
    b.SetFontSize(72);
    Sprite(s, "Icono", &b, {12, (height - icon) / 2, icon, icon}, g.icon, "icon");
    top += height + (night ? 8 : 10);
  }
  // The group's names, which every game uses: how many, at a glance.
  menu.playersButton = &Button(s, "BotonJugadores", &root, {28, top + 4, 172, 56}, "Jugadores", &root, "Jugadores",
                               "btn ghost");
  // The level of the night, for every game: a switch between the two.
  menu.levelButton = &Button(s, "BotonNivel", &root, {208, top + 4, 124, 56}, "", &root, "CambiarNivel",
                             "btn ghost level-switch");
  menu.levelButton->SetFontSize(50);
  if (night) {
    Object& b = Button(s, "BotonNoche", &root, {28, top + 68, 304, 56}, "La noche", &root, "Noche", "btn ghost");
    Sprite(s, "Icono", &b, {14, 12, 32, 32}, "emoji:🌙", "icon");
  }
  Object& social = Button(s, "Instagram", &root, {70, 604, 220, 56}, "Seguinos", &root, "Instagram", "btn social");
  Sprite(s, "Icono", &social, {14, 12, 32, 32}, "emoji:📸", "icon");

  Object& popup = Panel(s, "RateUsPopUp", &root, {0, 0, 360, 720}, "overlay dialog");
  popup.SetActive(false);
  menu.RateUsPopUp = &popup;
  Object& card = Panel(s, "Tarjeta", &popup, {24, 196, 312, 326}, "card");
  Label(s, "Pregunta", &card, {16, 20, 280, 44}, "¿Te está gustando?", 72, "card-title");
  Label(s, "Estrellas", &card, {16, 66, 280, 40}, "⭐⭐⭐⭐⭐", 72, "stars");
  Label(s, "Texto", &card, {16, 110, 280, 64}, "Si la previa estuvo buena, regalanos cinco estrellas.", 48, "card-body");
  Button(s, "RateUs", &card, {24, 184, 264, 56}, "¡Dale, califico!", &root, "RateUs", "btn primary");
  Button(s, "RateUsLater", &card, {24, 252, 264, 56}, "Más tarde", &root, "RateUsLater", "btn ghost");

  // Once, until a player says so: a game for adults.
  Object& adults = Panel(s, "AvisoEdad", &root, {0, 0, 360, 720}, "overlay dialog");
  adults.SetActive(false);
  menu.AvisoEdad = &adults;
  Object& notice = Panel(s, "Tarjeta", &adults, {24, 170, 312, 380}, "card");
  Label(s, "Titulo", &notice, {16, 18, 280, 52}, "🔞 Solo para mayores", 64, "card-title fit");
  Label(s, "Texto", &notice, {16, 70, 280, 84}, "Es un juego de previa con alcohol, para mayores de 18 años.", 50,
        "card-body");
  Label(s, "Cuidado", &notice, {16, 158, 280, 72}, "Tomá agua entre ronda y ronda, y el que maneja no toma.", 50,
        "card-body care");
  Button(s, "AceptarEdad", &notice, {24, 240, 264, 56}, "Tengo 18 o más", &root, "AceptarEdad", "btn primary");
  Button(s, "SalirEdad", &notice, {24, 308, 264, 56}, "Salir", &root, "BackButton", "btn ghost");

  Object& link = Panel(s, "Link", &root, {0, 0, 360, 720}, "overlay dialog");
  link.SetActive(false);
  menu.linkDialog = &link;
  Object& ask = Panel(s, "Pregunta", &link, {24, 196, 312, 328}, "card");
  menu.linkAsk = &ask;
  menu.linkAskText = &Label(s, "Texto", &ask, {16, 70, 280, 106}, "", 50, "card-body announce");
  Button(s, "Guardar", &ask, {24, 188, 264, 56}, "Guardar", &root, "GuardarLink", "btn primary");
  Button(s, "NoGracias", &ask, {24, 256, 264, 56}, "No, gracias", &root, "CerrarLink", "btn ghost");
  Object& tell = Panel(s, "Respuesta", &link, {24, 196, 312, 260}, "card");
  menu.linkTell = &tell;
  menu.linkTellText = &Label(s, "Texto", &tell, {16, 70, 280, 106}, "", 50, "card-body announce");
  Button(s, "Entendido", &tell, {24, 188, 264, 56}, "Entendido", &root, "CerrarLink", "btn primary");
  // Belongs to the dialog and not to a card, so one title serves both. Its place is the cards'
  // common corner, 24 and 196, plus 16 and 18.
  menu.linkTitle = &Label(s, "Titulo", &link, {40, 214, 280, 48}, "", 64, "card-title fit");
}

void Register(pf::SceneTable& table) {
  // The splash has to be the first scene, because it loads the players' statements and counts the
  // launch before the menu looks at either.
  table.first = "Splash";
  table.Add("Splash", BuildSplash);
  table.Add("Menu", BuildMenu);
}

}  // namespace shell
