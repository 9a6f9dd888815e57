// The two screens of Que soy: the category choice and the game.
#include "platform/ui.h"
#include "quesoy/quesoy.h"
#include "ads/ads.h"

using pf::Object;
using namespace pf::ui;

namespace quesoy {

namespace {

// Makes the root of a screen, laid out on 360 × 720 design px. The builders add their controllers
// to it, and most buttons name it as the target of their messages.
Object& Screen(pf::Scene& s, const char* name) {
  s.background = "#10204a";
  return Panel(s, name, nullptr, {0, 0, 360, 720}, "screen quesoy");
}

// The sensor line with its permission button (and, if given, the start
// without the sensor), on `layer`.
SensorHint& AddSensorHint(pf::Scene& s, Object& layer, const Rect& text, const Rect& button, const char* missing,
                          const char* refused, bool fallback) {
  auto& hint = layer.Add<SensorHint>();
  hint.missingText = missing;
  hint.refusedText = refused;
  hint.status = &Label(s, "EstadoSensor", &layer, text, "", 46, "qs-sensor");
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
  Label(s, "Titulo", &first, {10, 10, 340, 52}, "¿Qué soy? 🤔", 114, "title");
  Label(s, "Bajada", &first, {20, 62, 320, 40}, "Adiviná la palabra que tenés en la frente.", 46, "subtitle");
  Object& how = Panel(s, "ComoSeJuega", &first, {16, 108, 328, 232}, "card qs-how");
  const char* steps[] = {
      "📱 Uno se pone el celu en la frente, de costado, con la pantalla mirando al grupo.",
      "🗣️ Los demás le describen la palabra sin decirla.",
      "⬆️ ¿La adivinaste? Pantalla al techo. ⬇️ ¿Pasás? Pantalla al piso. Y derecho otra vez.",
      "🍻 Tenés 60 segundos. Arrancás con 10 tragos y cada acierto te saca uno.",
  };
  float top = 4;
  for (const char* step : steps) {
    Label(s, "Paso", &how, {12, top, 304, 56}, step, 46, "qs-step");
    top += 56;
  }
  Object& record = Button(s, "GrabarRonda", &first, {28, 348, 304, 56}, "Grabar la ronda", &root, "GrabarRonda",
                          "btn qs-switch");
  Sprite(s, "Icono", &record, {14, 10, 36, 36}, "emoji:🎥", "icon");
  intro.recordTick = &Sprite(s, "Grabando", &record, {236, 14, 54, 28}, "", "tick");  // shown while on
  intro.recordNote = &Label(s, "GrabarNota", &first, {20, 406, 320, 38}, kRecordNote, 46, "subtitle");
  AddSensorHint(s, first, {20, 446, 320, 88}, {50, 536, 260, 56},
                "Acá no hay sensor de movimiento (la compu no tiene, y el celu lo da solo con https). Igual se "
                "juega: con las flechas del teclado o tocando la pantalla.",
                "No diste permiso para el sensor de movimiento: habilitalo en los ajustes del navegador para "
                "esta página y recargala. Igual se juega tocando la pantalla.",
                false);
  Button(s, "ComenzarButton", &first, {28, 598, 304, 56}, "Elegir categoría", &root, "ComenzarButton",
         "btn primary big");
  // The night's level beside the way back, the two centred as a pair.
  intro.level = &Label(s, "Nivel", &first, {40, 668, 132, 40}, "", 46, "qs-level");
  Button(s, "BackButton", &first, {184, 660, 136, 56}, "Volver", &root, "BackButton", "btn ghost");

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
    if (i != 4) continue;  // Zarpados
    // In Tranqui, in the button's place: the category off, and why.
    intro.zarpados = &b;
    Object& off = Label(s, "ZarpadosNo", &choice, r, "Zarpados +18\nSolo en Picante", 46, "qs-cat-off");
    Sprite(s, "Icono", &off, {55, 8, 48, 44}, c.icon, "icon");
    off.SetActive(false);
    intro.zarpadosOff = &off;
  }
  // After the eight: the group's own decks.
  Object& mine = Button(s, "MisPalabras", &choice, {16, 548, 328, 56}, "Mis palabras", &root, "MisPalabras",
                        "btn qs-mine");
  Sprite(s, "Icono", &mine, {14, 10, 36, 36}, "emoji:📝", "icon");
  Button(s, "BackButton", &choice, {110, 614, 140, 56}, "Volver", &root, "BackButton", "btn ghost");
}

// "Mis palabras": the group's decks, and over them, in turn, the editor and
// the question before a deck goes.
void BuildDecks(pf::Scene& s) {
  Object& root = Screen(s, "MisPalabras");
  auto& decks = root.Add<QSDecks>();
  auto scroll = [&](Object& parent, const char* name, const Rect& r, const char* label, float spacing) -> Object& {
    Object& view = Panel(s, name, &parent, r, "scroll qs-list");
    view.SetKind(pf::Kind::Scroll);
    view.SetLabel(label);
    Object& rows = Panel(s, "Filas", &view, {0, 0, r.width, r.height});
    rows.SetLayout(pf::Layout::Vertical, spacing);
    return rows;
  };

  Object& list = Panel(s, "Mazos", &root, {0, 0, 360, 720});
  decks.listLayer = &list;
  Label(s, "Titulo", &list, {10, 18, 340, 56}, "Mis palabras", 96, "title");
  Label(s, "Bajada", &list, {20, 74, 320, 40}, "Los mazos del grupo, para jugar como cualquier categoría.", 46,
        "subtitle");
  decks.notice = &group::Notice(s, list, 118);
  Object& rows = scroll(list, "Lista", {16, 176, 328, 412}, "Mazos del grupo", 12);
  for (int i = 0; i < 20; ++i) {
    QSDecks::Row& r = decks.rows[i];
    r.row = &group::Row(s, rows, "Mazo", {0, 0, 308, 142}, root, i);
    r.name = &Label(s, "Nombre", r.row, {12, 4, 284, 48}, "", 50, "player-name fit");
    r.count = &Label(s, "Cuantas", r.row, {12, 52, 284, 26}, "", 46, "player-name qs-deck-count");
    group::AddButtons(s, *r.row,
                      {{"Jugar", "Jugar", {6, 82, 68, 56}, "btn primary small"},
                       {"Editar", "Editar", {78, 82, 64, 56}, "btn small"},
                       {"Compartir", "Compartir", {146, 82, 98, 56}, "btn small"},
                       {"Borrar", "✕", {248, 82, 56, 56}, "btn danger small"}},
                      46);
  }
  decks.emptyText = &Label(s, "Vacia", &list, {40, 300, 280, 120},
                           "Todavía no hay mazos. Armá uno con «Nuevo mazo»: son 10 palabras como mínimo.", 50,
                           "subtitle");
  Button(s, "NuevoMazo", &list, {20, 604, 196, 56}, "Nuevo mazo", &root, "NuevoMazo", "btn primary");
  Button(s, "BackButton", &list, {224, 604, 116, 56}, "Volver", &root, "BackButton", "btn ghost");

  Object& editor = Panel(s, "Editor", &root, {0, 0, 360, 720});
  decks.editorLayer = &editor;
  editor.SetActive(false);
  decks.editorTitle = &Label(s, "Titulo", &editor, {10, 18, 340, 56}, "Nuevo mazo", 96, "title");
  decks.nameField = &group::Field(s, editor, "NombreMazo", {16, 80, 328, 56}, 24, "Nombre del mazo", "Nombre del mazo");
  // No length here: a paste of many lines comes whole, and each word is
  // measured as it goes in.
  decks.wordField = &group::Field(s, editor, "PalabraNueva", {16, 144, 216, 56}, 0, "Palabra", "Palabra para adivinar");
  decks.wordField->SetOnClick(&root, "Agregar");  // Enter adds
  decks.wordField->SetOnChange(&root, "Typed");
  Button(s, "Agregar", &editor, {240, 144, 104, 56}, "Agregar", &root, "Agregar", "btn primary");
  decks.editorNotice = &group::Notice(s, editor, 206);
  decks.wordCount = &Label(s, "Cuantas", &editor, {16, 262, 328, 28}, "", 46, "subtitle");
  decks.wordRows = &scroll(editor, "Palabras", {16, 294, 328, 296}, "Palabras del mazo", 8);
  decks.words = decks.wordRows->parent();
  // Room for the longest word over four lines.
  Object& word = group::Row(s, *decks.words, "Fila", {0, 0, 308, 76}, root, 0);
  Label(s, "Palabra", &word, {10, 0, 234, 76}, "", 50, "player-name fit");
  group::AddButtons(s, word, {{"Sacar", "✕", {248, 10, 56, 56}, "btn danger small"}}, 0);
  decks.wordTemplate = &word;
  Button(s, "Guardar", &editor, {20, 604, 156, 56}, "Guardar", &root, "Guardar", "btn primary");
  Button(s, "Cancelar", &editor, {184, 604, 156, 56}, "Cancelar", &root, "Cancelar", "btn ghost");

  // Before a deck goes: over everything, the question.
  Object& ask = Panel(s, "Confirmar", &root, {0, 0, 360, 720}, "overlay dialog");
  decks.confirm = &ask;
  Object& card = Panel(s, "Pregunta", &ask, {24, 250, 312, 200}, "card");
  decks.confirmText = &Label(s, "Texto", &card, {16, 16, 280, 100}, "", 54, "card-title fit announce");
  Button(s, "SiBorrar", &card, {16, 128, 136, 56}, "Borrar", &root, "SiBorrar", "btn danger");
  Button(s, "NoBorrar", &card, {160, 128, 136, 56}, "Cancelar", &root, "NoBorrar", "btn ghost");
  ask.SetActive(false);
}

void BuildGame(pf::Scene& s) {
  Object& root = Screen(s, "QSController");
  auto& words = root.Add<QSController>();
  auto& tilt = root.Add<GyroscopeController>();
  root.Add<ads::Interstitial>();
  auto& recorder = root.Add<ReplayRecorder>();
  auto& turns = root.Add<QSTurns>();

  Object& fondo = Sprite(s, "Fondo", &root, {0, 0, 360, 720}, "rect", "qs-fondo");
  tilt.Fondo = &fondo;

  // Introduction: read in the hand, upright.
  Object& intro = Panel(s, "IntroductionPanel", &root, {0, 0, 360, 720}, "qs-panel");
  tilt.IntroductionPanel = &intro;
  turns.categoryCaption = &Label(s, "Categoria", &intro, {20, 14, 320, 26}, "Categoría", 46, "subtitle");
  words.introductionPanelTitle = turns.categoryTitle =
      &Label(s, "introductionPanelTitle", &intro, {20, 40, 320, 76}, "¿Qué soy?", 96, "title");
  // With the players' list, whose turn it is, in the caption's place (QSTurns
  // moves the category under it).
  turns.turnLabel = &Label(s, "Turno", &intro, {16, 8, 328, 60}, "", 84, "qs-turn fit announce");
  turns.turnLabel->SetActive(false);
  Object& phone = Sprite(s, "Celu", &intro, {152, 124, 56, 56}, "emoji:📱", "icon");
  Rotate(phone, 90);
  recorder.phoneIcon = &phone;
  recorder.notice = &Label(s, "AvisoCamara", &intro, {20, 120, 320, 66}, "", 46, "qs-sensor missing");
  recorder.notice->SetActive(false);
  Label(s, "Indicacion", &intro, {20, 192, 320, 90},
        "Ponete el celu en la frente, de costado, con la pantalla mirando al grupo. Arranca solo cuando lo "
        "ponés de costado.",
        46,
        "qs-text");
  Label(s, "Acierto", &intro, {24, 294, 312, 46}, "⬆️ Pantalla al techo: ¡la adiviné!", 46, "qs-chip ok");
  Label(s, "Paso", &intro, {24, 350, 312, 46}, "⬇️ Pantalla al piso: paso", 46, "qs-chip pass");
  AddSensorHint(s, intro, {20, 406, 320, 156}, {50, 572, 260, 56},
                "Sin sensor de movimiento: tocá «Empezar sin sensor» y ponete el celu en la frente con el "
                "costado derecho para abajo. Tocá la mitad que da al techo si la adivinaste y la que da al piso "
                "para pasar. Con teclado: → o ← empieza, ↑ la adiviné, ↓ paso.",
                "No diste permiso para el sensor de movimiento: habilitalo en los ajustes del navegador y "
                "recargá. O tocá «Empezar sin sensor», ponete el celu en la frente con el costado derecho abajo "
                "y tocá la mitad que da al techo si la adivinaste o la del piso si pasás.",
                true);
  Button(s, "BackButton", &intro, {110, 638, 140, 56}, "Volver", &root, "BackButton", "btn ghost");

  // Countdown and play: drawn a quarter turn inside the portrait screen, so
  // that with the phone on its side the group reads it upright.
  Object& game = Panel(s, "InGamePanel", &root, {0, 0, 360, 720}, "qs-play");
  tilt.InGamePanel = &game;
  game.SetActive(false);
  Object& turned = Panel(s, "Contenido", &game, {-180, 180, 720, 360});
  Rotate(turned, 90);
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
  words.InGameText = &Label(s, "InGameText", &shown, {12, 66, 696, 284}, "", 600, "qs-word fit");
  // For the group, in the corner left of the timer, while the round is filmed.
  recorder.mark = &Label(s, "MarcaGrabando", &turned, {14, 14, 140, 40}, "Grabando", 46, "qs-rec");
  recorder.mark->SetActive(false);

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
  // La noche, with the players' list: the chip of the player's sips and the
  // water card, at the list's top while they show (RoundSummary moves them).
  // Made first, so that its layer lies under everything else of the end.
  turns.tab = summary.tab = &group::BuildTab(s, &content, {24, 198, 312, 56}, {24, 258, 312, 116});
  auto spot = [&](Object& o, const Rect& sideways) -> Object& {
    summary.spots[summary.spotCount++] = {&o, sideways};
    return o;
  };
  Object& fin =
      spot(Label(s, "Fin", &content, {20, 14, 320, 46}, "¡Se terminó la ronda!", 72, "title"), {16, 6, 340, 44});
  words.EndGameText =
      &spot(Label(s, "EndGameText", &content, {24, 60, 312, 100}, "", 90, "qs-result fit announce"), {16, 50, 340, 96});
  summary.title = turns.tally =
      &spot(Label(s, "Adivinaste", &content, {24, 162, 312, 32}, "", 60, "qs-tally"), {372, 8, 332, 36});
  // With the players' list, in the tally's place: the player's name with it.
  turns.endLine = &spot(Label(s, "AdivinoJugador", &content, {20, 160, 320, 36}, "", 60, "qs-tally qs-named fit"),
                        {368, 6, 340, 40});
  turns.endLine->SetActive(false);
  Object& list = spot(Panel(s, "Palabras", &content, {24, 196, 312, 280}, "scroll qs-list"), {372, 48, 332, 302});
  list.SetKind(pf::Kind::Scroll);
  list.SetLabel("Palabras de la ronda");
  summary.list = &list;
  summary.replayRoom = 64;
  summary.rows = &Panel(s, "Filas", &list, {0, 0, 312, 280});
  summary.rows->SetLayout(pf::Layout::Vertical, 18);
  summary.rowTemplate = &Label(s, "Palabra", &list, {0, 0, 312, 40}, "", 50, "qs-row");
  summary.rowTemplate->SetActive(false);
  recorder.watchButton = &spot(Button(s, "VerRepeticion", &content, {40, 484, 280, 56}, "Ver repetición", &root,
                                      "VerRepeticion", "btn qs-replay-btn"),
                               {46, 150, 280, 56});
  recorder.watchButton->SetActive(false);
  Object& next = spot(
      Button(s, "NextTurn", &content, {40, 548, 280, 62}, "Siguiente jugador", &root, "NextTurn", "btn primary big"),
      {46, 210, 280, 58});
  Object& pass = spot(Label(s, "Pasalo", &content, {24, 612, 312, 30}, "Pasale el celu al que sigue.", 48, "subtitle"),
                      {16, 268, 340, 28});
  Object& change = spot(
      Button(s, "BackButton", &content, {60, 646, 240, 56}, "Cambiar categoría", &root, "BackButton", "btn ghost"),
      {66, 298, 240, 56});
  turns.watchButton = recorder.watchButton;
  turns.endItems = {&fin, words.EndGameText, &list, turns.endLine, &next, &pass, &change};

  // With the players' list, once every player has had a turn: the table of
  // the round of turns, in the end's place and turning with it.
  Object& heading =
      spot(Label(s, "TablaTitulo", &content, {20, 20, 320, 56}, "¡Terminó la vuelta!", 84, "title fit announce"),
           {16, 24, 340, 56});
  Object& note =
      spot(Label(s, "TablaBajada", &content, {20, 78, 320, 36}, "Palabras que adivinó cada uno", 48, "subtitle"),
           {16, 84, 340, 36});
  Object& table = spot(Panel(s, "Tabla", &content, {24, 122, 312, 432}, "scroll qs-list"), {384, 16, 312, 328});
  Object& again = spot(
      Button(s, "OtraVuelta", &content, {40, 570, 280, 62}, "Otra vuelta", &root, "OtraVuelta", "btn primary big"),
      {46, 150, 280, 62});
  Object& done =
      spot(Button(s, "Terminar", &content, {60, 644, 240, 56}, "Terminar", &root, "Terminar", "btn ghost"),
           {66, 232, 240, 56});
  turns.tableItems = {&heading, &note, &table, &again, &done};
  table.SetKind(pf::Kind::Scroll);
  table.SetLabel("Tabla de la vuelta");
  turns.tableList = &table;
  // The rows keep one width upright and sideways; their layout grows with them.
  turns.tableRows = &Panel(s, "FilasTabla", &table, {0, 0, 312, 40});
  turns.tableRows->SetLayout(pf::Layout::Vertical, 10);
  // A row has room for the longest name over three lines.
  Object& row = Panel(s, "Fila", &table, {0, 0, 296, 60}, "qs-table-row");  // 8 px in from each side
  Label(s, "Puesto", &row, {4, 0, 46, 60}, "", 60, "qs-table-place");
  Label(s, "Nombre", &row, {50, 0, 198, 60}, "", 60, "qs-table-name fit");
  Label(s, "Adivinadas", &row, {248, 0, 44, 60}, "", 66, "qs-table-count");
  row.SetActive(false);
  turns.rowTemplate = &row;
  for (Object* o : turns.tableItems) o->SetActive(false);
}

}  // namespace

void Register(pf::SceneTable& table) {
  table.Add("Que soy intro", BuildIntro);
  table.Add("Que soy", BuildGame);
  table.Add("Mis palabras", BuildDecks);
}

}  // namespace quesoy
