// Random play across every screen: taps on whatever buttons are shown,
// several fingers, tilts, back and Space keys, typing, irregular frame
// times, adverts and relaunches, on the browser's own store, which starts
// from hostile values and may throw on reads or refuse writes. The play is
// steered: each screen gets its share of the frames, and the moments that
// take time (a Ruleta spin, a La papa fuse, a Que soy round, a Concentrados
// round) are waited out. Every check of soak_checks.h runs after every frame
// or at every action it concerns; at the end the soak reports how often
// each ran, by screen, and fails if one never ran or a screen got less
// than 2 % of the frames. A failure prints its seed and frame.
// QP_SOAK_FRAMES sets the length (make soak runs a million), QP_SOAK_SEED
// the first seed; QP_SOAK_TRACE=1 prints every change of screen with the
// player's goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "concentrados/concentrados.h"
#include "group/night.h"
#include "headless/headless.h"
#include "headless/page_store.h"
#include "ruleta/ruleta.h"
#include "scenes.h"
#include "soak_checks.h"

namespace {

using namespace std::string_literals;

struct Player {
  std::mt19937_64 rng;
  explicit Player(uint64_t seed) : rng(seed) {}
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
  double Real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  bool Chance(double p) { return Real(0, 1) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Int(0, static_cast<int>(v.size()) - 1))]; }
};

// What the player types, and how it is stored (the editor takes a "#" out).
const std::vector<std::pair<std::string, std::u16string>>& Typed() {
  static const std::vector<std::pair<std::string, std::u16string>> texts = {
      {"", u""},
      {"Me dormí en un velorio", u"Me dormí en un velorio"},
      {"con # numeral", u"con  numeral"},
      {"<b>html</b>", u"<b>html</b>"},
      {"😀 emoji", u"😀 emoji"},
      {"  espacios  ", u"  espacios  "},
      {"Le mandé un audio de 7 minutos a mi jefe", u"Le mandé un audio de 7 minutos a mi jefe"},
  };
  return texts;
}

// Stored values a launch may find: damaged, foreign, at the ends of the range.
const std::vector<std::optional<std::u16string>>& HostileCounters() {
  static const std::vector<std::optional<std::u16string>> values = {
      std::nullopt, u"2147483647", u"2147483646", u"2147483645", u"-7", u"abc", u"", u"99999999999",
      u" 3",        u"0x10",       u"+4",         u"3",          u"5",  u"8",   u"\0"s};
  return values;
}
const std::vector<std::optional<std::u16string>>& HostileStatements() {
  static const std::vector<std::optional<std::u16string>> values = {
      std::nullopt,
      u"",
      u"Con\0nulo adentro#Medio \xD83D suelto#Normal#"s,
      u"\xDE00 sola#Me colé en un casamiento#"s,
      u"sin numeral al final",
      u"##",
      u"Uno#Dos#Tres#cola sin numeral",
      u"🍻 Salud#\xDBFF\xDFFF#\xD83D\xD83D#"s,
  };
  return values;
}
const std::vector<std::optional<std::u16string>>& HostileRated() {
  static const std::vector<std::optional<std::u16string>> values = {std::nullopt, u"0", u"1", u"2", u"-1", u"sí"};
  return values;
}

// How to get from one screen to another: a button, the back key ("escape";
// on the menu it quits, and the next launch opens on the splash), a choice
// ("mode", "category") or nothing but time ("").
struct Edge {
  const char* from;
  const char* to;
  const char* via;
};
const std::vector<Edge>& Edges() {
  static const std::vector<Edge> edges = [] {
    std::vector<Edge> e = {
        {"Splash", "Menu", ""},
        {"Menu", "Splash", "escape"},
        {"Menu", "Yo nunca intro", "BotonYoNunca"},
        {"Menu", "La papa", "BotonLaPapa"},
        {"Menu", "Concentrados intro", "BotonConcentrados"},
        {"Menu", "Ruleta intro", "BotonRuleta"},
        {"Menu", "Que soy intro", "BotonQueSoy"},
        {"Menu", "Jugadores", "BotonJugadores"},
        {"Jugadores", "Menu", "BackButton"},
        {"Menu", "La noche", "BotonNoche"},
        {"La noche", "Menu", "BackButton"},
        {"La noche", "Menu", "SiNuevaNoche"},
        {"Yo nunca intro", "Yo nunca", "ComenzarSelected"},
        {"Yo nunca intro", "CreateYN", "CreateYN"},
        {"Yo nunca intro", "Menu", "BackButton"},
        {"Yo nunca", "CreateYN", "CreateYN"},
        {"Yo nunca", "Yo nunca intro", "BackButton"},
        {"CreateYN", "ShowYN", "BShowList"},
        {"CreateYN", "Yo nunca intro", "BackButton"},
        {"ShowYN", "CreateYN", "BackButton"},
        {"La papa", "Menu", "BackButton"},
        {"Concentrados intro", "SelectPlayers", "mode"},
        {"Concentrados intro", "Menu", "BackButton"},
        {"SelectPlayers", "Concentrados intro", "BackButton"},
        {"Ruleta intro", "Ruleta", "ComenzarButton"},
        {"Ruleta intro", "Menu", "BackButton"},
        {"Ruleta", "Menu", "BackButton"},
        {"Ruleta intro", "Mi ruleta", "MiRuleta"},
        {"Mi ruleta", "Ruleta propia", "Girar"},
        {"Mi ruleta", "Editar ruleta", "Nueva"},
        {"Mi ruleta", "Editar ruleta", "Editar"},
        {"Mi ruleta", "Ruleta intro", "BackButton"},
        {"Editar ruleta", "Mi ruleta", "Guardar"},
        {"Editar ruleta", "Mi ruleta", "BackButton"},
        {"Ruleta propia", "Mi ruleta", "BackButton"},
        {"Que soy intro", "Que soy", "category"},
        {"Que soy intro", "Menu", "BackButton"},
        {"Que soy", "Que soy intro", "BackButton"},
        {"Que soy intro", "Mis palabras", "misPalabras"},
        {"Mis palabras", "Que soy intro", "BackButton"},
        {"Mis palabras", "Que soy", "Jugar"},
    };
    static const std::deque<std::string> names = [] {
      std::deque<std::string> n;
      for (int p = 2; p <= 6; ++p) {
        n.push_back(concentrados::RoundScene(p));
        n.push_back("B" + std::to_string(p) + "Jugadores");
      }
      return n;
    }();
    for (size_t i = 0; i < names.size(); i += 2) {
      e.push_back({"SelectPlayers", names[i].c_str(), names[i + 1].c_str()});
      e.push_back({names[i].c_str(), "SelectPlayers", "BackButton"});
    }
    return e;
  }();
  return edges;
}

// The first step from `from` towards `to`.
const Edge* Towards(const std::string& from, const std::string& to) {
  std::map<std::string, const Edge*> first;
  std::deque<std::string> queue{from};
  first[from] = nullptr;
  while (!queue.empty()) {
    std::string at = queue.front();
    queue.pop_front();
    for (const Edge& e : Edges()) {
      if (at != e.from || first.count(e.to)) continue;
      first[e.to] = at == from ? &e : first[at];
      if (e.to == to) return first[e.to];
      queue.push_back(e.to);
    }
  }
  return nullptr;
}

class Soaker {
 public:
  Soaker(uint64_t seed, soak::Counts& counts, std::map<std::string, long>& framesOn)
      : seed_(seed), p_(seed), framesOn_(framesOn), watch_(counts, store_) {
    // The store as this seed finds it.
    // Consecutive seeds go through the values in turn, so that a short soak meets them all.
    auto put = [this](const char* key, const std::vector<std::optional<std::u16string>>& choices, uint64_t turn) {
      if (auto& v = choices[static_cast<size_t>(turn % choices.size())]) store_.page.items[key] = *v;
    };
    put("LaunchCount", HostileCounters(), seed);
    put("DelayPopUpRate", HostileCounters(), seed * 7 + p_.Int(0, 1));
    put("AlreadyRatedUs", HostileRated(), seed / 3);
    put("Personalizados", HostileStatements(), seed);
    // Every other group has its names and a night counted already: La noche is on the menu.
    if (seed % 2) {
      store_.page.items[group::kPlayersKey] = u"1\n0\tAna\n1\tBeto\n";
      store_.page.items[group::kNightKey] =
          u"1\n1798761600\n0\t7\t1\t2\t0\t2,0,5,0\tAna\n1\t3\t0\t3\t0\t0,3,0,0\tBeto\n";
    }
    auto it = store_.page.items.find("Personalizados");
    if (it != store_.page.items.end()) {
      size_t start = 0;
      for (size_t hash; (hash = it->second.find(u'#', start)) != std::u16string::npos; start = hash + 1)
        store_.statements.insert(it->second.substr(start, hash - start));
      store_.firstTail = it->second.substr(start);
    }
    for (auto& [typed, stored] : Typed()) {
      std::string kept;
      for (char c : typed)
        if (c != '#') kept += c;
      store_.typed[kept] = stored;
      store_.statements.insert(stored);
    }
  }

  void Run(long frames) {
    Launch();
    for (frame_ = 0; frame_ < frames; ++frame_) {
      try {
        Step();
      } catch (const pf::ProgrammingError& e) {
        FAIL() << "programming error: " << e.what() << Where();
      }
      ASSERT_EQ(watch_.problem(), "") << Where();
    }
  }

 private:
  std::string Where() const {
    return " (seed " + std::to_string(seed_) + ", frame " + std::to_string(frame_) + ", screen \"" +
           (h_ ? h_->scene() : std::string("?")) + "\")";
  }
  pf::App& app() { return h_->app(); }

  void Launch() {
    h_.reset();
    // A launch finds the page's storage working, throwing on reads, or full.
    const int mode = p_.Int(0, 19);
    store_.page.throwOnRead = mode < 4 || mode == 8;
    store_.page.refuseWrites = (mode >= 4 && mode < 8) || mode == 8;
    settings_ = std::make_unique<pf::PageSettings>(store_.page);  // a new page: nothing read yet
    watch_.Launched();
    h_ = std::make_unique<headless::Headless>(settings_.get(), p_.rng());
    h_->ads.failChance = 0.2f;
    fingers_.clear();
    waitUntil_ = -1;
  }

  void Step() {
    if (app().quit() || p_.Chance(0.0002)) Launch();
    if (h_->ads.Covering() && p_.Chance(0.03)) h_->CloseAdvert();
    const std::string scene = h_->scene();
    if (scene != visiting_) Arrived(scene);

    const bool waiting = waitUntil_ >= 0 && app().time() < waitUntil_ && frame_ < waitCap_;
    if (!waiting) {
      waitUntil_ = -1;
      const int actions = p_.Int(0, 2);
      for (int i = 0; i < actions; ++i) {
        // A back action ends the player's turn: what it leads to shows next frame.
        if (p_.Chance(0.25) ? Noise() : Steer()) break;
        if (waitUntil_ >= 0) break;
      }
    }
    double dt = p_.Chance(0.02) ? p_.Real(0.2, 2.0) : p_.Real(0.004, 0.05);
    if (waiting && longFrames_) dt = p_.Real(0.25, 0.34);
    watch_.Frame(*h_, dt);
    ++framesOn_[h_->scene()];
  }

  // ---- Taps and keys, all through the watch ------------------------------------

  pf::Object* Shown(const std::string& name) {
    for (auto& o : app().scene().objects())
      if (o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
  }
  // Taps the shown button of that name; true if it was a back action.
  bool Tap(const std::string& name, bool* pressed = nullptr) {
    pf::Object* b = Shown(name);
    bool ok = b && b->kind() == pf::Kind::Button && watch_.Click(*h_, *b);
    if (pressed) *pressed = ok;
    return ok && name == "BackButton";
  }
  bool Back() {
    watch_.BackKey(*h_);
    return true;
  }
  void Wait(double seconds, bool longFrames = false) {
    waitUntil_ = app().time() + seconds;
    waitCap_ = frame_ + 4000;
    longFrames_ = longFrames;
  }

  // Unsteered: anything a restless group does.
  bool Noise() {
    pf::App& a = app();
    int roll = p_.Int(0, 99);
    if (roll < 30) {  // tap a shown button; while the group stays, mostly not one that leaves
      const bool staying = frame_ < stayUntil_ && p_.Chance(0.9);
      std::vector<pf::Object*> buttons;
      for (auto& o : a.scene().objects())
        if (o->kind() == pf::Kind::Button && o->activeInHierarchy() && !(staying && Leaves(o->name())))
          buttons.push_back(o.get());
      if (buttons.empty()) return false;
      pf::Object* b = p_.Pick(buttons);
      return watch_.Click(*h_, *b) && b->name() == "BackButton";
    }
    if (roll < 45) {  // fingers land, move, lift, get cancelled
      int id = p_.Int(0, 7);
      float x = static_cast<float>(p_.Real(0, pf::kScreenW)), y = static_cast<float>(p_.Real(0, pf::kScreenH));
      switch (p_.Int(0, 3)) {
        case 0: a.input().TouchDown(id, x, y); break;
        case 1: a.input().TouchMove(id, x, y); break;
        case 2: a.input().TouchUp(id, x, y); break;
        default: a.input().TouchCancel(id); break;
      }
    } else if (roll < 55) {  // tilt the phone
      float x = static_cast<float>(p_.Chance(0.3) ? (p_.Chance(0.5) ? 1 : -1) : p_.Real(-1.2, 1.2));
      a.input().SetAcceleration({x, static_cast<float>(p_.Real(-0.7, 0.7)), static_cast<float>(p_.Real(-1.2, 1.2))});
    } else if (roll < 56) {  // back, now and then
      if (p_.Chance(0.3)) return Back();
    } else if (roll < 63) {
      if (p_.Chance(0.5)) a.input().KeyDown(pf::key::Space);
      else a.input().KeyUp(pf::key::Space);
    } else if (roll < 66) {  // type into a shown field
      for (auto& o : a.scene().objects())
        if (o->kind() == pf::Kind::Input && o->activeInHierarchy()) a.Type(o->id(), p_.Pick(Typed()).first);
    } else if (roll < 67) {  // the page loses focus
      a.input().Clear();
    }
    return false;
  }

  // Whether the button of that name leads away from the screen.
  bool Leaves(const std::string& button) const {
    if (button == "BackButton") return true;
    for (const Edge& e : Edges())
      if (visiting_ == e.from && button == e.via) return true;
    return false;
  }

  // ---- Steered: stay a while, play the screen, then head for the next goal ----

  void Arrived(const std::string& scene) {
    if (std::getenv("QP_SOAK_TRACE"))
      std::printf("%ld %s -> %s (goal %s)\n", frame_, visiting_.c_str(), scene.c_str(), goal_.c_str());
    visiting_ = scene;
    for (int id : fingers_) app().input().TouchUp(id, 0, 0);
    fingers_.clear();
    tiltHold_ = 0;
    if (scene == goal_) {
      goal_.clear();
      // Screens where something takes time get longer stays.
      const bool game = scene == "Yo nunca" || scene == "La papa" || scene == "Ruleta" || scene == "Ruleta propia" ||
                        scene == "Que soy" ||
                        scene.rfind("Cuenta atras", 0) == 0 || scene == "CreateYN";
      stayUntil_ = frame_ + (game ? p_.Int(300, 1500) : p_.Int(60, 400));
    } else {
      stayUntil_ = frame_ + p_.Int(0, 15);  // passing through
    }
  }

  // La noche is on the menu only once the night has something counted.
  bool Offered(const std::string& scene) { return scene != "La noche" || group::NightShown(app()); }

  void ChooseGoal() {
    long total = 0;
    for (auto& [s, n] : framesOn_) total += n;
    const auto& scenes = app().table().scenes;
    std::vector<std::string> names;
    for (auto& [name, build] : scenes)
      if (name != visiting_ && Offered(name)) names.push_back(name);
    if (p_.Chance(0.3)) {
      goal_ = p_.Pick(names);
      return;
    }
    // The screen furthest behind its even share of the frames.
    const double fair = static_cast<double>(total) / static_cast<double>(scenes.size());
    double worst = -1e18;
    for (auto& name : names) {
      double behind = fair - static_cast<double>(framesOn_[name]) + p_.Real(0, 50);
      if (behind > worst) worst = behind, goal_ = name;
    }
  }

  bool Steer() {
    if (frame_ < stayUntil_) return Play();
    if (goal_.empty() || goal_ == visiting_ || !Offered(goal_)) ChooseGoal();
    const Edge* e = Towards(visiting_, goal_);
    if (!e) return Play();
    const std::string via = e->via;
    if (via.empty()) return false;
    if (via == "escape" || (via == "BackButton" && p_.Chance(0.4))) return Back();  // the key, where it is listened to
    if (via == "mode") {
      const bool twoPlayers = goal_ == concentrados::RoundScene(2);
      return Tap(twoPlayers || p_.Chance(0.5) ? "StartCuentaAtras" : "StartSalvate");
    }
    if (via == "category") {
      static const std::vector<std::string> categories = {"Animales", "Comidas", "Lugares", "Peliculas",
                                                          "Zarpados", "Objetos", "Marcas", "Personajes"};
      return Shown("Animales") ? Tap(p_.Pick(categories)) : Tap("ComenzarButton");
    }
    if (via == "misPalabras") return Shown("MisPalabras") ? Tap("MisPalabras") : Tap("ComenzarButton");
    if (via == "Jugar" && !Shown("Jugar")) return WriteDeck();
    if (via == "Guardar") WriteWheel();
    bool pressed = false;
    bool back = Tap(via, &pressed);
    if (!pressed && via == "BackButton") return Back();  // no back button shown (Que soy mid-round): the key
    if (!pressed && via == "Girar") return Tap("Nueva");  // no wheel yet: make one
    if (!pressed && via.rfind("B", 0) == 0 && via.find("Jugadores") != std::string::npos)
      return Tap("BackButton");  // two players are not offered in Salvate: change the mode
    if (!pressed) return Noise();
    return back;
  }

  // A name and two texts in the wheel's editor, so that "Guardar" can keep it.
  void WriteWheel() {
    if (pf::Object* name = Shown("NombreRuleta")) app().Type(name->id(), p_.Pick(Typed()).first);
    for (const char* text : {"Tomá un trago", "Cantá una canción"})
      if (pf::Object* field = Shown("Prenda")) {
        app().Type(field->id(), text);
        Tap("Agregar");
      }
  }

  // A deck of ten words or more, so that it can be played; a typed word may
  // be refused, so a few more go in than are needed.
  bool WriteDeck() {
    if (!Shown("NombreMazo")) return Tap("NuevoMazo");
    if (pf::Object* name = Shown("NombreMazo")) app().Type(name->id(), p_.Pick(Typed()).first);
    for (int i = 0; i < 14; ++i)
      if (pf::Object* field = Shown("PalabraNueva")) {
        app().Type(field->id(), "Palabra " + std::to_string(p_.Int(0, 1000)));
        Tap("Agregar");
      }
    return Tap("Guardar");
  }

  // What the group does on each screen while it stays.
  bool Play() {
    const std::string& s = visiting_;
    if (p_.Chance(0.002)) return p_.Chance(0.5) ? Back() : Tap("BackButton");  // changed their mind
    if (s == "Splash") {
      if (p_.Chance(0.002)) return Back();  // quit before the menu
    } else if (s == "Menu") {
      if (p_.Chance(0.01)) Tap(p_.Chance(0.3) ? "RateUs" : "RateUsLater");
      if (p_.Chance(0.002)) Tap("Instagram");
    } else if (s == "Yo nunca intro") {
      static const std::vector<std::string> categories = {"Barderos", "Sexuales", "Alcoholicos", "Tranquilos"};
      if (p_.Chance(0.08)) Tap(p_.Pick(categories));
    } else if (s == "Yo nunca") {
      if (p_.Chance(0.25)) Tap("NextButton");
    } else if (s == "CreateYN") {
      if (p_.Chance(0.08))
        if (pf::Object* field = Shown("inputfield")) {
          app().Type(field->id(), p_.Pick(Typed()).first);
          if (p_.Chance(0.6)) Tap("BAdd");
        }
      if (p_.Chance(0.01)) Tap("BDelete");
    } else if (s == "ShowYN") {
      if (p_.Chance(0.03)) {
        std::vector<pf::Object*> rows;
        for (auto& o : app().scene().objects())
          if (o->name() == "DeleteItem" && o->activeInHierarchy()) rows.push_back(o.get());
        if (!rows.empty()) watch_.Click(*h_, *p_.Pick(rows));
      }
    } else if (s == "La noche") {
      if (Shown("Confirmar")) {
        if (p_.Chance(0.05)) Tap(p_.Chance(0.9) ? "CancelarNuevaNoche" : "SiNuevaNoche");
      } else if (p_.Chance(0.01)) {
        Tap(p_.Chance(0.5) ? "Compartir" : "NuevaNoche");
      }
    } else if (s == "La papa") {
      PlayPapa();
    } else if (s.rfind("Cuenta atras", 0) == 0) {
      PlayRound();
    } else if (s == "Mi ruleta") {
      if (Shown("Confirmar")) {
        if (p_.Chance(0.05)) Tap(p_.Chance(0.5) ? "SiBorrar" : "Cancelar");
      } else if (p_.Chance(0.02)) {
        Tap(p_.Chance(0.5) ? "Compartir" : "Borrar");
      }
    } else if (s == "Mis palabras") {
      if (Shown("Confirmar")) {
        if (p_.Chance(0.05)) Tap(p_.Chance(0.5) ? "SiBorrar" : "NoBorrar");
      } else if (Shown("PalabraNueva")) {
        if (p_.Chance(0.05)) {
          app().Type(Shown("PalabraNueva")->id(), p_.Pick(Typed()).first);
          Tap("Agregar");
        }
        if (p_.Chance(0.01)) Tap("Sacar");
        if (p_.Chance(0.005)) Tap(p_.Chance(0.5) ? "Guardar" : "Cancelar");
      } else if (p_.Chance(0.02)) {
        static const std::vector<std::string> row = {"Editar", "Compartir", "Borrar", "NuevoMazo"};
        Tap(p_.Pick(row));
      }
    } else if (s == "Editar ruleta") {
      if (p_.Chance(0.05)) {
        if (pf::Object* field = Shown("Prenda")) app().Type(field->id(), p_.Pick(Typed()).first);
        Tap("Agregar");
      }
      if (p_.Chance(0.01)) Tap("Sacar");
      if (p_.Chance(0.005)) Tap("Guardar");
    } else if (s == "Ruleta" || s == "Ruleta propia") {
      if (Shown("endCanvas")) {
        if (p_.Chance(0.05)) Tap("BContinuar");
      } else if (p_.Chance(0.1)) {
        app().input().KeyUp(pf::key::Space);  // a held Space restarts the spin
        bool spun = false;
        Tap("Spin", &spun);
        if (spun) Wait(5.5);  // the longest spin takes under five seconds
      }
    } else if (s == "Que soy") {
      PlayQueSoy();
    }
    return false;
  }

  void PlayPapa() {
    if (Shown("FinalImage")) {
      if (p_.Chance(0.05)) Tap("Button2");
      return;
    }
    pf::Object* big = Shown("BigButton");
    if (big && big->text() == "¡Prendé la mecha!") {
      Tap("BigButton");
      Wait(2.6);  // the zoom and the lighting, then the first challenge
    } else if (Shown("Explodebutton")) {
      if (p_.Chance(0.006)) Wait(250, true);  // let the whole fuse burn, in long frames
      else if (p_.Chance(0.03)) Tap("BigButton");  // done: the next challenge
      else if (p_.Chance(0.002)) Tap("Explodebutton");
    }
  }

  void PlayRound() {
    pf::Object* canvas = Shown("Canvas");
    auto* round = canvas ? canvas->Get<concentrados::Concentrados>() : nullptr;
    if (!round) return;
    if (round->endPanel->activeInHierarchy()) {
      if (p_.Chance(0.05)) Tap("Continuar");
      return;
    }
    if (!round->startGame && !round->endGame) {
      if (!p_.Chance(0.2)) return;
      std::vector<pf::Object*> free;
      for (pf::Object* pad : round->Players)
        if (!pad->Get<concentrados::TouchPhases>()->touched) free.push_back(pad);
      if (free.empty()) return;
      pf::Object* pad = p_.Pick(free);
      int id = 10;
      while (fingers_.count(id)) ++id;
      pf::Vec3 at = pad->position();  // one unit per pixel, origin at the centre
      app().input().TouchDown(id, pf::kScreenW / 2 + at.x, pf::kScreenH / 2 - at.y);
      fingers_.insert(id);
      fingerAim_[id] = p_.Chance(0.1) ? p_.Real(-300, 900) : p_.Real(-15, 15);
    } else if (round->startGame) {
      // Each lets go when the number on their pad reaches what they aim at, close to 0 mostly.
      for (pf::Object* pad : round->Players) {
        auto* phases = pad->Get<concentrados::TouchPhases>();
        if (!phases->touched || !fingers_.count(phases->touchID)) continue;
        pf::Object* shown = pad->Find("TimeText");
        const double number = shown ? std::atof(shown->text().c_str()) : 0;
        const int id = phases->touchID;
        if (number > fingerAim_[id] && !p_.Chance(0.003)) continue;
        if (p_.Chance(0.05)) app().input().TouchCancel(id);
        else app().input().TouchUp(id, 0, 0);
        fingers_.erase(id);
      }
    }
  }

  void PlayQueSoy() {
    if (Shown("EndGamePanel")) {
      if (p_.Chance(0.04)) Tap("NextTurn");
      return;
    }
    if (tiltHold_-- > 0) return;
    // On the forehead, sideways; upright between answers, to the ceiling or the floor to answer.
    const float side = p_.Chance(0.5) ? 1.f : -1.f;
    const bool answering = !upright_;
    float z = 0;
    if (answering) z = p_.Chance(0.6) ? -1.f : 1.f;
    app().input().SetAcceleration({side, 0, z});
    upright_ = !upright_;
    tiltHold_ = answering ? p_.Int(3, 15) : p_.Int(8, 40);
  }

  uint64_t seed_;
  Player p_;
  std::map<std::string, long>& framesOn_;
  soak::Store store_;
  soak::Watch watch_;
  std::unique_ptr<pf::PageSettings> settings_;
  std::unique_ptr<headless::Headless> h_;
  long frame_ = 0;
  std::string visiting_, goal_;
  long stayUntil_ = 0, waitCap_ = 0;
  double waitUntil_ = -1;
  bool longFrames_ = false;
  std::set<int> fingers_;  // the steered fingers, apart from the restless ones (0 to 7)
  std::map<int, double> fingerAim_;  // the number each steered finger lets go at
  int tiltHold_ = 0;
  bool upright_ = true;
};

}  // namespace

TEST(Soak, RandomPlayHoldsTogether) {
  const char* env = std::getenv("QP_SOAK_FRAMES");
  long frames = env ? std::atol(env) : 60000;
  const char* seedEnv = std::getenv("QP_SOAK_SEED");
  uint64_t first = seedEnv ? std::strtoull(seedEnv, nullptr, 10) : 1;
  const long perSeed = 6000;
  soak::Counts counts;
  std::map<std::string, long> framesOn;
  long total = 0;
  for (uint64_t seed = first; frames > 0; ++seed, frames -= perSeed) {
    Soaker(seed, counts, framesOn).Run(std::min(frames, perSeed));
    if (HasFatalFailure()) return;
    total += std::min(frames, perSeed);
  }

  const pf::SceneTable table = game::Scenes();
  std::printf("  %-26s %8s %6s\n", "screen", "frames", "share");
  for (auto& [scene, build] : table.scenes) {
    const long n = framesOn[scene];
    std::printf("  %-26s %8ld %5.1f%%\n", scene.c_str(), n, 100.0 * n / total);
    EXPECT_GE(n * 50, total) << "\"" << scene << "\" got less than 2 % of the frames";
  }
  std::printf("\n  %-42s %9s  by screen\n", "check", "times");
  for (int i = 0; i < soak::kInvariants; ++i) {
    long sum = 0;
    std::string where;
    for (auto& [scene, n] : counts) {
      if (!n[i]) continue;
      sum += n[i];
      where += (where.empty() ? "" : ", ") + scene + " " + std::to_string(n[i]);
    }
    std::printf("  %-42s %9ld  %s\n", soak::Describe(static_cast<soak::Invariant>(i)), sum, where.c_str());
    EXPECT_GT(sum, 0) << "the check \"" << soak::Describe(static_cast<soak::Invariant>(i)) << "\" never ran";
  }
}
