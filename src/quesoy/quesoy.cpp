#include "quesoy/quesoy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "group/decks.h"
#include "group/level.h"
#include "platform/render.h"

using pf::Color32;
using pf::Object;
using pf::key::Escape;

namespace quesoy {

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// The categories in their fixed order: flag, word list and title.
struct Category {
  // Pointers to members let Start, initiateLists and BackButton loop over the categories instead
  // of naming each one.
  bool QSShared::*flag;
  std::vector<std::string> QSController::*list;
  const char* title;
};
constexpr Category kCategories[] = {
    {&QSShared::animales, &QSController::Animales, "Animales"},
    {&QSShared::comidas, &QSController::Comidas, "Comidas"},
    {&QSShared::lugares, &QSController::Lugares, "Lugares"},
    {&QSShared::peliculas, &QSController::Peliculas, "Peliculas"},
    {&QSShared::zarpados, &QSController::Zarpados, "Zarpados"},
    {&QSShared::objetos, &QSController::Objetos, "Objetos"},
    {&QSShared::marcas, &QSController::Marcas, "Marcas"},
    {&QSShared::personajes, &QSController::Personajes, "Personas o Personajes"},
};

// Advance of a character in the word's bold type, in em, rounded up so that
// a line measured this way is never narrower than the drawn one.
float Em(char32_t c) {
  switch (c) {
    case ' ': return 0.36f;
    case 'i': case 'l': case 'j': case 'I': case 'J': case '\'': case '!': case '.': case ',': case ':':
    case U'í': case U'¡': return 0.47f;
    case 'f': case 't': case 'r': case '-': return 0.5f;
    case 'm': case 'M': return 1.05f;
    case 'w': return 0.93f;
    case 'W': return 1.11f;
    default: break;
  }
  if ((c >= 'A' && c <= 'Z') || c == U'Á' || c == U'Ñ' || c == '&') return 0.86f;
  // Lowercase letters, digits and whatever is not listed above share this width, so "Rey" measures
  // 0.86 + 0.73 + 0.73 = 2.32 em.
  return 0.73f;
}

// The code points of UTF-8 text; a stray byte counts as one wide character.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow; -1 marks a continuation byte or an
    // invalid lead.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is handled like a stray byte: W is the widest
    // letter in Em, so the measure errs on the wide side, and decoding resumes at the next byte.
    if (extra < 0 || i + extra >= s.size()) {
      out += U'W';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For ñ (C3 B1), C3 leaves 3, and 3 × 64 + 0x31 =
    // 241, which is U+00F1.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += c;
    i += extra + 1;
  }
  return out;
}

}  // namespace

// ---- Helpers ----------------------------------------------------------------

float TiltReading(float g) {
  // The tilt thresholds below are in these units, so 100 is 1 g along an axis. As for halves,
  // 0.125 g scales to 12.5 and reads 12, while 0.375 g scales to 37.5 and reads 38.
  const float scaled = g * 100.0f;  // single precision, as the sensor gives it
  return std::nearbyint(scaled);    // default rounding mode: to nearest, halves to even
}

std::string FormatF0(float value) {
  // std::lround has no defined result for NaN or infinity, so they are caught first. Halves round
  // away from zero here, unlike in TiltReading: 2.5 shows "3".
  if (!std::isfinite(value)) return "0";
  return std::to_string(std::lround(value));  // a whole number: -0.3 shows "0"
}

float WordFontSize(const std::string& word, float width, float height) {
  constexpr float kLineHeight = 1.15f, kSpace = 0.36f, kLargest = 240, kSmallest = 8;
  const std::u32string text = Decode(word);
  bool glyphs = false;
  for (char32_t c : text) glyphs |= c != ' ';
  if (!glyphs || width <= 0 || height <= 0) return kLargest * 3;

  // The words between spaces, by width in em, laid out in lines of the
  // width at `size`. Leading and doubled spaces take room (the label keeps
  // them); trailing ones hang past the line end.
  auto fits = [&](float size) {
    const float room = width / size;  // line width in em
    int lines = 1;
    float line = -1, w = 0;
    bool inWord = false;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != ' ') {
        w += Em(text[i]);
        inWord = true;
        continue;
      }
      if (!inWord) {
        w += kSpace;
        continue;
      }
      if (w > room) return false;
      if (line < 0) line = w;
      else if (line + kSpace + w <= room) line += kSpace + w;
      else line = w, ++lines;
      w = 0;
      inWord = false;
    }
    return lines * kLineHeight * size <= height;
  };
  float lo = kSmallest, hi = kLargest;
  if (fits(hi)) return hi * 3;
  for (int i = 0; i < 24; ++i) {
    float mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return std::floor(lo) * 3;
}

// ---- Category screen --------------------------------------------------------

namespace {

// Why the front camera cannot record a round, for the players; nullptr if it may.
const char* CameraWhy(pf::Input::Camera c) {
  using C = pf::Input::Camera;
  if (c == C::Refused) return "No diste permiso para la cámara: habilitala en el navegador.";
  if (c == C::Missing) return "Este celu no tiene cámara de adelante o está ocupada.";
  if (c == C::Unsupported) return "Este navegador no sabe grabar video.";
  return nullptr;
}

}  // namespace

void QSIntro::Start() {
  // What the last screen left: a camera it could not get stays known; an
  // open or recording one the page has let go of with that screen.
  using C = pf::Input::Camera;
  auto& camera = app().input().camera;
  if (camera != C::Refused && camera != C::Missing && camera != C::Unsupported) camera = C::Off;
  ShowSwitch();
  Note(kRecordNote);
  const bool tranqui = group::Tranqui(app());
  if (level) level->SetText(group::LevelCaption(tranqui));
  if (zarpados) zarpados->SetActive(!tranqui);
  if (zarpadosOff) zarpadosOff->SetActive(tranqui);
}

void QSIntro::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
  WatchCamera();
}

void QSIntro::ComenzarButton() {
  canvasIntro->SetActive(false);
  canvas->SetActive(true);
}

void QSIntro::GrabarRonda() {
  using C = pf::Input::Camera;
  auto& camera = app().input().camera;
  if (app().settings().GetInt(kRecordKey) == 1 || camera == C::Unsupported) {  // off, or it cannot be on here
    if (checking_) app().device().HostRequest("record-drop");  // its answer no longer matters
    checking_ = false;
    if (camera != C::Unsupported) camera = C::Off;
    SwitchOff(CameraWhy(camera));
    return;
  }
  app().settings().SetInt(kRecordKey, 1);  // kept in memory if the store refuses
  app().device().HostRequest("camera-check");  // in the tap: the browser may ask the players
  camera = C::Opening;
  checking_ = true;
  seen_ = static_cast<int>(camera);
  ShowSwitch();
  Note("Esperando el permiso de la cámara…");
}

void QSIntro::SwitchOff(const char* why) {
  app().settings().SetInt(kRecordKey, 0);
  seen_ = static_cast<int>(app().input().camera);
  ShowSwitch();
  Note(why ? why : kRecordNote, why != nullptr);
}

void QSIntro::WatchCamera() {
  using C = pf::Input::Camera;
  auto& camera = app().input().camera;
  if (static_cast<int>(camera) == seen_ || (checking_ && camera == C::Opening)) return;
  seen_ = static_cast<int>(camera);
  const char* why = CameraWhy(camera);
  if (checking_ && !why) {  // it opened, and the page has let it go until the round
    checking_ = false;
    camera = C::Off;
    seen_ = static_cast<int>(camera);
    Note(kRecordNote);
    return;
  }
  checking_ = false;
  // The answer to the switch, or what the page knew already (a browser that
  // cannot record, a camera refused before): either turns it off.
  if (why && app().settings().GetInt(kRecordKey) == 1) SwitchOff(why);
}

void QSIntro::ShowSwitch() {
  if (recordTick) recordTick->SetActive(app().settings().GetInt(kRecordKey) == 1);
}

void QSIntro::Note(const char* text, bool why) {
  if (!recordNote) return;
  recordNote->SetText(text);
  const char* style = why ? "subtitle qs-why announce" : "subtitle";  // said as it shows
  if (recordNote->style() != style) recordNote->SetStyle(style);
}

void QSIntro::Choose(bool QSShared::*flag) {
  if (flag == &QSShared::zarpados && group::Tranqui(app())) return;  // not for a mixed group
  app().state<QSShared>().*flag = true;
  app().LoadScene("Que soy");
}

bool QSIntro::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  if (pf::Is(m, "ComenzarButton")) return ComenzarButton(), true;
  if (pf::Is(m, "GrabarRonda")) return GrabarRonda(), true;
  if (pf::Is(m, "AnimalesSelected")) return AnimalesSelected(), true;
  if (pf::Is(m, "ComidasSelected")) return ComidasSelected(), true;
  if (pf::Is(m, "LugaresSelected")) return LugaresSelected(), true;
  if (pf::Is(m, "PeliculasSelected")) return PeliculasSelected(), true;
  if (pf::Is(m, "ZarpadosSelected")) return ZarpadosSelected(), true;
  if (pf::Is(m, "ObjetosSelected")) return ObjetosSelected(), true;
  if (pf::Is(m, "MarcasSelected")) return MarcasSelected(), true;
  if (pf::Is(m, "PersonajesSelected")) return PersonajesSelected(), true;
  if (pf::Is(m, "MisPalabras")) return MisPalabras(), true;
  return false;
}

// ---- Word deck --------------------------------------------------------------

void QSController::Start() {
  app().device().KeepAwake();
  initiateLists();
  const QSShared& s = shared();
  const auto& decks = group::LoadLists(app(), group::Kind::Deck).lists;
  if (s.deck >= 0 && s.deck < static_cast<int>(decks.size())) {  // the group's own words, Tranqui or not
    introductionPanelTitle->SetText(decks[s.deck].name);
    introductionPanelTitle->SetStyle(introductionPanelTitle->style() + " fit");  // a name of up to 24 letters
    GeneralList = decks[s.deck].items;
  }
  const bool tranqui = group::Tranqui(app());
  for (int i = 0; i < 8; ++i) {
    const Category& c = kCategories[i];
    if (!(s.*c.flag)) continue;
    introductionPanelTitle->SetText(c.title);
    const auto& list = this->*c.list;
    if (!tranqui) {
      GeneralList.insert(GeneralList.end(), list.begin(), list.end());
      continue;
    }
    const std::span<const bool> marks = CategoryTranqui(i);  // a word without a mark stays out
    for (size_t k = 0; k < list.size() && k < marks.size(); ++k)
      if (marks[k]) GeneralList.push_back(list[k]);
  }
  NextWord();
}

void QSController::initiateLists() {
  for (int i = 0; i < 8; ++i) {
    const auto& words = CategoryWords(i);
    auto& list = this->*kCategories[i].list;
    // Words are appended, so a second call would put each word in its list twice.
    list.insert(list.end(), words.begin(), words.end());
  }
}

// Deals a random word not yet seen in this cycle and sizes it to its label. What is tracked is the
// index, not the text, so a word listed twice can come up twice per cycle.
void QSController::NextWord() {
  if (GeneralList.empty()) return;
  // This must come before the draw: with all indices seen, the loop below would never end.
  if (AppearedNumbers.size() >= GeneralList.size()) AppearedNumbers.clear();  // a new cycle
  // seen_ is rebuilt from AppearedNumbers when the deck's size has changed or a cycle begins;
  // otherwise AlreadySeen keeps the two in step.
  if (seen_.size() != GeneralList.size() || AppearedNumbers.empty()) {
    seen_.assign(GeneralList.size(), false);
    for (int i : AppearedNumbers)
      if (i >= 0 && i < static_cast<int>(seen_.size())) seen_[i] = true;
  }
  do random = app().random().Range(0, static_cast<int>(GeneralList.size()));
  while (AlreadySeen());
  const std::string& word = GeneralList[random];
  InGameText->SetText(word);
  InGameText->SetFontSize(WordFontSize(word, InGameText->width(), InGameText->height()));
}

// Not a plain query: an unseen index is marked and recorded as dealt here, so each draw should be
// tested once. An index outside the deck counts as seen, which makes NextWord draw again.
bool QSController::AlreadySeen() {
  if (random < 0 || random >= static_cast<int>(seen_.size())) return true;
  if (seen_[random]) return true;
  seen_[random] = true;
  AppearedNumbers.push_back(random);
  return false;
}

void QSController::DisminuirTragos() {
  // Each correct answer takes one glass, so the tenth ends the round before the time is up.
  if (--cantidadDeTragos != 0) return;
  // Without this flag GyroscopeController would stay in Round, since it sets endGame itself just
  // when the time runs out.
  gameObject().Get<GyroscopeController>()->endGame = true;
  EndGame();
}

void QSController::EndGame() {
  app().PlaySound("horn");
  EndGameText->SetText(pf::NumberText("De 10 tragos iniciales tomás ", cantidadDeTragos));
  roundSeconds = PlayTime();
  app().device().HostRequest("round-end");  // the page may hand the phone back upright
  if (auto* recorder = gameObject().Get<ReplayRecorder>()) recorder->RoundEnded(shownWords, roundSeconds);
  if (summary) {
    summary->recorded = app().input().camera == pf::Input::Camera::Saving;
    summary->Show(shownWords);
  }
  if (auto* turns = gameObject().Get<QSTurns>()) turns->RoundEnded(shownWords, cantidadDeTragos);
  NextWord();
  ++shared().amountPlayed;
}

void QSController::NextTurn() {
  auto* turns = gameObject().Get<QSTurns>();
  if (turns && turns->RoundOfTurnsOver()) {
    if (turns->tableShown()) return;
    // Done with the end, as at every next turn: the video is thrown away.
    if (auto* recorder = gameObject().Get<ReplayRecorder>()) recorder->NextTurn();
    turns->ShowTable();
    return;
  }
  if (turns) turns->Advance();
  NewTurn();
}

void QSController::NewTurn() {
  auto* tilt = gameObject().Get<GyroscopeController>();
  tilt->inGame = false;
  tilt->endGame = false;
  acertadas = pasadas = 0;
  cantidadDeTragos = 10;
  shownWords.clear();
  if (summary) summary->Reset();
  if (auto* recorder = gameObject().Get<ReplayRecorder>()) recorder->NextTurn();
  if (auto* turns = gameObject().Get<QSTurns>(); turns && turns->tab) turns->tab->Hide();
  if (shared().amountPlayed >= 3) {
    shared().amountPlayed = 0;
    gameObject().SendMessage("AskInterstitial");
  }
}

void QSController::BackButton() {
  app().LoadScene("Que soy intro");
  GeneralList.clear();
  AppearedNumbers.clear();
  seen_.clear();
  QSShared& s = shared();
  for (const Category& c : kCategories) s.*c.flag = false;
  s.deck = -1;
}

void QSController::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

// Meaningful during play, when the timer runs down from 60: at 42.5 it gives 17.5. A round ended
// by the clock comes out slightly above 60, as the timer has just gone below zero.
float QSController::PlayTime() const { return 60.0f - gameObject().Get<GyroscopeController>()->timer; }

void QSController::PlayStarted() {
  shownWords.clear();
  WordShown();
}

void QSController::Answered(Answer a) {
  // The first answer to a word stands; a later one is ignored until WordShown adds a new entry.
  if (shownWords.empty() || shownWords.back().answer != Answer::None) return;
  shownWords.back().answer = a;
  shownWords.back().answeredAt = PlayTime();
}

void QSController::WordShown() {
  // The text is read back from the label, so NextWord has to run before this.
  ShownWord w{InGameText->text(), Answer::None, PlayTime()};
  if (!shownWords.empty() && shownWords.back().answer == Answer::None) shownWords.back() = std::move(w);
  else shownWords.push_back(std::move(w));
}

bool QSController::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "NextTurn")) return NextTurn(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  return false;
}

// ---- Tilt and timers --------------------------------------------------------

namespace {

// Which long edge points down on a tilt reading of x: 1 right, -1 left, 0 neither.
int SideDown(float x) {
  if (90.0f < x && x < 110.0f) return 1;
  if (-110.0f < x && x < -90.0f) return -1;
  return 0;
}

}  // namespace

QSController& GyroscopeController::deck() const { return *gameObject().Get<QSController>(); }

void GyroscopeController::Update() {
  const pf::Vec3 a = app().input().acceleration();
  CoordX = TiltReading(a.x);
  CoordY = TiltReading(a.y);
  CoordZ = TiltReading(a.z);
  // inGame is tested first, so while it is false the introduction shows whatever endGame holds.
  if (!inGame) Introduction();
  else if (endGame) End();
  else Round();
}

void GyroscopeController::Introduction() {
  Fondo->SetColor(kWhite);
  heard_ = -1;
  IntroductionPanel->SetActive(true);
  InGamePanel->SetActive(false);
  EndGamePanel->SetActive(false);
  // Held sideways: the word panel turns so that it reads upright for the
  // group whichever long edge points down.
  if (const int side = SideDown(CoordX)) {
    Face(side);
    inGame = true;
  }
}

void GyroscopeController::Face(int side) {
  InGamePanel->SetPosition(IngameText->position());
  InGamePanel->SetRotation({0, 0, side < 0 ? 180.0f : 0.0f});
  facing_ = side;
}

void GyroscopeController::End() {
  Fondo->SetColor(kWhite);
  IntroductionPanel->SetActive(false);
  InGamePanel->SetActive(false);
  EndGamePanel->SetActive(true);
  // Repeated each frame, which leaves the next round ready to begin with a fresh countdown from 3.
  timer = 3;
  PreparateText->SetActive(false);
  IngameText->SetActive(true);
  activateGyroscope = false;
}

void GyroscopeController::Round() {
  IntroductionPanel->SetActive(false);
  InGamePanel->SetActive(true);
  EndGamePanel->SetActive(false);
  // Until play begins the word follows the edge down (the phone turned
  // over, or the screen turned by the browser once on the forehead).
  if (const int side = SideDown(CoordX); !activateGyroscope && side && side != facing_) Face(side);
  auto* recorder = gameObject().Get<ReplayRecorder>();
  if (!activateGyroscope && recorder && recorder->HoldCountdown()) {  // waiting for the camera
    PreparateText->SetActive(true);
    IngameText->SetActive(false);
    return;
  }
  timer -= app().deltaTime();
  if (!activateGyroscope) {  // countdown
    Timer321->SetText(FormatF0(timer));
    Beep("countdown", 3);
    PreparateText->SetActive(true);
    IngameText->SetActive(false);
    if (!(timer < 1)) return;
    PreparateText->SetActive(false);
    IngameText->SetActive(true);
    timer = 60;
    activateGyroscope = true;
    deck().PlayStarted();
    if (recorder) recorder->PlayStarted();
    app().PlaySound("go");
    heard_ = -1;
  }
  GeneralTimer->SetText(FormatF0(timer));
  Beep("clock", 10);
  if (timer < 0) {
    endGame = true;
    activateGyroscope = false;
    deck().EndGame();
    return;
  }
  Answers();
}

// Asks for `sound` with the whole seconds shown on the timer, once for each
// of the last `from` of them.
void GyroscopeController::Beep(const char* sound, int from) {
  // Rounds just as FormatF0 does, so the sound falls on the frame where the number changes. With
  // `from` at 10, the clock first ticks when the timer reaches about 10.4, then again just below
  // 9.5; zero is silent.
  const long shown = std::isfinite(timer) ? std::lround(timer) : 0;
  if (shown == heard_ || shown < 1 || shown > from) return;
  heard_ = static_cast<int>(shown);
  app().PlaySound(sound, heard_);
}

// Works as a latch: one tilt gives one answer, and returnPhone blocks others until the phone is
// upright again. At CoordZ -75 the word is guessed, at -40 nothing happens, and at -29 the next
// word comes, so wobbling around -70 can't count twice.
void GyroscopeController::Answers() {
  if (!(-50.0f < CoordY && CoordY < 50.0f)) return;  // rolled: nothing counts
  QSController& words = deck();
  if (!returnPhone) {
    const bool guessed = CoordZ < -70.0f, passed = CoordZ > 60.0f;
    if (guessed) {  // screen to the ceiling
      app().device().Vibrate(pf::Device::kDefaultVibration);
      words.Answered(Answer::Guessed);  // before the tenth closes the round
      app().PlaySound("chime");
      ++words.acertadas;
      // On the tenth answer this runs EndGame at once, and the lines after it still execute; End
      // turns the background white on the next frame.
      words.DisminuirTragos();
      Fondo->SetColor(kGreen);
      returnPhone = true;
    }
    if (passed) {  // screen to the floor
      app().device().Vibrate(pf::Device::kDefaultVibration);
      words.Answered(Answer::Passed);
      app().PlaySound("buzz");
      ++words.pasadas;
      Fondo->SetColor(kRed);
      returnPhone = true;
    }
    if (!guessed && !passed) return;
  }
  if (-30.0f < CoordZ && CoordZ < 35.0f) {  // back upright
    returnPhone = false;
    // NextWord fills the label that WordShown then reads, so the order matters.
    words.NextWord();
    words.WordShown();
    Fondo->SetColor(kWhite);
  }
}

// ---- End of the round: the words and the replay -----------------------------

namespace {

// Of the words a round showed, those guessed.
int GuessedCount(const std::vector<ShownWord>& words) {
  return static_cast<int>(std::count_if(words.begin(), words.end(),
                                        [](const ShownWord& w) { return w.answer == Answer::Guessed; }));
}

// `said`, then how many of the words were guessed: "Adivinaste 3 de 7".
std::string GuessedLine(std::string said, int guessed, const std::vector<ShownWord>& words) {
  pf::AppendInteger(said, guessed);
  pf::AppendInteger(said += " de ", static_cast<long long>(words.size()));
  return said;
}

}  // namespace

void RoundSummary::Start() {
  // Runs before Orient first resizes content, since the sums use its scene size. In 360 × 720, an
  // object of 320 × 70 at local (0, 235) gets left (360 - 320) / 2 = 20 and top (720 - 70) / 2 -
  // 235 = 90. spotCount must not exceed kSpots.
  for (int i = 0; i < spotCount; ++i) {
    const Object& o = *spots[i].object;  // back from the centred, y-up placement to the rectangle
    upright_[i] = {o.localPosition().x + (content->width() - o.width()) / 2,
                   (content->height() - o.height()) / 2 - o.localPosition().y, o.width(), o.height()};
  }
}

void RoundSummary::Show(const std::vector<ShownWord>& words) {
  title->SetText(GuessedLine("Adivinaste ", GuessedCount(words), words));
  while (pool_.size() < words.size()) pool_.push_back(&gameObject().scene().Clone(*rowTemplate, rows));
  for (size_t i = 0; i < pool_.size(); ++i) {
    Object& row = *pool_[i];
    row.SetActive(i < words.size());
    if (i >= words.size()) continue;
    row.SetText(words[i].word);
    const char* style = words[i].answer == Answer::Guessed ? "qs-row ok"
                        : words[i].answer == Answer::Passed ? "qs-row pass"
                                                            : "qs-row open";
    if (row.style() != style) row.SetStyle(style);
  }
  list->SetScrollPosition(1);  // after Reset: the page scrolls back to the top
  placed_ = false;
}

void RoundSummary::Reset() { list->SetScrollPosition(0); }

void RoundSummary::Update() {
  // Held sideways (the long axis within about 35° of level) or upright;
  // lying flat keeps the last way.
  const pf::Vec3 a = app().input().acceleration();
  const float x = TiltReading(a.x), y = TiltReading(a.y);
  int side = side_;
  if (std::fabs(x) >= 60 && std::fabs(x) > std::fabs(y) + 20) side = x > 0 ? 1 : -1;
  else if (std::fabs(y) >= 60 && std::fabs(y) > std::fabs(x) + 20) side = 0;
  if (side != side_ || !placed_ || TabShown() != tabShown_) Orient(side);  // "Tomé agua" closes the card
}

int RoundSummary::TabShown() const { return tab ? tab->strip->activeSelf() + 2 * tab->card->activeSelf() : 0; }

void RoundSummary::Orient(int side) {
  side_ = side;
  placed_ = true;
  content->SetSize(side ? 720 : 360, side ? 360 : 720);
  content->SetLocalEuler({0, 0, 90.0f * static_cast<float>(side)});  // reads upright for the edge down
  if (tab) pf::ui::Place(tab->gameObject(), {0, 0, content->width(), content->height()});
  tabShown_ = TabShown();
  for (int i = 0; i < spotCount; ++i) {
    pf::ui::Rect r = side ? spots[i].sideways : upright_[i];
    if (spots[i].object == list && !side && !recorded) r.height += replayRoom;
    if (spots[i].object == list && tab) {  // the chip, then the card, at the list's top
      for (Object* o : {tab->strip, tab->card}) {
        if (!o->activeSelf()) continue;
        pf::ui::Place(*o, {r.left + (r.width - o->width()) / 2, r.top, o->width(), o->height()});
        r.top += o->height() + 4;
        r.height -= o->height() + 4;
      }
    }
    pf::ui::Place(*spots[i].object, r);
  }
  pf::ui::Place(*rows, {0, 0, list->width(), list->height()});
  for (Object* row : pool_) row->SetSize(list->width(), rowTemplate->height());
}

// ---- Whose turn, with the players' list -------------------------------------

void QSTurns::Start() {
  players_ = group::Playing(app());
  if (players_.empty()) return;
  guessed_.assign(players_.size(), -1);
  // The turn opens the introduction, in the caption's place; the category
  // follows under it.
  categoryCaption->SetActive(false);
  pf::ui::Place(*categoryTitle, {20, 70, 320, 48});
  categoryTitle->SetStyle(categoryTitle->style() + " fit");
  turnLabel->SetActive(true);
  tally->SetActive(false);
  endLine->SetActive(true);
  ShowTurn();
}

void QSTurns::ShowTurn() {
  const group::Player& p = players_[turn_];
  turnLabel->SetText("Le toca a " + p.name);
  turnLabel->SetStyle(group::ColorStyle(p.color, "qs-turn fit announce "));
}

void QSTurns::RoundEnded(const std::vector<ShownWord>& words, int sips) {
  if (players_.empty()) return;
  const int guessed = GuessedCount(words);
  guessed_[turn_] = guessed;
  const group::Player& p = players_[turn_];
  endLine->SetText(GuessedLine(p.name + " adivinó ", guessed, words));
  endLine->SetStyle(group::ColorStyle(p.color, "qs-tally qs-named fit announce "));
  if (tab) tab->Show(group::Game::QueSoy, {{p.name, sips}});  // "De 10 tragos iniciales tomás N"
}

bool QSTurns::RoundOfTurnsOver() const {
  return !players_.empty() && turn_ + 1 == static_cast<int>(players_.size()) && guessed_[turn_] >= 0;
}

void QSTurns::Advance() {
  if (players_.empty()) return;
  turn_ = (turn_ + 1) % static_cast<int>(players_.size());
  ShowTurn();
}

void QSTurns::ShowTable() {
  if (players_.empty()) return;
  standings_.clear();
  // Best first, ties in seat order: each seat goes in after those that guessed as many or more.
  for (int seat = 0; seat < static_cast<int>(players_.size()); ++seat) {
    const Standing s{seat, std::max(0, guessed_[seat]), 0};
    auto at = standings_.begin();
    while (at != standings_.end() && at->guessed >= s.guessed) ++at;
    standings_.insert(at, s);
  }
  for (size_t i = 0; i < standings_.size(); ++i)
    standings_[i].place = i && standings_[i].guessed == standings_[i - 1].guessed ? standings_[i - 1].place
                                                                                   : static_cast<int>(i) + 1;
  while (rows_.size() < standings_.size()) rows_.push_back(&gameObject().scene().Clone(*rowTemplate, tableRows));
  for (size_t i = 0; i < rows_.size(); ++i) {
    Object& row = *rows_[i];
    row.SetActive(i < standings_.size());
    if (i >= standings_.size()) continue;
    const Standing& s = standings_[i];
    const group::Player& p = players_[s.seat];
    row.SetStyle(s.place == 1 ? "qs-table-row best" : "qs-table-row");
    row.Find("Puesto")->SetText(pf::NumberText("", s.place, "º"));
    row.Find("Nombre")->SetText(p.name);
    row.Find("Nombre")->SetStyle(group::ColorStyle(p.color, "qs-table-name fit "));
    row.Find("Adivinadas")->SetText(std::to_string(s.guessed));
  }
  for (Object* o : endItems) o->SetActive(false);
  if (watchButton) watchButton->SetActive(false);
  if (tab) tab->Hide();
  for (Object* o : tableItems) o->SetActive(true);
  if (tableList) tableList->SetScrollPosition(1);  // opens at its top
  tableShown_ = true;
  app().device().HostRequest("turns-table");  // the page may hold the phone as the screen is turned
}

void QSTurns::OtraVuelta() {
  if (!tableShown_) return;
  tableShown_ = false;
  for (Object* o : tableItems) o->SetActive(false);
  for (Object* o : endItems) o->SetActive(true);
  if (tableList) tableList->SetScrollPosition(0);
  guessed_.assign(players_.size(), -1);
  standings_.clear();
  turn_ = 0;
  ShowTurn();
  gameObject().Get<QSController>()->NewTurn();
}

void QSTurns::Terminar() { gameObject().Get<QSController>()->BackButton(); }

bool QSTurns::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "OtraVuelta")) return OtraVuelta(), true;
  if (pf::Is(m, "Terminar")) return Terminar(), true;
  return false;
}

void ReplayRecorder::Start() {
  wanted = app().settings().GetInt(kRecordKey) == 1;
  auto& camera = app().input().camera;
  // A refusal or a missing camera from an earlier visit is forgotten, so the next countdown asks
  // again.
  if (camera != pf::Input::Camera::Unsupported) camera = pf::Input::Camera::Off;
  waiting->SetActive(false);
}

void ReplayRecorder::Update() {
  using C = pf::Input::Camera;
  const C c = app().input().camera;
  if (static_cast<int>(c) == shown_) return;
  shown_ = static_cast<int>(c);
  const char* why = "";
  if (wanted && c == C::Refused) why = "Sin repetición: no le diste permiso a la cámara. La ronda se juega igual.";
  if (wanted && c == C::Missing) why = "Sin repetición: este celu no tiene cámara de adelante o está ocupada.";
  if (wanted && c == C::Unsupported) why = "Sin repetición: este navegador no sabe grabar video.";
  notice->SetText(why);
  notice->SetActive(*why != 0);
  if (phoneIcon) phoneIcon->SetActive(*why == 0);
  watchButton->SetActive(c == C::Replay);
  if (mark) mark->SetActive(c == C::Recording);
}

bool ReplayRecorder::HoldCountdown() {
  auto& camera = app().input().camera;
  if (wanted && camera == pf::Input::Camera::Off) {
    app().device().HostRequest("camera-open");
    // Set right after the request, so the following countdown frames wait instead of asking again.
    // The wait ends as soon as the state is anything but Opening, be it Ready or Refused.
    camera = pf::Input::Camera::Opening;
  }
  const bool hold = camera == pf::Input::Camera::Opening;
  waiting->SetActive(hold);
  countdown->SetActive(!hold);
  return hold;
}

void ReplayRecorder::PlayStarted() {
  // The page answers Recording once the recorder runs, or Off if it cannot.
  if (app().input().camera == pf::Input::Camera::Ready) app().device().HostRequest("record-start");
}

void ReplayRecorder::RoundEnded(const std::vector<ShownWord>& words, float seconds) {
  auto& camera = app().input().camera;
  if (camera == pf::Input::Camera::Ready) {  // open, but nothing was recorded: let the camera go
    app().device().HostRequest("record-drop");
    camera = pf::Input::Camera::Off;
  }
  if (camera != pf::Input::Camera::Recording) return;
  // For the captions: the round's length, then each word as shown, answered
  // and how, in whole milliseconds of play.
  std::string timings;
  pf::AppendInteger(timings, std::lround(seconds * 1000));
  timings += '\n';
  for (const ShownWord& w : words) {
    const bool open = w.answer == Answer::None;
    pf::AppendInteger(timings, std::lround(w.shownAt * 1000));
    timings += '\t';
    pf::AppendInteger(timings, open ? -1L : std::lround(w.answeredAt * 1000));
    timings += '\t';
    timings += "?+-"[static_cast<int>(w.answer)];
    timings += '\t';
    timings += w.word;
    timings += '\n';
  }
  app().device().HostRequest("record-stop", timings);
  camera = pf::Input::Camera::Saving;
}

void ReplayRecorder::NextTurn() {
  using C = pf::Input::Camera;
  auto& camera = app().input().camera;
  // Refused and Missing are left alone, so HoldCountdown doesn't ask again each turn. The states
  // listed go back to Off, and the next countdown opens the camera anew.
  if (camera != C::Ready && camera != C::Recording && camera != C::Saving && camera != C::Replay) return;
  app().device().HostRequest("record-drop");  // the video is thrown away
  camera = C::Off;
}

bool ReplayRecorder::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "VerRepeticion")) return VerRepeticion(), true;
  return false;
}

// ---- Sensor notice ----------------------------------------------------------

void SensorHint::Refresh() {
  using M = pf::Input::Motion;
  const M m = app().input().motion;
  // Called each frame, but works just on a change of state. The two texts must therefore be set
  // before the first call; a later edit shows when the state next changes.
  if (static_cast<int>(m) == shown_) return;
  shown_ = static_cast<int>(m);
  const char* text = "Buscando el sensor de movimiento…";
  switch (m) {
    case M::Available: text = "Sensor de movimiento listo: se juega inclinando el celu."; break;
    case M::NeedsPermission:
      text = "Tu navegador pide permiso para leer el movimiento: tocá «Activar sensores».";
      break;
    case M::Missing: text = missingText.c_str(); break;
    case M::Refused: text = refusedText.c_str(); break;
    default: break;  // unknown, or a state this build does not know
  }
  const bool without = m == M::Missing || m == M::Refused;
  status->SetText(text);
  status->SetStyle(without ? "qs-sensor missing" : m == M::Available ? "qs-sensor ok" : "qs-sensor");
  if (permissionButton) permissionButton->SetActive(m == M::NeedsPermission);
  // The permission and fallback buttons are never active together, which lets AddSensorHint give
  // both the same rectangle.
  if (fallbackButton) fallbackButton->SetActive(without);
}

bool SensorHint::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "ActivarSensores")) return ActivarSensores(), true;
  if (pf::Is(m, "EmpezarSinSensor")) return EmpezarSinSensor(), true;
  return false;
}

}  // namespace quesoy
