/*
 * Builds and runs the screen where the players' list is edited. BuildPlayers creates every object
 * once, with twelve hidden rows, and gives the PlayersEditor on the root pointers to those it
 * changes later. A row's button sends its message to the row, PlayerRow adds the index, and the
 * editor's Receive calls the matching edit. After a change, Show fills the rows again from the
 * Roster, which is the only copy of the list. A warning about a list that is not kept is told
 * after the edit's own message, as both use one notice.
 */
#include "group/screens.h"

#include "group/own.h"
#include "group/players.h"
#include "platform/ui.h"

using pf::Object;
using pf::key::Escape;
using namespace pf::ui;

namespace group {

namespace {

constexpr const char* kNotKept =
    "El celu no deja guardar la lista: vale mientras no cierres el juego.";
constexpr const char* kUnreadable =
    "No pudimos leer la lista guardada, así que no la tocamos. Lo que anotes ahora vale mientras no cierres el "
    "juego.";

}  // namespace

// ---- Editor -------------------------------------------------------------------

void PlayersEditor::Start() {
  Roster& r = Load(app());
  // `told` is in the Roster and not in this screen, so coming back to the scene in the same run
  // does not repeat the warning.
  if (r.locked && !r.told) {
    r.told = true;
    Tell(kUnreadable, true);
  }
  Show();
}

void PlayersEditor::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

void PlayersEditor::Show() {
  const auto& players = Load(app()).players;
  const int n = static_cast<int>(players.size());
  // Row i shows the player at i, so the index each PlayerRow got when built stays right after a
  // removal or a move.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    Row& row = rows[static_cast<size_t>(i)];
    row.row->SetActive(i < n);
    if (i >= n) continue;
    const Player& p = players[static_cast<size_t>(i)];
    row.dot->SetStyle(("player-dot " + ColorStyle(p.color)).c_str());
    row.name->SetText(p.name);
    // The first player has nobody to move ahead of.
    row.up->SetActive(i > 0);
    row.up->SetLabel("↑ Subir a " + p.name);
    row.out->SetLabel("✕ Sacar a " + p.name);
  }
  emptyText->SetActive(n == 0);
  count->SetText(n == 0   ? "Sin nombres, se juega como siempre."
                 : n == 1 ? "1 de 12: falta uno más para jugar con nombres."
                          : std::to_string(n) + " de 12 jugadores.");
}

void PlayersEditor::Tell(const std::string& message, bool problem) {
  notice->SetText(message);
  notice->SetStyle(problem ? "notice problem" : "notice");
  notice->SetActive(true);
}

void PlayersEditor::TellIfNotKept(bool kept) {
  Roster& r = Load(app());
  // Shares `told` with Start: once the unreadable list has been announced there, later edits stay
  // quiet about it.
  if (kept || r.told) return;
  r.told = true;
  Tell(r.locked ? kUnreadable : kNotKept, true);
}

void PlayersEditor::BAgregar() {
  const std::string typed = inputfield->text();
  // An empty field is ignored without a word; spaces alone reach Add and get the Empty notice.
  if (typed.empty()) return;
  // The same cleaning Add does, so the messages show the name as it is stored.
  const std::string clean = CleanName(typed);
  Saved saved = Saved::Kept;
  // Each refusal returns from its case, leaving the typed text in the field; only None gets past
  // the switch.
  switch (Add(app(), typed, &saved)) {
    case Refusal::Empty:
      Tell("Escribí un nombre: con espacios solos no hay a quién nombrar.", true);
      return;
    case Refusal::TooLong:
      Tell("Hasta 16 letras por nombre: probá con un apodo.", true);
      return;
    case Refusal::Taken:
      // Looks for the spelling already listed: typing "ana" when "Ana" is there says "Ana ya está
      // en la lista."
      for (const Player& p : Load(app()).players)
        if (FoldName(p.name) == FoldName(clean)) Tell(p.name + " ya está en la lista.", true);
      return;
    case Refusal::Full:
      Tell("Ya son 12, el máximo. Sacá a alguien para sumar otro.", true);
      return;
    case Refusal::None:
      break;
  }
  inputfield->SetText("");
  app().device().Vibrate(25);
  Tell("Anotamos a " + clean + ".", false);
  // Must follow the "Anotamos" line, which would otherwise overwrite the warning.
  TellIfNotKept(saved == Saved::Kept);
  Show();
}

void PlayersEditor::BackButton() { app().LoadScene("Menu"); }

void PlayersEditor::Subir(int index) {
  TellIfNotKept(MoveUp(app(), index) == Saved::Kept);
  Show();
}

void PlayersEditor::Sacar(int index) {
  const auto& players = Load(app()).players;
  if (index < 0 || index >= static_cast<int>(players.size())) return;
  // A copy, because `players` refers to the Roster's own list and Remove takes the entry out of
  // it.
  const std::string name = players[static_cast<size_t>(index)].name;
  const bool kept = Remove(app(), index) == Saved::Kept;
  app().device().Vibrate(25);
  Tell("Sacamos a " + name + ".", false);
  TellIfNotKept(kept);
  Show();
}

bool PlayersEditor::Receive(std::string_view m, const pf::Arg& arg) {
  if (pf::Is(m, "BAgregar")) return BAgregar(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  // Null when the message carries no int; "Subir" and "Sacar" are then left unhandled, since they
  // need to know the row.
  const int* i = std::get_if<int>(&arg);
  if (pf::Is(m, "Subir") && i) return Subir(*i), true;
  if (pf::Is(m, "Sacar") && i) return Sacar(*i), true;
  return false;
}

bool PlayerRow::Receive(std::string_view m, const pf::Arg&) {
  // The argument that came with the click is dropped and the row's own index sent in its place.
  if (pf::Is(m, "Subir") || pf::Is(m, "Sacar")) return editor->SendMessage(m, index), true;
  return false;
}

// ---- Scene --------------------------------------------------------------------

namespace {

void BuildPlayers(pf::Scene& s) {
  s.background = "#1b1035";
  Object& root = Panel(s, "Jugadores", nullptr, {0, 0, 360, 720}, "screen players");
  auto& editor = root.Add<PlayersEditor>();
  Label(s, "Titulo", &root, {10, 18, 340, 60}, "¿Quiénes juegan?", 96, "title");
  Label(s, "Bajada", &root, {20, 78, 320, 50},
        "En el orden en que están sentados, para el lado que va el celu.", 46, "subtitle");

  // The field takes 24 characters while CheckName allows 16, so a name of 17 to 24 reaches Add and
  // gets the TooLong notice instead of being cut while typing.
  Object& input = Field(s, root, "inputfield", {16, 136, 216, 60}, 24, "Nombre", "Nombre del jugador");
  input.SetOnClick(&root, "BAgregar");  // Enter adds
  editor.inputfield = &input;
  Button(s, "BAgregar", &root, {240, 136, 104, 60}, "Agregar", &root, "BAgregar", "btn primary");

  editor.notice = &Notice(s, root, 202);
  editor.count = &Label(s, "Cuantos", &root, {16, 256, 328, 30}, "", 46, "subtitle");

  Object& view = s.Create("Lista", &root);
  Place(view, {16, 290, 328, 296});
  view.SetKind(pf::Kind::Scroll);
  view.SetStyle("scroll");
  view.SetLabel("Jugadores anotados");
  Object& content = s.Create("Filas", &view);
  Place(content, {0, 0, 328, 296});
  content.SetLayout(pf::Layout::Vertical, 18);
  // One row for each entry of editor.rows: Show goes through the whole array and uses the pointers
  // without checking them, so none may be left unset. The number must also cover kMaxPlayers, or
  // the last players would have no row.
  for (int i = 0; i < 12; ++i) {
    PlayersEditor::Row& r = editor.rows[static_cast<size_t>(i)];
    r.row = &Panel(s, "Fila", &content, {0, 0, 308, 64}, "player-row");
    auto& handle = r.row->Add<PlayerRow>();
    handle.index = i;
    handle.editor = &root;
    // The seat number is written once, here; Show changes only the style, which carries the colour
    // of whoever sits there.
    r.dot = &Label(s, "Puesto", r.row, {8, 14, 36, 36}, std::to_string(i + 1).c_str(), 46, "player-dot");
    r.name = &Label(s, "Nombre", r.row, {50, 2, 126, 60}, "", 48, "player-name");
    r.up = &Button(s, "Subir", r.row, {180, 4, 56, 56}, "↑", r.row, "Subir", "btn ghost small");
    r.out = &Button(s, "Sacar", r.row, {244, 4, 56, 56}, "✕", r.row, "Sacar", "btn danger small");
    r.row->SetActive(false);
  }
  // Lies over the area of the scroll view; Show turns it on just when there are no rows to cover.
  editor.emptyText = &Label(s, "Vacia", &root, {40, 380, 280, 100},
                            "Todavía no hay nadie. Anotá al menos dos y cada juego los va a nombrar.", 50, "subtitle");
  Button(s, "BackButton", &root, {90, 600, 180, 56}, "Listo", &root, "BackButton", "btn primary");
}

}  // namespace

void Register(pf::SceneTable& table) { table.Add("Jugadores", BuildPlayers); }

}  // namespace group
