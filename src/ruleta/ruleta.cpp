#include "ruleta/ruleta.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "group/level.h"
#include "group/tab.h"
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
  if (pf::Is(m, "ComenzarButton")) return ComenzarButton(), true;
  if (pf::Is(m, "MiRuleta")) return MiRuleta(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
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
  max = 6.0f;
  if (own) {
    Aim();
  } else {
    reducer = app().random().Range(0.025f, 0.06f);
    acelerator = app().random().Range(0.4f, 0.5f);
  }
  round1 = false;
  isStoped = false;
  if (++amountPlayed == 8) {
    amountPlayed = 0;
    gameObject().SendMessage("AskInterstitial");
  }
}

namespace {
// Degrees a spin turns, step by step as FixedUpdate turns the wheel.
float Travel(float acelerator, float reducer, float max) {
  float s = 1, sum = 0;
  bool slowing = false;
  while (s > 0) {
    sum += s;
    if (s < max && !slowing) {
      s += acelerator;
    } else {
      slowing = true;
      s -= reducer;
    }
  }
  return sum;
}
}  // namespace

// A wheel of the group's own stops where a draw says: a slot, each with the
// same odds, and a place in it a degree clear of its pegs (the pointer's tip
// touches one slot only). The slowing down is worked out to end there, after
// at least one whole turn, whatever the wheel's angle before the spin.
void Spinner::Aim() {
  pf::Random& rng = app().random();
  acelerator = rng.Range(0.4f, 0.5f);
  const float half = pegEvery / 2 - 1;
  const float stop = rng.Range(0, own) * pegEvery + rng.Range(-half, half);
  float travel = gameObject().localEuler().z - stop;
  while (travel < 380) travel += 360;
  float lo = 0.005f, hi = 1;  // the travel shrinks as the slowing grows
  for (int i = 0; i < 40; ++i) {
    reducer = (lo + hi) / 2;
    (Travel(acelerator, reducer, max) > travel ? lo : hi) = reducer;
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
  app().LoadScene(back);
  gameObject().SendMessage("CloseBanner");
}

bool Spinner::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "Spin")) return Spin(), true;
  if (pf::Is(m, "BackButton")) return BackButton(), true;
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
  Slots* prendas = slots ? slots : MainCamera ? MainCamera->Get<Prendas>() : nullptr;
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
  card->SetStyle(card->style() + " named");
  name->SetActive(true);
  LayOut();
  Next();
}

void Turn::LayOut() {
  // The card grows by the name's line, which sits between the icon and the
  // text. With chips (above the button) the icon and the text take less
  // room, and the card rises as far as it needs; the water card shows over
  // the heading's and the icon's place.
  using pf::ui::Place;
  const int chips = tab ? static_cast<int>(std::min(tab->counted().size(), tab->chips.size())) : 0;
  const bool roomy = !chips && !(tab && tab->card->activeSelf());  // names alone
  // One or two chips take the whole width; up to six go two to a row, where
  // the longest name breaks over two lines; more go three to a row.
  const int columns = chips <= 2 ? 1 : chips <= 6 ? 2 : 3;
  const int rows = (chips + columns - 1) / columns;
  const float tall = columns == 2 ? 68 : 60, step = tall + 4;  // two to a row: room for a name on two lines
  const float text = chips ? 84 : 146;  // a forfeit that counts is a short one
  const float icon = roomy ? 112 : 96, nameAt = roomy ? 188 : 160, strip = nameAt + 46 + text + 6;
  const float below = strip + (rows ? step * rows + 6 : 4);
  Place(*card, {24, std::min(108.0f, 574 - below), 312, below + 74});
  Place(*heading, {16, roomy ? 18.0f : 14, 280, 44});
  Place(*item, {156 - icon / 2, roomy ? 70.0f : 60, icon, icon});
  Place(*name, {4, nameAt, 304, 44});
  Place(*prenda, {14, nameAt + 46, 284, text});
  Place(*button, {36, below, 240, 56});
  if (!tab) return;
  Place(tab->gameObject(), {0, 0, card->width(), card->height()});
  Place(*tab->card, {16, 29, 280, 112});
  tab->LayOutChips({14, strip, 284, step * rows - 4}, chips, columns, tall);  // each row centred
}

void Turn::Update() {
  if (players_.empty() || !tab) return;
  if (!drinker_.empty()) {
    // Every slot the pointer touched in the stop's step has written its
    // forfeit by now: the last one is the result, counted once.
    bool everyone = false;
    const int sips = counts ? SipsFor(prenda->text(), &everyone) : 0;
    std::vector<group::Drink> drinks;
    for (const group::Player& p : players_)
      if (sips > 0 && (everyone || p.name == drinker_)) drinks.push_back({p.name, sips});
    drinker_.clear();
    tab->Show(group::Game::Ruleta, drinks);
    LayOut();
  }
  const bool water = tab->card->activeSelf();
  heading->SetActive(!water);
  item->SetActive(!water);
}

void Turn::Result() {
  if (players_.empty()) return;
  int& next = app().state<TurnShared>().next;
  const group::Player& p = players_[next % players_.size()];
  name->SetText(p.name);
  name->SetStyle(group::ColorStyle(p.color, "prenda-jugador fit announce "));
  drinker_ = p.name;
  next = static_cast<int>((next % players_.size() + 1) % players_.size());
}

void Turn::Next() {
  if (players_.empty()) return;
  if (tab) tab->Hide();
  const group::Player& p = players_[app().state<TurnShared>().next % players_.size()];
  label->SetText("Le toca a " + p.name);
  label->SetStyle(group::ColorStyle(p.color, "turno fit announce "));
}

bool Turn::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "TurnResult")) return Result(), true;
  if (pf::Is(m, "TurnNext")) return Next(), true;
  return false;
}

bool EndCanvas::Receive(std::string_view m, const pf::Arg& arg) {
  if (pf::Is(m, "WritePrenda")) {
    if (auto* name = std::get_if<std::string>(&arg)) WritePrenda(*name);
    return true;
  }
  if (pf::Is(m, "BContinuar")) return BContinuar(), true;
  return false;
}

}  // namespace ruleta
