#include "ruleta/ruleta.h"

#include <charconv>
#include <cmath>

#include "group/level.h"
#include "platform/ui.h"

namespace ruleta {

using pf::key::Escape;

// ---- Intro screen -----------------------------------------------------------

void ButtomComenzar::Start() {
  if (level) level->SetText(group::LevelCaption(group::Tranqui(app())));
}

void ButtomComenzar::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

bool ButtomComenzar::Receive(std::string_view m, const pf::Arg&) {
  if (m == "ComenzarButton") return ComenzarButton(), true;
  if (m == "BackButton") return BackButton(), true;
  return false;
}

// ---- The wheel --------------------------------------------------------------

void Spinner::Start() {
  app().device().KeepAwake();
  gameObject().SendMessage("askBanner");
}

void Spinner::Update() {
  if (app().input().GetKeyDown(Escape)) BackButton();
}

void Spinner::Spin() {
  app().device().Vibrate(50);
  multiplier = 1.0f;
  starspin = true;
  reducer = app().random().Range(0.025f, 0.06f);
  acelerator = app().random().Range(0.4f, 0.5f);
  max = 6.0f;
  round1 = false;
  isStoped = false;
  if (++amountPlayed == 8) {
    amountPlayed = 0;
    gameObject().SendMessage("AskInterstitial");
  }
}

void Spinner::FixedUpdate() {
  if (!starspin) return;
  if (app().input().GetKey(pf::key::Space)) Spin();
  const float s = multiplier;
  if (s > 0) {
    // Clockwise on screen; the angle is kept in [0, 360), and so is the
    // angle the renderer starts this step from.
    pf::Object& wheel = gameObject();
    pf::Vec3 e = wheel.localEuler();
    const float from = e.z;
    e.z -= s;
    // One click per peg passed, louder and brighter the faster the wheel turns.
    const int pegs = static_cast<int>(std::floor((from - pegAt) / pegEvery) - std::floor((e.z - pegAt) / pegEvery));
    for (int i = 0; i < pegs; ++i) app().PlaySound("peg", static_cast<int>(s / app().fixedDeltaTime + 0.5f));
    if (e.z < 0) {
      e.z += 360;
      wheel.prevRot.z += 360;
    }
    wheel.SetLocalEuler(e);
  } else {
    starspin = false;
    isStoped = true;
    ++stops_;
    gameObject().MarkDirty();  // drawn once more, exactly where it rests
  }
  if (s < max && !round1) {
    multiplier = s + acelerator;
  } else {
    round1 = true;
    if (s > 0) multiplier = s - reducer;
  }
}

void Spinner::BackButton() {
  app().LoadScene("Menu");
  gameObject().SendMessage("CloseBanner");
}

bool Spinner::Receive(std::string_view m, const pf::Arg&) {
  if (m == "Spin") return Spin(), true;
  if (m == "BackButton") return BackButton(), true;
  return false;
}

// ---- Pointer and result panel -----------------------------------------------

void Needle::OnTriggerStay2D(pf::Object& other) {
  if (!_spinner || !_spinner->isStoped || !endCanvas) return;
  // The contact lasts as long as the wheel rests, and is reported every
  // step: only the step in which a stop is first seen opens the panel, so
  // each stop gives one result (every slot touched in that step reports;
  // the last one wins) and continuing does not open it again.
  const long step = app().physicsSteps();
  if (answered_ != _spinner->stops()) {
    answered_ = _spinner->stops();
    answerStep_ = step;
    app().PlaySound("tada");
  } else if (step != answerStep_) {
    return;
  }
  endCanvas->SetActive(true);
  endCanvas->SendMessage("WritePrenda", other.name());
}

void EndCanvas::WritePrenda(const std::string& prendaText) {
  int index = -1;
  const char* end = prendaText.data() + prendaText.size();
  auto [rest, err] = std::from_chars(prendaText.data(), end, index);
  Prendas* prendas = MainCamera ? MainCamera->Get<Prendas>() : nullptr;
  if (err != std::errc() || rest != end || !prendas || index < 0 ||
      index >= static_cast<int>(prendas->iString.size()) || index >= static_cast<int>(prendas->Items.size()))
    return;  // not a slot of this wheel: the panel stays as it is
  itemSelected = index;
  const pf::Object& slot = *prendas->Items[index];
  prenda->SetText(prendas->iString[index]);
  item->SetSprite(slot.sprite());
  item->SetColor(slot.color());
  // One player per stop, however many slots the pointer reports in it.
  if (turn && _spinner && named_ != _spinner->stops()) {
    named_ = _spinner->stops();
    turn->SendMessage("TurnResult");
  }
}

void EndCanvas::BContinuar() {
  _spinner->isStoped = true;
  gameObject().SetActive(false);
  MainCamera->SendMessage("RandomItem", itemSelected);
  if (turn) turn->SendMessage("TurnNext");
}

// ---- Whose turn -------------------------------------------------------------

void Turn::Start() {
  players_ = group::Playing(app());
  if (players_.empty()) return;
  title->SetActive(false);
  label->SetActive(true);
  // The card grows by the name's line, which sits between the icon and the text.
  using pf::ui::Place;
  Place(*card, {24, 108, 312, 464});
  card->SetStyle(card->style() + " named");
  Place(*heading, {16, 18, 280, 44});
  Place(*item, {100, 70, 112, 112});
  Place(*name, {4, 188, 304, 44});
  Place(*prenda, {14, 234, 284, 146});
  Place(*button, {36, 390, 240, 56});
  name->SetActive(true);
  Next();
}

void Turn::Result() {
  if (players_.empty()) return;
  int& next = app().state<TurnShared>().next;
  const group::Player& p = players_[next % players_.size()];
  name->SetText(p.name);
  name->SetStyle("prenda-jugador fit announce " + group::ColorStyle(p.color));
  next = static_cast<int>((next % players_.size() + 1) % players_.size());
}

void Turn::Next() {
  if (players_.empty()) return;
  const group::Player& p = players_[app().state<TurnShared>().next % players_.size()];
  label->SetText("Le toca a " + p.name);
  label->SetStyle("turno fit announce " + group::ColorStyle(p.color));
}

bool Turn::Receive(std::string_view m, const pf::Arg&) {
  if (m == "TurnResult") return Result(), true;
  if (m == "TurnNext") return Next(), true;
  return false;
}

bool EndCanvas::Receive(std::string_view m, const pf::Arg& arg) {
  if (m == "WritePrenda") {
    if (auto* name = std::get_if<std::string>(&arg)) WritePrenda(*name);
    return true;
  }
  if (m == "BContinuar") return BContinuar(), true;
  return false;
}

}  // namespace ruleta
