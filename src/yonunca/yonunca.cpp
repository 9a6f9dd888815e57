/*
 * Runs the Yo nunca game: choosing categories, dealing statements one by one, and writing,
 * sharing, listing and deleting the players' own. The screens share one YNShared for the run, so
 * the flags set on the category screen decide what the game screen deals. The players' statements
 * live there and, joined into one text, in the settings store; adding and deleting change the list
 * first, then store it whole, and undo the change if the write is refused. The builders at the end
 * wire objects to components, and buttons come back through Receive by message name.
 */
#include "yonunca/yonunca.h"

#include "ads/ads.h"
#include "group/level.h"
#include "group/link.h"
#include "group/own.h"
#include "platform/ui.h"

using pf::Object;
using pf::key::Escape;
using namespace pf::ui;

namespace yonunca {

// ---- Category screen --------------------------------------------------------

void YNSelectOption::Start() {
  // The flags stand in the order in which BuildIntro creates the ticks. Under Tranqui the Sexuales
  // tick is hidden without touching the shared flag, so the player's choice is still there when
  // the level goes back to Picante.
  const bool tranqui = group::Tranqui(app());
  const bool flags[] = {shared().barderos, shared().sexuales && !tranqui, shared().alcoholicos, shared().tranquilos};
  for (int i = 0; i < 4; ++i) ticks[i]->SetActive(flags[i]);
  level->SetText(group::LevelCaption(tranqui));
  if (tranqui) {
    sexualesIcon->SetSprite("emoji:🔒");
    sexuales->SetText("Sexuales\nApagada en Tranqui");
    sexuales->SetFontSize(50);
    sexuales->SetLabel("Sexuales: apagada en Tranqui");
  }
}

void YNSelectOption::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

// flag refers to the shared state, so the change outlives this screen and reaches the game; tick
// must be the place of the same category in ticks.
void YNSelectOption::Toggle(bool& flag, int tick, bool vibrate) {
  flag = !flag;
  ticks[tick]->SetActive(flag);
  if (vibrate) app().device().Vibrate(25);
}

void YNSelectOption::SexualesSelected() {
  // Under Tranqui the flag stays as it is, and the tap is answered with the notice, which takes
  // over the subtitle's rectangle.
  if (!group::Tranqui(app())) return Toggle(shared().sexuales, 1, true);
  subtitle->SetActive(false);
  notice->SetActive(true);
}

void YNSelectOption::ComenzarSelected() {
  app().LoadScene("Yo nunca");
  app().device().Vibrate(25);
}

bool YNSelectOption::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "BarderosSelected")) return BarderosSelected(), true;
  if (pf::Is(m, "SexualesSelected")) return SexualesSelected(), true;
  if (pf::Is(m, "AlcoholicosSelected")) return AlcoholicosSelected(), true;
  if (pf::Is(m, "TranquilosSelected")) return TranquilosSelected(), true;
  if (pf::Is(m, "ComenzarSelected")) return ComenzarSelected(), true;
  if (pf::Is(m, "CreateYN")) return CreateYN(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  return false;
}

// ---- Game screen ------------------------------------------------------------

void YNController::Start() {
  // Sent to the camera object, where BuildGame puts the banner; the interstitial sits on this
  // component's own object.
  MainCamera->SendMessage("askBanner");
  app().device().KeepAwake();
  initiateLists();
  YNShared& s = shared();
  // Tranqui deals only the statements marked for it, and no Sexuales at all;
  // the players' own are theirs, dealt at either level.
  const bool tranqui = group::Tranqui(app());
  // Marks belong to statements by position: with marks 1, 0, 1 Tranqui deals the first and the
  // third. At the other level the marks are not looked at. A statement beyond the last mark is
  // left out of Tranqui, and the size test keeps the read within the span.
  auto append = [&](const std::vector<std::string>& list, std::span<const bool> marks) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!tranqui || (i < marks.size() && marks[i])) GeneralList.push_back(list[i]);
  };
  if (s.barderos) append(s.Barderos, BarderosTranqui());
  if (s.sexuales && !tranqui) append(s.Sexuales, SexualesTranqui());
  if (s.alcoholicos) append(s.Alcoholicos, AlcoholicosTranqui());
  if (s.tranquilos) append(s.Tranquilos, TranquilosTranqui());
  if (s.personalizados) GeneralList.insert(GeneralList.end(), s.Personalizados.begin(), s.Personalizados.end());
  NextButton();
}

// Copies a built-in list only while the shared one is empty, so reopening the screen in the same
// run reuses what is there.
void YNController::initiateLists() {
  YNShared& s = shared();
  if (s.Barderos.empty()) s.Barderos = BarderosContent();
  if (s.Sexuales.empty()) s.Sexuales = SexualesContent();
  if (s.Alcoholicos.empty()) s.Alcoholicos = AlcoholicosContent();
  if (s.Tranquilos.empty()) s.Tranquilos = TranquilosContent();
}

// Deals without repeats within a pass: unseen_ holds the indexes into GeneralList still to come,
// AppearedNumbers those already dealt. With all four categories off and no statements of the
// players' own there is nothing to deal; the card then stays as it is, but the call still counts
// towards the advert.
void YNController::NextButton() {
  if (!GeneralList.empty()) {
    // Holds at the first call and again after the last statement of a pass. For three statements
    // the refill gives 0, 1, 2.
    if (AppearedNumbers.size() >= GeneralList.size() || unseen_.empty()) {
      AppearedNumbers.clear();  // every statement was shown: a new pass
      unseen_.resize(GeneralList.size());
      for (size_t i = 0; i < unseen_.size(); ++i) unseen_[i] = static_cast<int>(i);
    }
    // Uniform over the statements not yet shown in this pass.
    int pick = app().random().Range(0, static_cast<int>(unseen_.size()));
    // Takes the entry out without shifting the others, by moving the last one into its slot. From
    // 0, 1, 2 with pick 0, statement 0 is shown and 2, 1 remain. If pick is the last slot, it is
    // copied onto itself and then dropped.
    random = unseen_[pick];
    unseen_[pick] = unseen_.back();
    unseen_.pop_back();
    AppearedNumbers.push_back(random);
    text->SetText(GeneralList[random]);
    app().PlaySound("swish");  // a new card
  }
  // Counts calls, the one made by Start included; at the twentieth the advert is asked for and the
  // count begins again.
  if (++amountPlayed == 20) {
    amountPlayed = 0;
    gameObject().SendMessage("AskInterstitial");
  }
}

void YNController::BackButton() {
  app().LoadScene("Yo nunca intro");
  GeneralList.clear();
  AppearedNumbers.clear();
  unseen_.clear();
  MainCamera->SendMessage("CloseBanner");
}

void YNController::CreateYN() {
  app().LoadScene("CreateYN");
  MainCamera->SendMessage("CloseBanner");  // no banner left behind on the editor
}

void YNController::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

bool YNController::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "NextButton")) return NextButton(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  if (pf::Is(m, "CreateYN")) return CreateYN(), true;
  return false;
}

// ---- Editor -----------------------------------------------------------------

namespace {

// Nothing but spaces, tabs, line breaks and no-break spaces.
bool IsBlank(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    // A no-break space is two bytes in UTF-8, C2 A0, so both are checked and the second is
    // skipped. The length test keeps a C2 at the very end from reading past the text; it then
    // counts as not blank.
    if (c == '\xC2' && i + 1 < s.size() && s[i + 1] == '\xA0') {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

void CreateYN::Tell(const std::string& message, bool problem) {
  notice->SetText(message);
  notice->SetStyle(problem ? "notice problem" : "notice");
  notice->SetActive(true);
}

// Removes "#" from the field: "a#b" becomes "ab". One left in would split the statement in two
// when SplitCustom reads it back at the next launch. Going byte by byte leaves accented letters
// whole, since in UTF-8 the byte of "#" never occurs inside a longer character.
void CreateYN::OnTyped(const std::string& typed) {
  if (typed.find('#') == std::string::npos) return;
  std::string clean;
  for (char c : typed)
    if (c != '#') clean += c;
  inputfield->SetText(clean);
  Tell("El # no se puede usar: separa tus frases guardadas.", true);
}

void CreateYN::BAdd() {
  std::string typed = inputfield->text();
  if (typed.empty()) return;
  if (IsBlank(typed)) {  // would be dealt as a blank card: as good as empty
    Tell("Escribí algo: una frase de puros espacios no se guarda.", true);
    return;
  }
  auto& own = app().state<YNShared>().Personalizados;
  auto& store = app().settings();
  // Read before the write, because a store may keep in memory a text it was refused, as
  // PageSettings does in the browser. Writing this back makes the store agree with the shortened
  // list again.
  const std::string before = store.GetString(kCustomKey);
  newYN = typed;
  own.push_back(newYN);
  if (!store.SetString(kCustomKey, JoinCustom(own))) {
    // Storage refused the write: keep the list and the store as they were,
    // and the text in the field, so nothing is lost.
    own.pop_back();
    store.SetString(kCustomKey, before);
    Tell(store.Readable(kCustomKey)
             ? "No se pudo guardar la frase: el celu no tiene lugar. Probá de nuevo más tarde."
             : "No se pudo guardar: el celu no deja leer tus frases guardadas, así que no las pisamos.",
         true);
    return;
  }
  inputfield->SetText("");
  app().device().Vibrate(50);
  Tell("¡Agregada! Ya tenés " + std::to_string(own.size()) + (own.size() == 1 ? " frase." : " frases."), false);
}

void CreateYN::BDelete() {
  inputfield->SetText("");
  app().device().Vibrate(25);
}

void CreateYN::BShowList() {
  app().LoadScene("ShowYN");
  app().device().Vibrate(25);
}

// Tests what Shareable returns and not the list itself, so the notice also covers a list from
// which nothing can be shared.
void CreateYN::BCompartir() {
  const std::vector<std::string> shared = group::Shareable(app().state<YNShared>().Personalizados);
  if (shared.empty()) return Tell("Todavía no tenés frases para compartir: agregá alguna.", true);
  group::ShareList(app(), group::Kind::Statements, {"", shared});
}

// Called by the menu for statements that came in a link; returns the line the menu then shows. New
// ones go at the end, so a refused write is undone by cutting the list to its old length: with 3
// before and 2 added, resize(3) drops just those 2.
std::string AddReceived(pf::App& app, const std::vector<std::string>& statements) {
  auto& own = app.state<YNShared>().Personalizados;
  const size_t had = own.size();
  // Checked against the list as it grows, so a statement that comes twice in one link is added
  // once. Only Repeated keeps a statement out, whatever else CheckItem reports.
  for (const std::string& s : statements)
    if (group::CheckItem(group::Kind::Statements, own, s) != group::Problem::Repeated) own.push_back(s);
  const size_t added = own.size() - had;
  if (!added) return "Ya tenías todas estas frases.";
  auto& store = app.settings();
  const std::string before = store.GetString(kCustomKey);
  if (!store.SetString(kCustomKey, JoinCustom(own))) {  // as in BAdd: nothing changed, nothing written over
    own.resize(had);
    store.SetString(kCustomKey, before);
    return store.Readable(kCustomKey)
               ? "No se pudieron guardar: el celu no tiene lugar. Probá de nuevo más tarde."
               : "No se pudo guardar: el celu no deja leer tus frases guardadas, así que no las pisamos.";
  }
  return "¡Listo! Sumaste " + std::to_string(added) + (added == 1 ? " frase" : " frases") + " a Mis frases.";
}

bool CreateYN::Receive(std::string_view m, const pf::Arg& arg) {
  if (pf::Is(m, "BAdd")) return BAdd(), true;
  if (pf::Is(m, "BCompartir")) return BCompartir(), true;
  if (pf::Is(m, "BDelete")) return BDelete(), true;
  if (pf::Is(m, "BShowList")) return BShowList(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  if (pf::Is(m, "OnTyped")) {
    if (auto* s = std::get_if<std::string>(&arg)) OnTyped(*s);
    return true;
  }
  return false;
}

// ---- List -------------------------------------------------------------------

void ScrollScript::Start() {
  // Each row remembers its index in the list, so rows and list agree only until the list changes;
  // DeleteItem therefore reloads the scene.
  auto& own = app().state<YNShared>().Personalizados;
  for (size_t i = 0; i < own.size(); ++i) GenerateItem(static_cast<int>(i), own[i]);
  scrollView->SetScrollPosition(1);
  scrollContent->SetLayout(pf::Layout::Vertical, 35);
  emptyText->SetActive(own.empty());
}

// Copies the hidden row made by BuildList, which is why the copy has to be activated. The index
// counts from 0 for deleting, the text from 1: item 0 holding "x" reads "1: x".
void ScrollScript::GenerateItem(int itemNumber, const std::string& statement) {
  Object& row = gameObject().scene().Clone(*rowTemplate, scrollContent);
  row.Get<DeleteButton>()->indexYN = itemNumber;
  row.FindDeep("YNText")->SetText(std::to_string(itemNumber + 1) + ": " + statement);
  row.SetActive(true);
}

bool ScrollScript::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  return false;
}

void DeleteButton::DeleteItem() {
  auto& own = app().state<YNShared>().Personalizados;
  if (indexYN < 0 || indexYN >= static_cast<int>(own.size())) return;
  std::string removed = own[indexYN];
  own.erase(own.begin() + indexYN);
  Personalizados = JoinCustom(own);
  auto& store = app().settings();
  if (!store.SetString(kCustomKey, Personalizados)) {
    // Goes back to the same index, so the rows still on screen keep pointing at their own
    // statements.
    own.insert(own.begin() + indexYN, removed);
    store.SetString(kCustomKey, JoinCustom(own));
    // A row holds no pointer to the notice, so it is found by the name BuildList gives it.
    if (Object* notice = gameObject().scene().Find("Aviso")) {
      notice->SetText("No se pudo borrar: el celu no deja guardar cambios ahora.");
      notice->SetActive(true);
    }
    return;
  }
  // Opens the same scene again to make the rows anew: after index 1 of three is deleted, the old
  // index 2 has become 1, and its row must carry that number.
  app().LoadScene("ShowYN");
}

bool DeleteButton::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "DeleteItem")) return DeleteItem(), true;
  return false;
}

// ---- Scenes -----------------------------------------------------------------

namespace {

Object& Screen(pf::Scene& s, const char* name) {
  s.background = "#3b0d3f";
  return Panel(s, name, nullptr, {0, 0, 360, 720}, "screen yonunca");
}

void BuildIntro(pf::Scene& s) {
  Object& root = Screen(s, "YNSelectOption");
  auto& select = root.Add<YNSelectOption>();
  select.level = &Label(s, "Nivel", &root, {232, 6, 116, 30}, "", 46, "notice level-chip");
  Label(s, "Titulo", &root, {10, 30, 340, 64}, "Yo nunca", 120, "title");
  select.subtitle =
      &Label(s, "Bajada", &root, {20, 96, 320, 56}, "Elegí las categorías. El que lo hizo, toma.", 48, "subtitle");
  Object& notice = Label(s, "Aviso", &root, {20, 96, 320, 56},
                         "Sexuales no va en Tranqui. Cambiá a Picante en el menú.", 46, "notice announce");
  notice.SetActive(false);
  select.notice = &notice;
  struct Cat {
    const char* name;
    const char* caption;
    const char* icon;
    const char* op;
  };
  const Cat cats[] = {{"Barderos", "Barderos", "emoji:😈", "BarderosSelected"},
                      {"Sexuales", "Sexuales", "emoji:🔥", "SexualesSelected"},
                      {"Alcoholicos", "Alcohólicos", "emoji:🍺", "AlcoholicosSelected"},
                      {"Tranquilos", "Tranquilos", "emoji:😇", "TranquilosSelected"}};
  float top = 166;
  for (const Cat& c : cats) {
    Object& b = Button(s, c.name, &root, {28, top, 304, 70}, c.caption, &root, c.op, "btn toggle");
    b.SetFontSize(66);
    Object& icon = Sprite(s, "Icono", &b, {12, 11, 48, 48}, c.icon, "icon");
    Object& tick = Sprite(s, (std::string("Tick") + c.name).c_str(), &b, {248, 15, 40, 40}, "emoji:✅", "tick");
    // The order of cats becomes the tick index that Toggle and the flags in Start use, so
    // reordering the buttons means changing those too.
    select.ticks.push_back(&tick);
    // c refers to the array's own entry, so comparing addresses picks out the second one. Start
    // alters this button under Tranqui.
    if (&c == &cats[1]) {  // Sexuales
      select.sexuales = &b;
      select.sexualesIcon = &icon;
    }
    // Rows are 70 high with a gap of 12; the fourth ends at 482, above the start button at 500.
    top += 82;
  }
  Button(s, "ComenzarSelected", &root, {28, 500, 304, 70}, "¡A jugar!", &root, "ComenzarSelected", "btn primary big");
  Button(s, "CreateYN", &root, {28, 582, 146, 56}, "Mis frases", &root, "CreateYN", "btn ghost");
  Button(s, "BackButton", &root, {186, 582, 146, 56}, "Volver", &root, "BackButton", "btn ghost");
}

void BuildGame(pf::Scene& s) {
  Object& root = Screen(s, "YNController");
  auto& game = root.Add<YNController>();
  root.Add<ads::Interstitial>();
  Object& camera = s.Create("MainCamera", &root);
  camera.Add<ads::Banner>();
  game.MainCamera = &camera;

  Object& card = Panel(s, "Carta", &root, {20, 90, 320, 400}, "card statement-card");
  Label(s, "Encabezado", &card, {16, 24, 288, 70}, "Yo nunca…", 108, "lead");
  game.text = &Label(s, "text", &card, {16, 104, 288, 270}, "", 84, "statement announce");
  Button(s, "NextButton", &root, {28, 510, 304, 72}, "Siguiente", &root, "NextButton", "btn primary big");
  Button(s, "CreateYN", &root, {28, 592, 146, 56}, "Mis frases", &root, "CreateYN", "btn ghost");
  Button(s, "BackButton", &root, {186, 592, 146, 56}, "Volver", &root, "BackButton", "btn ghost");
}

void BuildEditor(pf::Scene& s) {
  Object& root = Screen(s, "CreateYN");
  auto& editor = root.Add<CreateYN>();
  Label(s, "Titulo", &root, {10, 30, 340, 64}, "Mis frases", 108, "title");
  Label(s, "Bajada", &root, {20, 96, 320, 60}, "Escribí tus propios Yo nunca. Se guardan en este celu.", 46,
        "subtitle");
  Label(s, "Prefijo", &root, {28, 170, 304, 34}, "Yo nunca…", 60, "lead small");
  Object& input =
      group::Field(s, root, "inputfield", {28, 208, 304, 60}, 120, "Ej: Me dormí en un velorio", "Tu frase");
  input.SetOnChange(&root, "OnTyped");
  input.SetOnClick(&root, "BAdd");  // Enter adds
  editor.inputfield = &input;
  Object& notice = Label(s, "Aviso", &root, {28, 274, 304, 58}, "", 46, "notice");
  notice.SetActive(false);
  editor.notice = &notice;
  Button(s, "BAdd", &root, {28, 340, 304, 64}, "Agregar", &root, "BAdd", "btn primary big");
  Button(s, "BDelete", &root, {28, 416, 146, 56}, "Borrar texto", &root, "BDelete", "btn ghost");
  Button(s, "BShowList", &root, {186, 416, 146, 56}, "Ver lista", &root, "BShowList", "btn ghost");
  Button(s, "BCompartir", &root, {28, 484, 304, 56}, "Compartir", &root, "BCompartir", "btn ghost");
  Button(s, "BackButton", &root, {90, 590, 180, 56}, "Volver", &root, "BackButton", "btn ghost");
}

void BuildList(pf::Scene& s) {
  Object& root = Screen(s, "ScrollScript");
  auto& list = root.Add<ScrollScript>();
  Label(s, "Titulo", &root, {10, 24, 340, 56}, "Mis frases", 96, "title");
  Object& view = s.Create("scrollView", &root);
  Place(view, {16, 88, 328, 436});
  view.SetKind(pf::Kind::Scroll);
  view.SetStyle("scroll");
  view.SetLabel("Tus frases");
  Object& content = s.Create("scrollContent", &view);
  Place(content, {0, 0, 328, 436});
  list.scrollView = &view;
  list.scrollContent = &content;

  // The template hangs from the view and not from the content, so the content receives only real
  // rows. Its button sends to the row, where DeleteButton keeps the index, and not to the screen's
  // root.
  Object& row = Panel(s, "Fila", &view, {0, 0, 328, 64}, "row");
  row.SetActive(false);
  row.Add<DeleteButton>();
  Label(s, "YNText", &row, {12, 8, 232, 48}, "", 46, "row-text");
  Button(s, "DeleteItem", &row, {244, 4, 74, 56}, "Borrar", &row, "DeleteItem", "btn danger small");
  list.rowTemplate = &row;

  list.emptyText = &Label(s, "Vacia", &root, {30, 250, 300, 80}, "Todavía no agregaste frases.", 54, "subtitle");
  Object& notice = Label(s, "Aviso", &root, {20, 530, 320, 52}, "", 46, "notice problem");
  notice.SetActive(false);
  Button(s, "BackButton", &root, {90, 590, 180, 56}, "Volver", &root, "BackButton", "btn ghost");
}

}  // namespace

// LoadScene finds the screens by these names: the menu asks for "Yo nunca intro", the start button
// there for "Yo nunca". A renamed scene needs its callers changed as well.
void Register(pf::SceneTable& table) {
  table.Add("Yo nunca intro", BuildIntro);
  table.Add("Yo nunca", BuildGame);
  table.Add("CreateYN", BuildEditor);
  table.Add("ShowYN", BuildList);
}

}  // namespace yonunca
