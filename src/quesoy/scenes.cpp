// The two screens of Que soy: the category choice and the game.
#include "platform/ui.h"
#include "quesoy/quesoy.h"
#include "ads/ads.h"

using pf::Object;
using namespace pf::ui;

namespace quesoy {

namespace {

Object& Screen(pf::Scene& s, const char* name) {
  s.background = "#10204a";
  return Panel(s, name, nullptr, {0, 0, 360, 720}, "screen quesoy");
}

// The sensor line with its permission button (and, if given, the start
// without the sensor), on `layer`.
SensorHint& AddSensorHint(pf::Scene& s, Object& layer, Rect text, Rect button, const char* missing,
                          bool fallback) {
  auto& hint = layer.Add<SensorHint>();
  hint.missingText = missing;
  hint.status = &Label(s, "EstadoSensor", &layer, text, "", 40, "qs-sensor");
  hint.permissionButton =
      &Button(s, "ActivarSensores", &layer, button, "Activar sensores", &layer, "ActivarSensores", "btn qs-sensor-btn");
  if (fallback)
    hint.fallbackButton = &Button(s, "EmpezarSinSensor", &layer, button, "Empezar sin sensor", &layer,
                                  "EmpezarSinSensor", "btn qs-sensor-btn");
  return hint;
}

void BuildIntro(pf::Scene& s) {
  Object& root = Screen(s, "QSIntro");
  auto& intro = root.Add<QSIntro>();

  Object& first = Panel(s, "canvasIntro", &root, {0, 0, 360, 720});
  intro.canvasIntro = &first;
  Sprite(s, "Icono", &first, {150, 12, 60, 56}, "emoji:🤔", "icon");
  Label(s, "Titulo", &first, {10, 66, 340, 56}, "¿Qué soy?", 114, "title");
  Label(s, "Bajada", &first, {20, 120, 320, 34}, "Adiviná la palabra que tenés en la frente.", 46, "subtitle");
  Object& how = Panel(s, "ComoSeJuega", &first, {16, 160, 328, 252}, "card qs-how");
  const char* steps[] = {
      "📱 Uno se pone el celu en la frente, de costado, con la pantalla mirando al grupo.",
      "🗣️ Los demás le describen la palabra sin decirla.",
      "⬆️ ¿La adivinaste? Pantalla al techo. ⬇️ ¿Pasás? Pantalla al piso. Y derecho otra vez.",
      "🍻 Tenés 60 segundos. Arrancás con 10 tragos y cada acierto te saca uno.",
  };
  float top = 6;
  for (const char* step : steps) {
    Label(s, "Paso", &how, {14, top, 300, 58}, step, 42, "qs-step");
    top += 60;
  }
  intro.recordSwitch = &Button(s, "GrabarRonda", &first, {28, 420, 304, 52}, "Grabar la ronda", &root, "GrabarRonda",
                               "btn qs-switch");
  Object& record = *intro.recordSwitch;
  Sprite(s, "Icono", &record, {14, 8, 36, 36}, "emoji:🎥", "icon");
  Label(s, "GrabarNota", &first, {24, 474, 312, 32},
        "La cámara de adelante filma al grupo mientras adivinás. El video no sale del celu.", 36, "subtitle");
  AddSensorHint(s, first, {20, 508, 320, 48}, {50, 558, 260, 48},
                "No encontramos el sensor de movimiento (la compu no tiene, y el celu lo da solo con https). "
                "Igual se juega: con las flechas del teclado o tocando la pantalla.",
                false);
  Button(s, "ComenzarButton", &first, {28, 610, 304, 54}, "Elegir categoría", &root, "ComenzarButton",
         "btn primary big");
  Button(s, "BackButton", &first, {110, 668, 140, 48}, "Volver", &root, "BackButton", "btn ghost");

  Object& choice = Panel(s, "canvas", &root, {0, 0, 360, 720});
  intro.canvas = &choice;
  choice.SetActive(false);
  Label(s, "Titulo", &choice, {10, 30, 340, 56}, "Elegí una categoría", 96, "title");
  struct Cat {
    const char* name;
    const char* caption;
    const char* icon;
    const char* op;
  };
  const Cat cats[] = {{"Animales", "Animales", "emoji:🐶", "AnimalesSelected"},
                      {"Comidas", "Comidas", "emoji:🍕", "ComidasSelected"},
                      {"Lugares", "Lugares", "emoji:🗺️", "LugaresSelected"},
                      {"Peliculas", "Películas", "emoji:🎬", "PeliculasSelected"},
                      {"Zarpados", "Zarpados +18", "emoji:🔥", "ZarpadosSelected"},
                      {"Objetos", "Objetos", "emoji:🛋️", "ObjetosSelected"},
                      {"Marcas", "Marcas", "emoji:🏷️", "MarcasSelected"},
                      {"Personajes", "Personas o Personajes", "emoji:🦸", "PersonajesSelected"}};
  for (int i = 0; i < 8; ++i) {
    const Cat& c = cats[i];
    Rect r{i % 2 ? 186.f : 16.f, 104.f + 112.f * static_cast<float>(i / 2), 158, 100};
    Object& b = Button(s, c.name, &choice, r, c.caption, &root, c.op, "btn qs-cat");
    b.SetFontSize(50);
    Sprite(s, "Icono", &b, {55, 8, 48, 44}, c.icon, "icon");
  }
  Button(s, "BackButton", &choice, {110, 600, 140, 48}, "Volver", &root, "BackButton", "btn ghost");
}

void BuildGame(pf::Scene& s) {
  Object& root = Screen(s, "QSController");
  auto& words = root.Add<QSController>();
  auto& tilt = root.Add<GyroscopeController>();
  root.Add<ads::Interstitial>();
  auto& recorder = root.Add<ReplayRecorder>();

  Object& fondo = Sprite(s, "Fondo", &root, {0, 0, 360, 720}, "rect", "qs-fondo");
  tilt.Fondo = &fondo;

  // Introduction: read in the hand, upright.
  Object& intro = Panel(s, "IntroductionPanel", &root, {0, 0, 360, 720}, "qs-panel");
  tilt.IntroductionPanel = &intro;
  Label(s, "Categoria", &intro, {20, 36, 320, 30}, "Categoría", 42, "subtitle");
  words.introductionPanelTitle =
      &Label(s, "introductionPanelTitle", &intro, {20, 66, 320, 84}, "¿Qué soy?", 96, "title");
  Object& phone = Sprite(s, "Celu", &intro, {140, 158, 80, 80}, "emoji:📱", "icon");
  phone.SetLocalEuler({0, 0, 90});
  recorder.phoneIcon = &phone;
  recorder.notice = &Label(s, "AvisoCamara", &intro, {24, 156, 312, 84}, "", 42, "qs-sensor missing");
  recorder.notice->SetActive(false);
  Label(s, "Indicacion", &intro, {24, 246, 312, 84},
        "Ponete el celu en la frente, de costado, con la pantalla mirando al grupo. Arranca solo cuando lo "
        "ponés de costado.",
        46,
        "qs-text");
  Label(s, "Acierto", &intro, {24, 338, 312, 48}, "⬆️ Pantalla al techo: ¡la adiviné!", 46, "qs-chip ok");
  Label(s, "Paso", &intro, {24, 394, 312, 48}, "⬇️ Pantalla al piso: paso", 46, "qs-chip pass");
  AddSensorHint(s, intro, {24, 452, 312, 104}, {50, 566, 260, 56},
                "Sin sensor de movimiento: tocá «Empezar sin sensor» y ponete el celu en la frente. Tocá la mitad "
                "de arriba si la adivinaste y la de abajo para pasar. Con teclado: → o ← empieza, ↑ la adiviné, "
                "↓ paso.",
                true);
  Button(s, "BackButton", &intro, {110, 640, 140, 48}, "Volver", &root, "BackButton", "btn ghost");

  // Countdown and play: drawn a quarter turn inside the portrait screen, so
  // that with the phone on its side the group reads it upright.
  Object& game = Panel(s, "InGamePanel", &root, {0, 0, 360, 720});
  tilt.InGamePanel = &game;
  game.SetActive(false);
  Object& turned = Panel(s, "Contenido", &game, {-180, 180, 720, 360});
  turned.SetLocalEuler({0, 0, 90});
  Panel(s, "Arriba", &turned, {0, 0, 720, 2});  // the group's top edge, for the browser's tap zones
  Object& ready = Panel(s, "PreparateText", &turned, {0, 0, 720, 360});
  tilt.PreparateText = &ready;
  Label(s, "Preparate", &ready, {0, 34, 720, 90}, "¡Preparate!", 210, "qs-ready");
  tilt.Timer321 = &Label(s, "Timer321", &ready, {0, 120, 720, 220}, "3", 600, "qs-count");
  recorder.countdown = tilt.Timer321;
  recorder.waiting = &Label(s, "EsperandoCamara", &ready, {40, 140, 640, 180},
                            "Aceptá la cámara para grabar la ronda", 120, "qs-ready");
  Object& shown = Panel(s, "IngameText", &turned, {0, 0, 720, 360});
  tilt.IngameText = &shown;
  tilt.GeneralTimer = &Label(s, "GeneralTimer", &shown, {300, 8, 120, 52}, "60", 132, "qs-timer");
  words.InGameText = &Label(s, "InGameText", &shown, {12, 66, 696, 284}, "", 600, "qs-word");

  // End of the round: the drinks, the words of the round and the replay.
  // Every item has a place upright (360 x 720) and one sideways (720 x 360,
  // the content turned to read upright for the edge that points down).
  Object& end = Panel(s, "EndGamePanel", &root, {0, 0, 360, 720}, "qs-panel");
  tilt.EndGamePanel = &end;
  end.SetActive(false);
  Object& content = Panel(s, "Resumen", &end, {0, 0, 360, 720});
  auto& summary = content.Add<RoundSummary>();
  words.summary = &summary;
  summary.content = &content;
  auto spot = [&](Object& o, Rect sideways) -> Object& {
    summary.spots[summary.spotCount++] = {&o, sideways};
    return o;
  };
  spot(Label(s, "Fin", &content, {20, 24, 320, 48}, "¡Se terminó la ronda!", 72, "title"), {16, 14, 340, 46});
  words.EndGameText = &spot(Label(s, "EndGameText", &content, {24, 76, 312, 84}, "", 96, "qs-result"), {16, 62, 340, 84});
  summary.title = &spot(Label(s, "Adivinaste", &content, {24, 166, 312, 34}, "", 60, "qs-tally"), {372, 10, 332, 36});
  Object& list = spot(Panel(s, "Palabras", &content, {24, 204, 312, 292}, "scroll qs-list"), {372, 50, 332, 296});
  list.SetKind(pf::Kind::Scroll);
  summary.list = &list;
  summary.replayRoom = 62;
  summary.rows = &Panel(s, "Filas", &list, {0, 0, 312, 292});
  summary.rows->SetLayout(pf::Layout::Vertical, 18);
  summary.rowTemplate = &Label(s, "Palabra", &list, {0, 0, 312, 40}, "", 50, "qs-row");
  summary.rowTemplate->SetActive(false);
  recorder.watchButton = &spot(Button(s, "VerRepeticion", &content, {40, 506, 280, 50}, "Ver repetición", &root,
                                      "VerRepeticion", "btn qs-replay-btn"),
                               {46, 154, 280, 50});
  recorder.watchButton->SetActive(false);
  spot(Button(s, "NextTurn", &content, {40, 566, 280, 62}, "Siguiente jugador", &root, "NextTurn", "btn primary big"),
       {46, 212, 280, 58});
  spot(Label(s, "Pasalo", &content, {24, 632, 312, 26}, "Pasale el celu al que sigue.", 40, "subtitle"),
       {16, 274, 340, 26});
  spot(Button(s, "BackButton", &content, {60, 662, 240, 50}, "Cambiar categoría", &root, "BackButton", "btn ghost"),
       {66, 302, 240, 50});
}

}  // namespace

void Register(pf::SceneTable& table) {
  table.Add("Que soy intro", BuildIntro);
  table.Add("Que soy", BuildGame);
}

}  // namespace quesoy
