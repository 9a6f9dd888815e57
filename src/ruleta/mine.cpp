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

using group::Fill;

// Why a text stays off the wheel, by Problem (None: it went on), and why a
// wheel cannot be kept (None, Empty, TooLong, BadChar, Repeated, Taken, Full,
// TooFew, Missing); a refusal that cannot come says the one about < and >.
constexpr const char* kItemRefused[] = {
    "Sumamos @.",
    "Escribí la prenda: con espacios solos no hay nada que hacer.",
    "Hasta 120 letras por prenda: acortala un poco.",
    "Los signos < y > no van: escribila sin ellos.",
    "@ ya está en la ruleta.",
    "Los signos < y > no van: escribila sin ellos.",
    "Ya son 24, el máximo. Sacá una para sumar otra.",
    "Los signos < y > no van: escribila sin ellos.",
    "Los signos < y > no van: escribila sin ellos.",
};
// Indexed by Problem in the order given above, like kItemRefused, so a new Problem value needs an
// entry at the same place in both tables.
constexpr const char* kWheelRefused[] = {
    "",
    "Ponele un nombre a la ruleta.",
    "El nombre, de hasta 24 letras.",
    "Los signos < y > no van en el nombre.",
    "Los signos < y > no van en el nombre.",
    "Ya hay una ruleta que se llama @.",
    "Ya hay 10 ruletas, el máximo. Borrá una para guardar esta.",
    "Faltan prendas: sumá al menos 2 para girarla.",
    "Los signos < y > no van en el nombre.",
};

// Width units of a text's characters: a wide letter counts more, and a
// character of four bytes (an emoji) as two.
float Units(std::string_view word) {
  // Bytes are walked, but characters are counted: "Mama" gives 1.4 + 1 + 1.4 + 1 = 4.8. A space
  // inside the word would count as 1.
  float u = 0;
  for (unsigned char c : word) {
    // UTF-8 continuation bytes are skipped, so an accented letter counts once, by its lead byte.
    if ((c & 0xC0) == 0x80) continue;
    u += c >= 0xF0 ? 2 : (c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' ? 1.4f : 1;
  }
  return u;
}

// The lines a text takes when each holds `width` units, words kept whole;
// a word wider than a line takes 99.
int Lines(std::string_view text, float width) {
  // Greedy filling: a word joins the current line if it fits with its space, else it opens the
  // next one. With width 10, "aaaa bbbb cc" uses 4, then 9, and "cc" would make 12, so the result
  // is 2. An empty text still gives 1.
  int lines = 1;
  float used = -1;  // no space before the first word
  while (!text.empty()) {
    const size_t end = std::min(text.find(' '), text.size());
    const float w = Units(text.substr(0, end));
    // Drops the word and the space after it; the min keeps the last word, which has no space, from
    // removing past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    // 99 is above the 3 lines FitOnSlot goes up to, so a word that is too wide always counts as
    // not fitting.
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

// Tries one, two, then three lines and stops at the first box that holds the text. `slots` must be
// above zero. On false, `box` still holds the measures of the three-line try, so use it only when
// the result is true.
bool FitOnSlot(std::string_view text, int slots, SlotText& box) {
  // Lines of 46 canvas units (15.3 px, one unit of width about 9 px). The box
  // sits where the wedge is as wide as it is tall, the slot's edges being
  // lines through the centre, and reaches to 10 px inside the rim.
  const pf::SinCos half = pf::SinCosDegrees(180.0f / slots);
  for (int lines = 1; lines <= 3; ++lines) {
    box.height = 19.0f * lines + 4;
    // At distance d from the centre the wedge is d * tan(half) wide on each side of its middle, so
    // d is half the height, plus 3 of margin, times cos / sin. With 10 slots (half is 18 degrees)
    // one line gives 14.5 * 3.08, about 45, and a length of about 105, or 11.7 units; three lines
    // start at about 103 and leave only 5.2 units each. The floor of 34 takes over when few slots
    // make the wedge wide.
    box.inner = std::max(34.0f, (box.height / 2 + 3) * half.cos / half.sin);
    box.length = 150 - box.inner;
    // More lines push the box outward and shorten it; with many slots the length can even turn
    // negative, and the test for 30 comes first so Lines never gets such a width.
    if (box.length >= 30 && Lines(text, box.length / 9) <= lines) return true;
  }
  return false;
}

// ---- The list ---------------------------------------------------------------

void MisRuletas::Start() {
  MineShared& m = app().state<MineShared>();
  // The warning about locked lists goes before the news of a save, and takes its place when both
  // are due.
  if (Lists().locked && !Lists().told) {
    TellIfNotKept(notice, false);
  } else if (!m.saved.empty()) {
    Tell(notice, false, "Guardamos @.", m.saved);
    TellIfNotKept(notice, !m.notKept);
  }
  // The shared state outlives the scene, so the name is cleared in every case; otherwise the next
  // visit would announce the same save again.
  m.saved.clear();
  Show();
}

// Escape closes the open question first, and leaves the scene only when there is none.
void MisRuletas::Update() {
  if (!app().input().GetKeyDown(Escape)) return;
  if (confirm->activeSelf()) confirm->SetActive(false);
  else app().LoadScene("Ruleta intro");
}

// The ten rows are built once and only shown or hidden here, so call this after any change to the
// lists. Row i always stands for list i, which is what lets a row's button send its index.
void MisRuletas::Show() {
  const auto& lists = Lists().lists;
  const int n = static_cast<int>(lists.size());
  for (int i = 0; i < 10; ++i) {
    rows[i].row->SetActive(i < n);
    if (i < n) rows[i].name->SetText(Fill("~ · # prendas", lists[i].name, lists[i].items.size()));
  }
  empty->SetActive(n == 0);
  count->SetText(Fill("# de 10 ruletas.", {}, n));
}

bool MisRuletas::Receive(std::string_view m, const pf::Arg& arg) {
  auto& lists = Lists().lists;
  MineShared& shared = app().state<MineShared>();
  const int* i = std::get_if<int>(&arg);
  // The case numbers below are positions in this list. The first four names need no index; those
  // from 4 on act on a row, so a new name must go on the right side of that border.
  const int what = group::Which(m, {"Nueva", "BackButton", "Cancelar", "SiBorrar", "Girar", "Editar", "Compartir", "Borrar"});
  if (what < 0) return false;
  // A message with no int is tested as -1. This has to stay ahead of the switch, since cases 4 to
  // 7 read *i without a check of their own.
  if (what >= 4 && !Has(i ? *i : -1)) return false;
  switch (what) {
    case 0:
      // Refused before the editor opens, so nobody fills in a wheel that has no place. The message
      // was still handled, hence true.
      if (lists.size() >= 10) return Tell(notice, true, "Ya hay 10 ruletas, el máximo. Borrá una para armar otra."), true;
      // -1 tells the editor to start a new wheel; case 5 passes the index of an existing one.
      shared.editing = -1;
      app().LoadScene("Editar ruleta");
      break;
    case 1: app().LoadScene("Ruleta intro"); break;
    case 2: confirm->SetActive(false); break;
    case 3:
      // The question closes whatever the outcome, and the rows are redrawn only if DeleteAsked
      // reports true. "SiBorrar" brings no index: the wheel was named earlier, in the call to Ask.
      confirm->SetActive(false);
      if (DeleteAsked()) Show();
      break;
    case 4:
      shared.wheel = *i;
      app().LoadScene("Ruleta propia");
      break;
    case 5:
      shared.editing = *i;
      app().LoadScene("Editar ruleta");
      break;
    case 6: Share(*i, "@ no entra en un link: acortá algunas prendas."); break;
    case 7: Ask(*i, question, "¿Borrar @?"); break;
  }
  return true;
}

// ---- The editor -------------------------------------------------------------

void EditorRuleta::Start() {
  const auto& lists = Lists().lists;
  TellIfNotKept(notice, false, true);
  editing_ = app().state<MineShared>().editing;
  // An index past the end of the lists falls back to a new wheel instead of reading outside them.
  if (editing_ >= static_cast<int>(lists.size())) editing_ = -1;
  if (editing_ >= 0) {
    // A copy: adding and removing touch only the draft, and the stored wheel stays as it was until
    // Guardar. Leaving by Escape or "Volver" drops the changes.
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
    // The minimum of 64 covers up to 40 characters (2 * 19 + 14 is 52). At 41 the row grows to 71,
    // and a text of 120 takes 6 * 19 + 14 = 128.
    Place(*r.row, {0, 0, 308, h});
    Place(*r.text, {10, 2, 228, h - 4});
    // Keeps the button of 56 centred on the row's height: at 64 its top is 4, as BuildEditor
    // places it.
    Place(*r.out, {244, h / 2 - 28, 56, 56});
    r.text->SetText(text);
    r.out->SetLabel(Fill("✕ Sacar ~", text));
  }
  count->SetText(Fill("# de 24 prendas (al menos 2).", {}, n));
}

void EditorRuleta::Agregar() {
  // A refused text leaves the draft as it was, so there is nothing to redraw.
  if (!AddTyped(draft_.items, field, notice, kItemRefused)) return;
  app().device().Vibrate(25);
  Show();
}

void EditorRuleta::Guardar() {
  std::string clean;
  group::Saved saved;
  // Any Problem keeps the player in the editor with the draft intact. Past this line the name and
  // the outcome go into MineShared, for MisRuletas::Start to announce once the list opens, also
  // when `saved` is not Kept.
  if (SaveTyped(editing_, name, draft_.items, notice, kWheelRefused, clean, saved) != Problem::None) return;
  MineShared& m = app().state<MineShared>();
  m.saved = std::move(clean);
  m.notKept = saved != group::Saved::Kept;
  app().LoadScene("Mi ruleta");
}

bool EditorRuleta::Receive(std::string_view m, const pf::Arg& arg) {
  const int* i = std::get_if<int>(&arg);
  switch (group::Which(m, {"Agregar", "Guardar", "BackButton", "Sacar"})) {
    case 0: return Agregar(), true;
    case 1: return Guardar(), true;
    case 2: return app().LoadScene("Mi ruleta"), true;
    case 3:
      if (!i || *i < 0 || *i >= static_cast<int>(draft_.items.size())) return false;
      // Later items move down one place, so Show has to refill the rows to keep each button's
      // index matched to its item.
      draft_.items.erase(draft_.items.begin() + *i);
      return Show(), true;
  }
  return false;
}

// ---- Scenes -------------------------------------------------------------------

namespace {

// Builds a scrolling view with a column inside and returns the column, which is where the caller
// must put its rows.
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

void BuildList(pf::Scene& s) {
  s.background = "#1f0d3d";
  Object& root = Panel(s, "MiRuleta", nullptr, {0, 0, 360, 720}, "screen ruleta");
  auto& list = root.Add<MisRuletas>();
  Label(s, "Titulo", &root, {10, 18, 340, 60}, "Mi ruleta", 96, "title");
  Label(s, "Bajada", &root, {20, 78, 320, 50}, "Ruletas con las prendas del grupo, hasta 10.", 46, "subtitle");
  list.notice = &group::Notice(s, root, 132);
  list.count = &Label(s, "Cuantas", &root, {16, 188, 328, 30}, "", 46, "subtitle");
  Object& content = List(s, root, {16, 222, 328, 358}, "Ruletas del grupo");
  for (int i = 0; i < 10; ++i) {
    MisRuletas::Row& r = list.rows[i];
    // `i` is the index this row's buttons send to the root, where MisRuletas receives it; it must
    // match the place in list.rows.
    r.row = &group::Row(s, content, "Fila", {0, 0, 308, 124}, root, i);
    r.name = &Label(s, "Nombre", r.row, {12, 4, 284, 52}, "", 48, "player-name");
    group::AddButtons(s, *r.row,
                      {{"Girar", "Girar", {6, 62, 64, 56}, "btn ghost small"},
                       {"Editar", "Editar", {74, 62, 68, 56}, "btn ghost small"},
                       {"Compartir", "Compartir", {146, 62, 96, 56}, "btn ghost small"},
                       {"Borrar", "✕", {246, 62, 56, 56}, "btn danger small"}},
                      46);
  }
  list.empty = &Label(s, "Vacia", &root, {40, 330, 280, 100},
                      "Todavía no hay ninguna. Armá una con las prendas de ustedes.", 50, "subtitle");
  Button(s, "Nueva", &root, {40, 590, 280, 60}, "Nueva ruleta", &root, "Nueva", "btn primary");
  Button(s, "BackButton", &root, {110, 658, 140, 56}, "Volver", &root, "BackButton", "btn ghost");

  Object& confirm = Panel(s, "Confirmar", &root, {0, 0, 360, 720}, "overlay dialog");
  // Starts hidden, because Update takes an active panel to mean that a question is open.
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
  editor.name = &group::Field(s, root, "NombreRuleta", {16, 76, 328, 60}, 24, "Nombre de la ruleta", "Nombre de la ruleta");
  editor.field = &group::Field(s, root, "Prenda", {16, 146, 216, 60}, 120, "Una prenda", "Prenda nueva");
  editor.field->SetOnClick(&root, "Agregar");  // Enter adds
  Button(s, "Agregar", &root, {240, 146, 104, 60}, "Agregar", &root, "Agregar", "btn primary");
  editor.notice = &group::Notice(s, root, 212);
  editor.count = &Label(s, "Cuantas", &root, {16, 268, 328, 30}, "", 46, "subtitle");
  Object& content = List(s, root, {16, 302, 328, 280}, "Prendas de la ruleta");
  for (int i = 0; i < 24; ++i) {
    EditorRuleta::Row& r = editor.rows[i];
    r.row = &group::Row(s, content, "Fila", {0, 0, 308, 64}, root, i);
    // These sizes are only a start: EditorRuleta::Show places row, text and button again for each
    // item's length.
    r.text = &Label(s, "Texto", r.row, {10, 2, 228, 60}, "", 46, "player-name fit");
    group::AddButtons(s, *r.row, {{"Sacar", "✕", {244, 4, 56, 56}, "btn danger small"}}, 0);
    // Found by the name given to AddButtons just above, so the two strings must change together.
    r.out = r.row->Find("Sacar");
  }
  Button(s, "Guardar", &root, {24, 598, 150, 60}, "Guardar", &root, "Guardar", "btn primary");
  Button(s, "BackButton", &root, {186, 598, 150, 60}, "Volver", &root, "BackButton", "btn ghost");
}

}  // namespace

void RegisterMine(pf::SceneTable& table) {
  // LoadScene finds the scenes by these exact names, which the calls above repeat as plain
  // strings.
  table.Add("Mi ruleta", BuildList);
  table.Add("Editar ruleta", BuildEditor);
}

}  // namespace ruleta
