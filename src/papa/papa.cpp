/*
 * Plays rounds of a hot-potato game, from the first tap to the question of whom it blew up on.
 * BigButton starts the zoom; the driver, PapaAnimatorController, turns finished animations into
 * the next ones through its flags, and PapaController watches the same flags to light the fuse and
 * to end the round. GameEnded then shows a GIF clip, whose last picture sends "FinishedGif" and so
 * brings up the question. Button2 resets it all and counts down to the next zoom. The controller
 * has to see dinamitaFinished before the driver's Update clears it.
 */
#include "papa/papa.h"

#include <algorithm>
#include <iterator>

#include "group/level.h"
#include "platform/texts.h"

namespace papa {

namespace {
constexpr const char* kRetosItems[] = {
#include "content/papa/retos.inc"
};
constexpr auto kRetos = pf::JoinTexts<kRetosItems>();
// Beside the list, which challenges the Tranqui level draws (1) and which it leaves out (0).
constexpr bool kRetosTranqui[] = {
#include "content/papa/retos.tranqui.inc"
};
// Marks and challenges pair up by position, and only the lengths are compared here: moving a
// challenge means moving its mark as well.
static_assert(std::size(kRetosTranqui) == std::size(kRetosItems), "one mark per challenge");

pf::Animator& AnimatorOf(pf::Object* o) {
  pf::Animator* a = o ? o->Get<pf::Animator>() : nullptr;
  if (!a) pf::Fail("La papa: no animator on '" + (o ? o->name() : std::string("?")) + "'");
  return *a;
}
}  // namespace

const std::vector<std::string>& RetosContent() {
  static const std::vector<std::string> list = pf::TextList(kRetos);
  return list;
}

std::span<const bool> RetosTranqui() { return kRetosTranqui; }

// ---- Round controller -------------------------------------------------------

PapaAnimatorController& PapaController::driver() const {
  auto* d = papa->Get<PapaAnimatorController>();
  if (!d) pf::Fail("La papa: no PapaAnimatorController on the figure");
  return *d;
}

void PapaController::Start() {
  MainCamera->SendMessage("askBanner");
  // Another level since the last visit: its own challenges, from the start.
  if (app().state<PapaShared>().tranqui != group::Tranqui(app())) Retos().clear();
  // A pool left from an earlier visit at the same level is kept, so challenges already drawn do
  // not come back until it runs out.
  if (Retos().empty()) initiateRetos();
  levelText->SetText(group::LevelCaption(group::Tranqui(app())));
  FinalGif->SetActive(false);
  FinalImage->SetActive(false);
  papa->SetActive(true);
  driver().endGame = false;
  roundsCount = 0;
  ClearAnswer();
}

void PapaController::Update() {
  PapaAnimatorController& d = driver();
  if (d.dinamitaFinished) {
    buttonText->SetText("¡Hecho!");
    instructionsText->SetFontSize(66);
    // A round lasts 90 to 240 seconds, and the animation's speed follows from it: 200 seconds give
    // a multiplier of 0.5, 100 seconds give 1.
    timePlaying = app().random().Range(90.0f, 240.0f);
    AnimatorOf(papa).SetFloat("RunMultiplier", 100.0f / timePlaying);
    ChangueReto();
    gameStarted = true;
    // The fuse is lit: its crackle, and a tic-tac at a tempo of its own.
    app().PlaySound("fuse");
    burning_ = true;
    beats_ = 0;
    nextBeat_ = app().time();
    beatGap_ = beatTarget_ = app().random().Range(kBeatMin, kBeatMax);
  }
  // endGame stays set until Button2, so gifActivated is what keeps the ending from running again
  // on each frame.
  if (d.endGame && !gifActivated) GameEnded();
  if (waitingTime) Wait3Seconds();
  if (burning_) FuseSound();
  if (blownOn >= 0) ShowRemains();  // the card goes with "Tomé agua" or "Después"
}

void PapaController::FuseSound() {
  const double now = app().time();
  // Queues the beats due within kBeatAhead, each with its delay in milliseconds, so that the
  // rhythm does not hang on when frames fall. The loop ends only because beatGap_ is above zero,
  // so kBeatMin has to be too.
  while (nextBeat_ < now + kBeatAhead) {
    if (nextBeat_ < now) nextBeat_ = now;  // late after a stall: at once, never in a burst
    app().PlaySound(beats_ % 2 ? "tac" : "tic", static_cast<int>((nextBeat_ - now) * 1000 + 0.5));
    // Every eight beats the tempo heads somewhere new, gliding there.
    if (++beats_ % 8 == 0) beatTarget_ = app().random().Range(kBeatMin, kBeatMax);
    // Each beat closes a quarter of the distance to the target: a gap of 1.0 heading for 0.6
    // becomes 0.9, then 0.825.
    beatGap_ += (beatTarget_ - beatGap_) * 0.25f;
    nextBeat_ += beatGap_;
  }
}

// Adds to the pool without clearing it, so callers make sure it is empty first, or challenges
// would be in it twice. The level is noted for Start to compare on the next visit.
void PapaController::initiateRetos() {
  const bool tranqui = group::Tranqui(app());
  app().state<PapaShared>().tranqui = tranqui;
  const auto& all = RetosContent();
  const auto marks = RetosTranqui();
  for (size_t i = 0; i < all.size(); ++i)
    if (!tranqui || (i < marks.size() && marks[i])) Retos().push_back(all[i]);
}

void PapaController::ChangueReto() {
  auto& pool = Retos();
  if (pool.empty()) initiateRetos();  // never empty here; kept so a draw cannot fail
  random = app().random().Range(0, static_cast<int>(pool.size()));
  instructionsText->SetText(pool[random]);
  pool.erase(pool.begin() + random);
  // Each draw takes its challenge out of the pool; refilling as soon as the last one goes leaves
  // something for the next draw.
  if (pool.empty()) initiateRetos();
}

void PapaController::BigButton() {
  // During the countdown of a new round a tap does nothing, not even vibrate; Wait3Seconds starts
  // that round by itself.
  if (regame) return;
  if (gameStarted) {
    ChangueReto();
  } else {
    gameStarted = true;
    levelText->SetActive(false);  // the round's show takes the screen
    AnimatorOf(Background).Play("zoom backgroun");
  }
  app().device().Vibrate(50);
}

void PapaController::GameEnded() {
  papa->SetActive(false);
  Explodebutton->SetActive(false);
  FinalGif->SetActive(true);
  AnimatorOf(papa).speed = 1;
  GIF* gif = FinalGif->Get<GIF>();
  gif->random = app().random().Range(0, static_cast<int>(gif->Gifs.size()));
  gif->ShowFirstPicture();
  // Also covers an ending that came from ExplodeButton: if endGame is raised afterwards, Update
  // does not end the round a second time.
  gifActivated = true;
  app().device().Vibrate(500);
  // The bang lasts as long as the clip it goes with.
  burning_ = false;
  // One second unless the clip has a usable rate and more than one picture. The last picture ends
  // the clip as soon as it appears, so it adds no time: 21 pictures at 10 a second give 20 * 1000
  // / 10 = 2000 ms.
  int ms = 1000;
  if (gif->random >= 0 && gif->random < static_cast<int>(std::min(gif->Gifs.size(), gif->fps.size())) &&
      gif->fps[gif->random] > 0 && gif->Gifs[gif->random].size() > 1)
    ms = static_cast<int>(gif->Gifs[gif->random].size() - 1) * 1000 / gif->fps[gif->random];
  app().PlaySound("boom", ms);
}

void PapaController::ExplodeButton() {
  GameEnded();
  RightHand->SetActive(false);
  LeftHand->SetActive(false);
}

void PapaController::FinishedGif() {
  FinalGif->SetActive(false);
  FinalImage->SetActive(true);
  if (!askedThisRound_) Ask();
}

// ---- Whom it blew up on ---------------------------------------------------------

void PapaController::Ask() {
  // Set even when there is nobody to ask, so a repeated "FinishedGif" cannot open the question
  // again, nor after it has been answered.
  askedThisRound_ = true;
  // Kept as a copy for the whole question, because the buttons answer with a position in this
  // list.
  asked = group::Playing(app());
  if (asked.empty()) return;  // no list: the result as it always was
  const int n = static_cast<int>(std::min(asked.size(), nameButtons.size()));
  for (int i = 0; i < static_cast<int>(nameButtons.size()); ++i) {
    pf::Object& b = *nameButtons[static_cast<size_t>(i)];
    b.SetActive(i < n);
    if (i >= n) continue;
    b.SetText(asked[static_cast<size_t>(i)].name);
    b.SetStyle(group::ColorStyle(asked[static_cast<size_t>(i)].color, "btn papa-nombre "));
  }
  // A row holds two: one with neither shown goes, so that the list ends with the names.
  for (int i = 0; i < static_cast<int>(nameButtons.size()); i += 2)
    if (pf::Object* row = nameButtons[static_cast<size_t>(i)]->parent()) row->SetActive(i < n);
  LayOutResult(*this, Result::Asking, n);
  Restos->SetActive(false);
  Pregunta->SetActive(true);
  asking_ = true;
}

void PapaController::BlewUpOn(int index) {
  if (!asking_) return;
  // Tested before asking_ is cleared, so a bad index leaves the question open. A negative one
  // passes, as that is how "Saltar" arrives.
  if (index >= static_cast<int>(asked.size())) return;  // not a button of this question
  asking_ = false;
  blownOn = index < 0 ? -1 : index;
  Pregunta->SetActive(false);
  Restos->SetActive(true);
  if (blownOn < 0) return;  // "Saltar": the result as it always was
  const group::Player& who = asked[static_cast<size_t>(blownOn)];
  Quien->SetText("Le explotó a " + who.name + ".");
  Quien->SetStyle(group::ColorStyle(who.color, "papa-quien "));
  Quien->SetActive(true);
  LayOutResult(*this, Result::Named);
  if (tab) tab->Show(group::Game::Papa, {{who.name, 1}});
  // Show may have just put up the water card, and then the remains have to go at once rather than
  // on the next Update.
  ShowRemains();
}

// The remains and the water card take turns on screen. Update calls this each frame once a name is
// chosen, so SetActive runs only when something changes.
void PapaController::ShowRemains() {
  const bool shown = !tab || !tab->card->activeSelf();
  if (Restos->activeSelf() != shown) Restos->SetActive(shown);
}

void PapaController::ClearAnswer() {
  // Has to come before blownOn is reset below, since it tells whether a name was chosen.
  if (blownOn >= 0) LayOutResult(*this, Result::Plain);  // only a name moved the remains
  asking_ = askedThisRound_ = false;
  blownOn = -1;
  Pregunta->SetActive(false);
  Quien->SetActive(false);
  Restos->SetActive(true);
  if (tab) tab->Hide();
}

bool NameButton::Receive(std::string_view m, const pf::Arg&) {
  if (!pf::Is(m, "Elegir") || !controller) return false;
  controller->SendMessage("BlewUpOn", index);
  return true;
}

void PapaController::Button2() {
  FinalImage->SetActive(false);
  ClearAnswer();  // a new round asks anew
  papa->SetLocalScale({90, 80, 0});
  PapaAnimatorController& d = driver();
  d.endGame = false;
  d.armsFalled = false;
  papa->SetActive(true);
  buttonText->SetText("ESPERA");
  if (pf::Object* hand = papa->Find("mano-izq")) {
    hand->SetPosition({-1, 2.07f, 5});
    hand->SetRotation({0, 0, -43.084f});
  }
  time = 4.0f;
  regame = true;
  instructionsText->SetFontSize(200);
  instructionsText->SetText("3");  // what the first countdown frame shows, not the last challenge in huge type
  app().PlaySound("countdown", 3);
  // The 3 has just been sounded here, so Wait3Seconds stays quiet until the number changes.
  countdownHeard_ = 3;
  waitingTime = true;
  gifActivated = false;
  // Counts new rounds since Start: every third one asks for a full-screen advert and renews the
  // banner.
  if (++roundsCount == 3) {
    MainCamera->SendMessage("AskInterstitial");
    MainCamera->SendMessage("CloseBanner");
    MainCamera->SendMessage("askBanner");
    roundsCount = 0;
  }
}

void PapaController::Wait3Seconds() {
  // time runs from 4 down to 1 and its whole part is shown, so 3.98 reads 3 and 2.5 reads 2, three
  // seconds in all. The call after it reaches 1 or less starts the zoom and lets BigButton work
  // again.
  if (time > 1.0f) {
    time -= app().deltaTime();
    const int shown = static_cast<int>(time);
    instructionsText->SetText(std::to_string(shown));
    if (shown != countdownHeard_) app().PlaySound("countdown", countdownHeard_ = shown);
  } else {
    AnimatorOf(Background).Play("zoom backgroun");
    regame = false;
    waitingTime = false;
  }
}

void PapaController::BackButton() {
  MainCamera->SendMessage("CloseBanner");
  app().LoadScene("Menu");
}

bool PapaController::Receive(std::string_view m, const pf::Arg& arg) {
  if (pf::Is(m, "BigButton")) return BigButton(), true;
  if (pf::Is(m, "Button2")) return Button2(), true;
  if (pf::Is(m, "ExplodeButton")) return ExplodeButton(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
  if (pf::Is(m, "FinishedGif")) return FinishedGif(), true;
  if (pf::Is(m, "Saltar")) return BlewUpOn(-1), true;
  // Without a number the message is not taken, and falls through to false.
  if (const int* i = std::get_if<int>(&arg); pf::Is(m, "BlewUpOn") && i) return BlewUpOn(*i), true;
  return false;
}

// ---- Animation driver -------------------------------------------------------

void PapaAnimatorController::Update() {
  pf::Animator& own = AnimatorOf(&gameObject());
  if (zoomFinished) {
    own.Play("Dinamita");
    zoomFinished = false;
  }
  if (dinamitaFinished) {
    ExplodeButton->SetActive(true);
    AnimatorOf(gameObject().parent()).Play("ZoomBack");
    dinamitaFinished = false;
  }
  // Unlike the two flags above, this one is not cleared once used; it stays up until Button2
  // lowers it.
  if (armsFalled) own.SetBool("ArmsFalled", true);
}

// Gives a pointer through which the flag can be written by name; both Update methods act on it
// when they next run. Null for any other name.
bool* PapaAnimatorController::BoolField(std::string_view name) {
  if (pf::Is(name, "zoomFinished")) return &zoomFinished;
  if (pf::Is(name, "dinamitaFinished")) return &dinamitaFinished;
  if (pf::Is(name, "endGame")) return &endGame;
  if (pf::Is(name, "armsFalled")) return &armsFalled;
  return nullptr;
}

// ---- Explosion clip -----------------------------------------------------------

void GIF::Awake() {
  // The order matters: rates and clips pair up by position, so Coreano runs at 10 pictures a
  // second and Nuclear at 15.
  for (auto* clip : {&Coreano, &Esqueleto, &ExplotaCasa, &Nuclear}) Gifs.push_back(*clip);
  for (int rate : {10, 13, 8, 15}) fps.push_back(rate);
}

// Puts up the chosen clip's opening picture at once, so that the previous round's last one does
// not show until Update runs.
void GIF::ShowFirstPicture() {
  if (random < 0 || random >= static_cast<int>(Gifs.size()) || Gifs[random].empty()) return;
  gameObject().SetSprite(Gifs[random][0]);
}

void GIF::Update() {
  if (Gifs.empty()) return;
  int clip = std::clamp(random, 0, static_cast<int>(Gifs.size()) - 1);
  const auto& frames = Gifs[clip];
  if (frames.empty()) return;
  float now = static_cast<float>(app().time());
  if (!setInitialTime) {
    setInitialTime = true;
    initialTime = now;
  }
  // The picture follows the time elapsed, not the frames drawn: at 10 a second, 0.25 seconds in
  // gives picture 2.
  index = static_cast<int>((now - initialTime) * static_cast<float>(fps[clip])) % static_cast<int>(frames.size());
  gameObject().SetSprite(frames[index]);
  if (index == static_cast<int>(frames.size()) - 1) {
    MainCamera->SendMessage("FinishedGif");
    // The next Update takes a new starting time, so the following clip begins at its first
    // picture.
    setInitialTime = false;
  }
}

}  // namespace papa
