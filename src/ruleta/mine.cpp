// Mi ruleta: the list of the group's wheels, the editor of one, and where a
// slot's text goes on the wheel.
#include "group/link.h"
#include "platform/ui.h"
#include "ruleta/ruleta.h"

using group::Kind;
using group::Problem;
using pf::Object;
using pf::key::Escape;
using namespace pf::ui;

namespace ruleta {

namespace {

constexpr const char* kNotKept = "El celu no deja guardar las ruletas: valen mientras no cierres el juego.";
constexpr const char* kUnreadable =
    "No pudimos leer las ruletas guardadas, así que no las tocamos. Lo que armes ahora vale mientras no cierres el "
    "juego.";

group::Shelf& Wheels(pf::App& app) { return group::LoadLists(app, Kind::Wheel); }

std::string Quoted(const std::string& name) { return "«" + name + "»"; }

// Width units of a text's characters: a wide letter counts more, and a
// character of four bytes (an emoji) as two.
float Units(std::string_view word) {
  float u = 0;
  for (unsigned char c : word) {
    if ((c & 0xC0) == 0x80) continue;
    u += c >= 0xF0 ? 2 : (c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' ? 1.4f : 1;
  }
  return u;
}

// The lines a text takes when each holds `width` units, words kept whole;
// a word wider than a line takes 99.
int Lines(std::string_view text, float width) {
  int lines = 1;
  float used = -1;  // no space before the first word
  while (!text.empty()) {
    const size_t end = std::min(text.find(' '), text.size());
    const float w = Units(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (w > width) return 99;
    if (used + 1 + w > width) {
      ++lines;
      used = w;
    } else {
      used += 1 + w;
    }
  }
  return lines;
}

}  // namespace

bool FitOnSlot(std::string_view text, int slots, SlotText& box) {
  // Lines of 46 canvas units (15.3 px, one unit of width about 9 px). The box
  // sits where the wedge is as wide as it is tall, the slot's edges being
  // lines through the centre, and reaches to 10 px inside the rim.
  const pf::SinCos half = pf::SinCosDegrees(180.0f / slots);
  for (int lines = 1; lines <= 3; ++lines) {
    box.height = 19.0f * lines + 4;
    box.inner = std::max(34.0f, (box.height / 2 + 3) * half.cos / half.sin);
    box.length = 150 - box.inner;
    if (box.length >= 30 && Lines(text, box.length / 9) <= lines) return true;
  }
  return false;
}

// ---- The list ---------------------------------------------------------------

void MisRuletas::Start() {
  group::Shelf& s = Wheels(app());
  MineShared& m = app().state<MineShared>();
  if (s.locked && !s.told) {
    s.told = true;
    Tell(kUnreadable, true);
  } else if (!m.saved.empty()) {
    Tell("Guardamos " + Quoted(m.saved) + ".", false);
    TellIfNotKept(!m.notKept);
  }
  m.saved.clear();
  Show();
}

void MisRuletas::Update() {
  if (!app().input().GetKeyDown(Escape)) return;
  if (confirm->activeSelf()) confirm->SetActive(false);
  else app().LoadScene("Ruleta intro");
}

void MisRuletas::Show() {
  const auto& lists = Wheels(app()).lists;
  const int n = static_cast<int>(lists.size());
  for (int i = 0; i < 10; ++i) {
    rows[i].row->SetActive(i < n);
    if (i < n) rows[i].name->SetText(lists[i].name + " · " + std::to_string(lists[i].items.size()) + " prendas");
  }
  empty->SetActive(n == 0);
  count->SetText(std::to_string(n) + " de 10 ruletas.");
}

void MisRuletas::Tell(const std::string& message, bool problem) {
  notice->SetText(message);
  notice->SetStyle(problem ? "notice problem" : "notice");
  notice->SetActive(true);
}

void MisRuletas::TellIfNotKept(bool kept) {
  group::Shelf& s = Wheels(app());
  if (kept || s.told) return;
  s.told = true;
  Tell(s.locked ? kUnreadable : kNotKept, true);
}

bool MisRuletas::Receive(std::string_view m, const pf::Arg& arg) {
  auto& lists = Wheels(app()).lists;
  MineShared& shared = app().state<MineShared>();
  if (m == "Nueva") {
    if (lists.size() >= 10) return Tell("Ya hay 10 ruletas, el máximo. Borrá una para armar otra.", true), true;
    shared.editing = -1;
    return app().LoadScene("Editar ruleta"), true;
  }
  if (m == "BackButton") return app().LoadScene("Ruleta intro"), true;
  if (m == "Cancelar") return confirm->SetActive(false), true;
  if (m == "SiBorrar") {
    confirm->SetActive(false);
    if (deleting_ < 0 || deleting_ >= static_cast<int>(lists.size())) return true;
    const std::string name = lists[deleting_].name;
    group::Saved saved = group::Saved::Kept;
    group::Delete(app(), Kind::Wheel, deleting_, &saved);
    Tell("Borramos " + Quoted(name) + ".", false);
    TellIfNotKept(saved == group::Saved::Kept);
    return Show(), true;
  }
  const int* i = std::get_if<int>(&arg);
  if (!i || *i < 0 || *i >= static_cast<int>(lists.size())) return false;
  const group::List& list = lists[*i];
  if (m == "Girar") {
    shared.wheel = *i;
    app().LoadScene("Ruleta propia");
  } else if (m == "Editar") {
    shared.editing = *i;
    app().LoadScene("Editar ruleta");
  } else if (m == "Compartir") {
    if (group::ShareList(app(), Kind::Wheel, list)) Tell("Armamos el link de " + Quoted(list.name) + ".", false);
    else Tell(Quoted(list.name) + " no entra en un link: acortá algunas prendas.", true);
  } else if (m == "Borrar") {
    deleting_ = *i;
    question->SetText("¿Borrar " + Quoted(list.name) + "?");
    confirm->SetActive(true);
  } else {
    return false;
  }
  return true;
}

// ---- The editor -------------------------------------------------------------

void EditorRuleta::Start() {
  group::Shelf& s = Wheels(app());
  const auto& lists = s.lists;
  if (s.locked && !s.told) {
    s.told = true;
    Tell(kUnreadable);
  }
  editing_ = app().state<MineShared>().editing;
  if (editing_ >= static_cast<int>(lists.size())) editing_ = -1;
  if (editing_ >= 0) {
    draft_ = lists[editing_];
    name->SetText(draft_.name);
    title->SetText("Editar ruleta");
  }
  Show();
}

void EditorRuleta::Update() {
  if (app().input().GetKeyDown(Escape)) app().LoadScene("Mi ruleta");
}

void EditorRuleta::Show() {
  const int n = static_cast<int>(draft_.items.size());
  for (int i = 0; i < 24; ++i) {
    Row& r = rows[i];
    r.row->SetActive(i < n);
    if (i >= n) continue;
    const std::string& text = draft_.items[i];
    // A long text wraps: the row grows by its lines, about 20 characters each.
    const float h = std::max(64, (group::Length(text) + 19) / 20 * 19 + 14);
    Place(*r.row, {0, 0, 308, h});
    Place(*r.text, {10, 2, 228, h - 4});
    Place(*r.out, {244, h / 2 - 28, 56, 56});
    r.text->SetText(text);
    r.out->SetLabel("✕ Sacar " + text);
  }
  count->SetText(std::to_string(n) + " de 24 prendas (al menos 2).");
}

void EditorRuleta::Tell(const std::string& message, bool problem) {
  notice->SetText(message);
  notice->SetStyle(problem ? "notice problem" : "notice");
  notice->SetActive(true);
}

void EditorRuleta::Agregar() {
  const std::string typed = field->text();
  if (typed.empty()) return;
  const std::string clean = group::CleanName(typed);
  switch (group::AddTo(Kind::Wheel, draft_.items, typed)) {
    case Problem::None:
      field->SetText("");
      app().device().Vibrate(25);
      Tell("Sumamos " + Quoted(clean) + ".", false);
      return Show();
    case Problem::Empty: return Tell("Escribí la prenda: con espacios solos no hay nada que hacer.");
    case Problem::TooLong: return Tell("Hasta 120 letras por prenda: acortala un poco.");
    case Problem::Repeated: return Tell(Quoted(clean) + " ya está en la ruleta.");
    case Problem::Full: return Tell("Ya son 24, el máximo. Sacá una para sumar otra.");
    default: return Tell("Los signos < y > no van: escribila sin ellos.");
  }
}

void EditorRuleta::Guardar() {
  group::Shelf& s = Wheels(app());
  const std::string clean = group::CleanName(name->text());
  switch (group::CheckListName(s.lists, clean, editing_)) {
    case Problem::None: break;
    case Problem::Empty: return Tell("Ponele un nombre a la ruleta.");
    case Problem::TooLong: return Tell("El nombre, de hasta 24 letras.");
    case Problem::Taken: return Tell("Ya hay una ruleta que se llama " + Quoted(clean) + ".");
    default: return Tell("Los signos < y > no van en el nombre.");
  }
  if (draft_.items.size() < 2) return Tell("Faltan prendas: sumá al menos 2 para girarla.");
  group::Saved saved = group::Saved::Kept;
  if (editing_ < 0) {
    if (group::Create(app(), Kind::Wheel, clean, draft_.items, &saved) == Problem::Full)
      return Tell("Ya hay 10 ruletas, el máximo. Borrá una para guardar esta.");
  } else {
    // The texts in place, then the name, which saves the whole list.
    s.lists[editing_].items = draft_.items;
    group::Rename(app(), Kind::Wheel, editing_, clean, &saved);
  }
  MineShared& m = app().state<MineShared>();
  m.saved = clean;
  m.notKept = saved != group::Saved::Kept;
  app().LoadScene("Mi ruleta");
}

bool EditorRuleta::Receive(std::string_view m, const pf::Arg& arg) {
  if (m == "Agregar") return Agregar(), true;
  if (m == "Guardar") return Guardar(), true;
  if (m == "BackButton") return app().LoadScene("Mi ruleta"), true;
  const int* i = std::get_if<int>(&arg);
  if (m != "Sacar" || !i || *i < 0 || *i >= static_cast<int>(draft_.items.size())) return false;
  draft_.items.erase(draft_.items.begin() + *i);
  return Show(), true;
}

// ---- Scenes -------------------------------------------------------------------

namespace {

Object& Field(pf::Scene& s, Object& root, const char* name, const Rect& r, int max, const char* hint,
              const char* label) {
  Object& input = s.Create(name, &root);
  Place(input, r);
  input.SetKind(pf::Kind::Input);
  input.SetFontSize(54);
  input.SetStyle("field");
  input.SetMaxLength(max);
  input.SetPlaceholder(hint);
  input.SetLabel(label);
  return input;
}

Object& List(pf::Scene& s, Object& root, const Rect& r, const char* label) {
  Object& view = s.Create("Lista", &root);
  Place(view, r);
  view.SetKind(pf::Kind::Scroll);
  view.SetStyle("scroll");
  view.SetLabel(label);
  Object& content = s.Create("Filas", &view);
  Place(content, {0, 0, r.width, r.height});
  content.SetLayout(pf::Layout::Vertical, 18);
  return content;
}

Object& Notice(pf::Scene& s, Object& root, const Rect& r) {
  Object& notice = Label(s, "Aviso", &root, r, "", 46, "notice");
  notice.SetActive(false);
  return notice;
}

void BuildList(pf::Scene& s) {
  s.background = "#1f0d3d";
  Object& root = Panel(s, "MiRuleta", nullptr, {0, 0, 360, 720}, "screen ruleta");
  auto& list = root.Add<MisRuletas>();
  Label(s, "Titulo", &root, {10, 18, 340, 60}, "Mi ruleta", 96, "title");
  Label(s, "Bajada", &root, {20, 78, 320, 50}, "Ruletas con las prendas del grupo, hasta 10.", 46, "subtitle");
  list.notice = &Notice(s, root, {16, 132, 328, 52});
  list.count = &Label(s, "Cuantas", &root, {16, 188, 328, 30}, "", 46, "subtitle");
  Object& content = List(s, root, {16, 222, 328, 358}, "Ruletas del grupo");
  const char* const captions[][2] = {{"Girar", "Girar"}, {"Editar", "Editar"}, {"Compartir", "Compartir"}, {"Borrar", "✕"}};
  const float at[] = {6, 74, 146, 246}, width[] = {64, 68, 96, 56};
  for (int i = 0; i < 10; ++i) {
    MisRuletas::Row& r = list.rows[i];
    r.row = &Panel(s, "Fila", &content, {0, 0, 308, 124}, "player-row");
    auto& handle = r.row->Add<RowButtons>();
    handle.index = i;
    handle.screen = &root;
    r.name = &Label(s, "Nombre", r.row, {12, 4, 284, 52}, "", 48, "player-name");
    for (int b = 0; b < 4; ++b)
      Button(s, captions[b][0], r.row, {at[b], 62, width[b], 56}, captions[b][1], r.row, captions[b][0],
             b == 3 ? "btn danger small" : "btn ghost small")
          .SetFontSize(46);
    r.row->SetActive(false);
  }
  list.empty = &Label(s, "Vacia", &root, {40, 330, 280, 100},
                      "Todavía no hay ninguna. Armá una con las prendas de ustedes.", 50, "subtitle");
  Button(s, "Nueva", &root, {40, 590, 280, 60}, "Nueva ruleta", &root, "Nueva", "btn primary");
  Button(s, "BackButton", &root, {110, 658, 140, 56}, "Volver", &root, "BackButton", "btn ghost");

  Object& confirm = Panel(s, "Confirmar", &root, {0, 0, 360, 720}, "overlay dialog");
  confirm.SetActive(false);
  list.confirm = &confirm;
  Object& card = Panel(s, "Tarjeta", &confirm, {24, 220, 312, 236}, "card");
  list.question = &Label(s, "Pregunta", &card, {16, 18, 280, 64}, "", 66, "card-title fit");
  Label(s, "Detalle", &card, {16, 84, 280, 50}, "Se borra del celu, con todas sus prendas.", 46, "card-body");
  Button(s, "SiBorrar", &card, {24, 140, 128, 56}, "Borrar", &root, "SiBorrar", "btn danger");
  Button(s, "Cancelar", &card, {160, 140, 128, 56}, "Cancelar", &root, "Cancelar", "btn ghost");
}

void BuildEditor(pf::Scene& s) {
  s.background = "#1f0d3d";
  Object& root = Panel(s, "EditarRuleta", nullptr, {0, 0, 360, 720}, "screen ruleta");
  auto& editor = root.Add<EditorRuleta>();
  editor.title = &Label(s, "Titulo", &root, {10, 14, 340, 56}, "Nueva ruleta", 84, "title");
  editor.name = &Field(s, root, "NombreRuleta", {16, 76, 328, 60}, 24, "Nombre de la ruleta", "Nombre de la ruleta");
  editor.field = &Field(s, root, "Prenda", {16, 146, 216, 60}, 120, "Una prenda", "Prenda nueva");
  editor.field->SetOnClick(&root, "Agregar");  // Enter adds
  Button(s, "Agregar", &root, {240, 146, 104, 60}, "Agregar", &root, "Agregar", "btn primary");
  editor.notice = &Notice(s, root, {16, 212, 328, 52});
  editor.count = &Label(s, "Cuantas", &root, {16, 268, 328, 30}, "", 46, "subtitle");
  Object& content = List(s, root, {16, 302, 328, 280}, "Prendas de la ruleta");
  for (int i = 0; i < 24; ++i) {
    EditorRuleta::Row& r = editor.rows[i];
    r.row = &Panel(s, "Fila", &content, {0, 0, 308, 64}, "player-row");
    auto& handle = r.row->Add<RowButtons>();
    handle.index = i;
    handle.screen = &root;
    r.text = &Label(s, "Texto", r.row, {10, 2, 228, 60}, "", 46, "player-name fit");
    r.out = &Button(s, "Sacar", r.row, {244, 4, 56, 56}, "✕", r.row, "Sacar", "btn danger small");
    r.row->SetActive(false);
  }
  Button(s, "Guardar", &root, {24, 598, 150, 60}, "Guardar", &root, "Guardar", "btn primary");
  Button(s, "BackButton", &root, {186, 598, 150, 60}, "Volver", &root, "BackButton", "btn ghost");
}

}  // namespace

void RegisterMine(pf::SceneTable& table) {
  table.Add("Mi ruleta", BuildList);
  table.Add("Editar ruleta", BuildEditor);
}

}  // namespace ruleta
