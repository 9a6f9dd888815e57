/*
 * Plays a player's actions on a headless run of the app and checks rules about it, keeping the
 * first one broken as text. A run starts with Launched; Click and BackKey then act and note where
 * a back action must lead, and Frame steps the app, tests that target, spots a new screen and runs
 * the per-frame checks. Each game's deck is modelled here from the app's state, so a card on show
 * can be compared with the cards still to come. The shared Store is the yardstick for saving: the
 * page's raw items, and the statements and typed texts that may appear in them.
 */
#include "soak_checks.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "concentrados/concentrados.h"
#include "papa/papa.h"
#include "platform/text.h"
#include "quesoy/quesoy.h"
#include "ruleta/ruleta.h"
#include "group/level.h"
#include "yonunca/yonunca.h"

namespace soak {

namespace {

// Returns the first component of type T in scene order, or null. Inactive objects are found too,
// and `on` is written only on a hit, so a caller has to initialise it. The scene owns what is
// returned: don't keep the pointer across a screen change.
template <class T>
T* Find(pf::App& app, pf::Object** on = nullptr) {
  for (auto& o : app.scene().objects())
    if (auto* c = o->Get<T>()) {
      if (on) *on = o.get();
      return c;
    }
  return nullptr;
}

// The first object with exactly this name, active or not; callers that care whether the player
// sees it must also ask activeInHierarchy.
pf::Object* Named(pf::App& app, const std::string& name) {
  for (auto& o : app.scene().objects())
    if (o->name() == name) return o.get();
  return nullptr;
}

// Where each screen's back key and on-screen back button lead ("quit": the
// app quits; empty: the key is not listened to there).
struct Back {
  const char* key;
  const char* button;
};
// Keyed by scene name. A new screen needs a row here, because Opened reports a scene without one
// as a kBack failure.
const std::map<std::string, Back, std::less<>>& BackTargets() {
  static const std::map<std::string, Back, std::less<>> targets = {
      {"Splash", {"quit", ""}},
      {"Menu", {"quit", ""}},
      {"Yo nunca intro", {"Menu", "Menu"}},
      {"Yo nunca", {"Yo nunca intro", "Yo nunca intro"}},
      {"CreateYN", {"", "Yo nunca intro"}},
      {"ShowYN", {"", "CreateYN"}},
      {"La papa", {"", "Menu"}},
      {"Concentrados intro", {"Menu", "Menu"}},
      {"SelectPlayers", {"Concentrados intro", "Concentrados intro"}},
      {"Cuenta atras 2 jugadores", {"SelectPlayers", "SelectPlayers"}},
      {"Cuenta atras 3 jugadores", {"SelectPlayers", "SelectPlayers"}},
      {"Cuenta atras 4 jugadores", {"SelectPlayers", "SelectPlayers"}},
      {"Cuenta atras 5 jugadores", {"SelectPlayers", "SelectPlayers"}},
      {"Cuenta atras 6 jugadores", {"SelectPlayers", "SelectPlayers"}},
      {"Ruleta intro", {"Menu", "Menu"}},
      {"Ruleta", {"Menu", "Menu"}},
      {"Mi ruleta", {"Ruleta intro", "Ruleta intro"}},
      {"Editar ruleta", {"Mi ruleta", "Mi ruleta"}},
      {"Ruleta propia", {"Mi ruleta", "Mi ruleta"}},
      {"Que soy intro", {"Menu", "Menu"}},
      {"Que soy", {"Que soy intro", "Que soy intro"}},
      {"Mis palabras", {"Que soy intro", "Que soy intro"}},
      {"Jugadores", {"Menu", "Menu"}},
      {"La noche", {"Menu", "Menu"}},
  };
  return targets;
}

// What a text must never show: a number that is not one, a negative zero,
// or a placeholder left unfilled. Empty if the text is fine.
std::string BadText(const std::string& t) {
  // Bytes from 0x80 up count as letters so that a UTF-8 accent does not split a word: "infértil"
  // is read whole instead of as "inf" and "rtil".
  auto letter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
  for (size_t i = 0; i < t.size();) {
    if (!letter(static_cast<unsigned char>(t[i]))) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < t.size() && letter(static_cast<unsigned char>(t[j]))) ++j;
    // The whole run of letters is compared, ignoring ASCII case, so "NaN" is caught while "banana"
    // passes.
    std::string word = t.substr(i, j - i);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "nan" || word == "inf" || word == "infinity") return "\"" + word + "\"";
    i = j;
  }
  // A minus directly after a letter or digit is a joiner, as in "3-0", and is passed over.
  // Otherwise the zeros are followed to their end: "-0" and "-0.00" are reported, but "-0.05"
  // stops at the 5 and is a real negative number.
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != '-' || t[i + 1] != '0') continue;
    if (i > 0 && std::isalnum(static_cast<unsigned char>(t[i - 1]))) continue;
    size_t j = i + 2;
    if (j < t.size() && t[j] == '.') {
      ++j;
      while (j < t.size() && t[j] == '0') ++j;
    }
    if (j < t.size() && (std::isdigit(static_cast<unsigned char>(t[j])) || t[j] == '.')) continue;
    return "a negative zero";
  }
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '{') {
      size_t close = t.find('}', i);
      // Braces count as a placeholder only when they close within 24 characters with no space
      // between. When there is no space at all, find gives npos, which is greater than any
      // position, so "{0}" is reported.
      if (close != std::string::npos && close - i <= 24 && t.find(' ', i) > close) return "a placeholder {…}";
    }
    if (t[i] == '%' && i + 1 < t.size()) {
      size_t j = i + 1;
      while (j < t.size() && std::strchr("-+ #0123456789.lhz", t[j])) ++j;
      // The conversion letter must end its word, or ordinary text after a percentage would match:
      // in "50% de" the space is skipped as a flag and d is a conversion, but the e after it rules
      // it out.
      if (j < t.size() && std::strchr("diouxXeEfFgGsScp", t[j]) && (j + 1 == t.size() || !letter(t[j + 1])))
        return "a placeholder %…";
    }
  }
  if (t.find("(null)") != std::string::npos) return "\"(null)\"";
  return "";
}

// A stored value as its statements, each before its "#", and what follows the last one.
std::vector<std::u16string> Pieces(const std::u16string& v, std::u16string* tail = nullptr) {
  std::vector<std::u16string> out;
  size_t start = 0;
  for (size_t hash; (hash = v.find(u'#', start)) != std::u16string::npos; start = hash + 1)
    out.push_back(v.substr(start, hash - start));
  if (tail) *tail = v.substr(start);
  return out;
}

// The same cut for the text the game reads. Whatever follows the last "#" is dropped, so "a#b"
// gives just a.
std::vector<std::string> Split(const std::string& v) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t hash; (hash = v.find('#', start)) != std::string::npos; start = hash + 1)
    out.push_back(v.substr(start, hash - start));
  return out;
}

// Puts a "#" after each piece, so an empty list gives an empty string. A tail cut off by Pieces
// does not come back.
std::u16string Joined(const std::vector<std::u16string>& pieces) {
  std::u16string s;
  for (auto& p : pieces) s += p + u'#';
  return s;
}

// A stored counter that reads as a number below zero.
bool StoredNegative(const std::map<std::string, std::u16string>& items, const std::string& key) {
  auto it = items.find(key);
  if (it == items.end() || it->second.size() < 2 || it->second[0] != u'-') return false;
  const std::u16string digits = it->second.substr(1);
  return std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) &&
         digits.find_first_not_of(u'0') != std::u16string::npos;
}

// The position in this array is also the index into counterCanGoNegative_, and the loops over both
// stop at 2, so a new key means changing all three places.
const char* const kCounterKeys[] = {"LaunchCount", "DelayPopUpRate"};

}  // namespace

const char* Describe(Invariant i) {
  switch (i) {
    case kBack: return "back action reaches its screen";
    case kTexts: return "no nan, inf, -0 or placeholder shown";
    case kDeck: return "no deck repeats before it runs out";
    case kPads: return "a pad is held only by a finger down";
    case kCounters: return "counters never go negative";
    case kRuleta: return "panel shows the slot under the pointer";
    case kOwnList: return "own statements are the stored ones";
    case kStoredKept: return "stored statements never altered";
    case kUnreadable: return "unreadable store never written over";
    case kSaves: return "a save stores the list or says it did not";
    case kReadBack: return "what the game reads is what is stored";
    case kInvariants: break;
  }
  return "?";
}

// Keeps the first message, as later failures may merely follow from it. It neither throws nor
// stops the caller, so a check that cannot go on has to return by itself. Launched does not clear
// the message either.
void Watch::Fail(Invariant i, const std::string& what) {
  if (problem_.empty()) problem_ = std::string(Describe(i)) + ": " + what;
}

// ---- Decks --------------------------------------------------------------

void Watch::Deck::Reset(const std::vector<std::string>& cards) { Resume(cards, cards); }

// Cards are counted by their text, so a text listed twice may be dealt twice in one pass.
// leftCount_ has to stay the sum of the counts in left_, because Deal relies on it to see the end
// of a pass.
void Watch::Deck::Resume(const std::vector<std::string>& cards, const std::vector<std::string>& left) {
  all_.clear();
  left_.clear();
  for (auto& c : cards) ++all_[c];
  for (auto& c : left) ++left_[c];
  size_ = cards.size();
  leftCount_ = left.size();
}

// Takes one copy of the card out of the pass. Used-up cards stay in the map with a count of 0,
// hence the second test. The refill comes with the last card: with a and b, after a, b the next
// may be either, even b again. A refused card changes nothing.
bool Watch::Deck::Deal(const std::string& card) {
  auto it = left_.find(card);
  if (it == left_.end() || it->second == 0) return false;
  --it->second;
  if (--leftCount_ == 0) {  // a new pass
    left_ = all_;
    leftCount_ = size_;
  }
  return true;
}

// Removes the card from the model as well as checking it, so it must be called exactly once for
// each card dealt; a second call for the same card would look like a repeat. An empty deck is
// right only if nothing is shown.
void Watch::Dealt(Deck& deck, const std::string& shown, const std::string& scene, const char* game) {
  Count(kDeck, scene);
  if (deck.empty()) {
    if (!shown.empty()) Fail(kDeck, std::string(game) + " dealt \"" + shown + "\" from an empty deck");
  } else if (!deck.Deal(shown)) {
    Fail(kDeck, std::string(game) + " dealt \"" + shown + "\" again before its deck ran out");
  }
}

// ---- Runs, screens and actions ---------------------------------------------

void Watch::Launched() {
  // The failure flags are read once here, so set them on the page before launching; the checks do
  // not notice a change made during the run.
  readsFail_ = store_.page.throwOnRead;
  writesFail_ = store_.page.refuseWrites;
  atLaunch_ = store_.page.items;
  // A counter that was already below zero in the page's store is exempt for the whole run, since
  // the game did not put it there during this run.
  for (int k = 0; k < 2; ++k) counterCanGoNegative_[k] = StoredNegative(atLaunch_, kCounterKeys[k]);
  papa_.Reset(papa::RetosContent());  // the challenges not yet shown are per run
  // With -1 the next Frame treats the current screen as just opened, before it steps the app.
  screen_ = -1;
  papaLost_ = false;
  backTarget_.clear();
}

// Rebuilds the deck model for the screen just entered and takes its first card, which is already
// on show. papa_ is not reset here: its pass goes on across visits to the screen until the next
// launch.
void Watch::Opened(headless::Headless& h) {
  pf::App& app = h.app();
  const std::string& scene = app.scene().name();
  if (!BackTargets().count(scene)) Fail(kBack, "no back target known for the screen \"" + scene + "\"");
  if (papaLost_ && Find<papa::PapaController>(app)) {
    // A challenge was dealt in the frame that left the screen, unseen: go on from the challenges left.
    papa_.Resume(papa::RetosContent(), app.state<papa::PapaShared>().Retos);
    papaLost_ = false;
  }
  if (auto* yn = Find<yonunca::YNController>(app)) {
    // The deck is the chosen categories and the players' own statements.
    // Tranqui deals only the statements marked for it, and no Sexuales.
    const auto& s = app.state<yonunca::YNShared>();
    const bool tranqui = group::Tranqui(app);
    std::vector<std::string> cards;
    // marks runs parallel to list by index, and a statement beyond the end of marks counts as
    // unmarked. The players' own statements are added further down without this filter.
    auto add = [&](const std::vector<std::string>& list, std::span<const bool> marks) {
      for (size_t i = 0; i < list.size(); ++i)
        if (!tranqui || (i < marks.size() && marks[i])) cards.push_back(list[i]);
    };
    if (s.barderos) add(yonunca::BarderosContent(), yonunca::BarderosTranqui());
    if (s.sexuales && !tranqui) add(yonunca::SexualesContent(), yonunca::SexualesTranqui());
    if (s.alcoholicos) add(yonunca::AlcoholicosContent(), yonunca::AlcoholicosTranqui());
    if (s.tranquilos) add(yonunca::TranquilosContent(), yonunca::TranquilosTranqui());
    cards.insert(cards.end(), s.Personalizados.begin(), s.Personalizados.end());
    deck_.Reset(cards);
    Dealt(deck_, yn->text->text(), scene, "Yo nunca");
  }
  if (auto* qs = Find<quesoy::QSController>(app)) {
    const auto& s = app.state<quesoy::QSShared>();
    // The order must match the category index that CategoryWords takes, as the loop below pairs
    // them by position.
    const bool chosen[] = {s.animales, s.comidas, s.lugares, s.peliculas, s.zarpados, s.objetos, s.marcas, s.personajes};
    std::vector<std::string> cards;
    for (int i = 0; i < 8; ++i)
      if (chosen[i]) cards.insert(cards.end(), quesoy::CategoryWords(i).begin(), quesoy::CategoryWords(i).end());
    deck_.Reset(cards);
    Dealt(deck_, qs->InGameText->text(), scene, "Que soy");
  }
}

// Everything to compare with is copied before the press, because the press may change the screen,
// the statements and the page. If the app does not take the press, it returns false and checks
// nothing.
bool Watch::Click(headless::Headless& h, pf::Object& button) {
  pf::App& app = h.app();
  const std::string scene = app.scene().name();
  const std::string name = button.name();
  auto& own = app.state<yonunca::YNShared>().Personalizados;
  const std::vector<std::string> ownBefore = own;
  auto stored = [this]() -> const std::u16string* {
    auto it = store_.page.items.find(yonunca::kCustomKey);
    return it == store_.page.items.end() ? nullptr : &it->second;
  };
  const std::u16string* was = stored();
  // Kept apart from the text because a missing key and a stored empty string both leave `before`
  // empty, yet going from one to the other is a change.
  const bool wasStored = was != nullptr;
  const std::u16string before = was ? *was : u"";
  auto* papaGame = Find<papa::PapaController>(app);
  // Read before the press, which may itself change these flags. The challenge that comes with
  // lighting the fuse is counted in Frame instead, by the change in timePlaying.
  const bool papaDeals = name == "BigButton" && papaGame && papaGame->gameStarted && !papaGame->regame;
  std::string typed;
  if (name == "BAdd")
    if (pf::Object* field = Named(app, "inputfield")) typed = field->text();
  // Stays -1 when no row is found, and the delete check below is then skipped.
  int row = -1;
  if (name == "DeleteItem" && button.parent())
    if (auto* d = button.parent()->Get<yonunca::DeleteButton>()) row = d->indexYN;

  const bool pressed = app.Click(button.id());
  if (!pressed) return false;

  if (name == "BackButton") {
    // The target is noted here and tested by the next Frame. An empty button entry sets no target.
    auto it = BackTargets().find(scene);
    if (it != BackTargets().end() && *it->second.button) {
      backTarget_ = it->second.button;
      backFrom_ = scene;
    }
  }
  if (name == "NextButton")
    if (auto* yn = Find<yonunca::YNController>(app)) Dealt(deck_, yn->text->text(), scene, "Yo nunca");
  if (papaDeals) Dealt(papa_, papaGame->instructionsText->text(), scene, "La papa");

  const bool failing = readsFail_ || writesFail_;
  if (name == "BAdd") {
    Count(kSaves, scene);
    pf::Object* notice = Named(app, "Aviso");
    const bool told = notice && notice->activeInHierarchy() && notice->style().find("problem") != std::string::npos;
    const std::u16string* now = stored();
    const bool unchanged = (now != nullptr) == wasStored && (!now || *now == before);
    if (typed.empty()) {
      if (own != ownBefore || !unchanged) Fail(kSaves, "an empty field changed the statements");
    } else if (!failing) {
      auto it = store_.typed.find(typed);
      // Keeps the old value up to its last "#", drops any tail and appends the new statement:
      // "a#b" plus c becomes "a#c#". Without a "#", rfind gives npos, and npos + 1 wraps to 0, so
      // nothing is kept. A typed text unknown to store_.typed is expected as "?".
      const std::u16string expected = before.substr(0, before.rfind(u'#') + 1) +
                                      (it != store_.typed.end() ? it->second : u"?") + u'#';
      std::vector<std::string> list = ownBefore;
      list.push_back(typed);
      if (own != list) Fail(kSaves, "\"" + typed + "\" is not the last of the statements after adding it");
      else if (!now || *now != expected) Fail(kSaves, "the page does not hold the list after adding \"" + typed + "\"");
      else if (told) Fail(kSaves, "a save that worked was reported as failed");
    } else {
      // A refused save must leave memory and page as they were, show the notice and keep the text
      // in the field, so that the player can try again.
      pf::Object* field = Named(app, "inputfield");
      if (own != ownBefore) Fail(kSaves, "a refused save changed the statements in memory");
      else if (!unchanged) Fail(kSaves, "a refused save changed the page's store");
      else if (!told) Fail(kSaves, "a refused save was not reported");
      else if (!field || field->text() != typed) Fail(kSaves, "a refused save lost what was typed");
    }
  }
  if (name == "DeleteItem" && row >= 0 && row < static_cast<int>(ownBefore.size())) {
    Count(kSaves, scene);
    std::vector<std::string> list = ownBefore;
    list.erase(list.begin() + row);
    const std::u16string* now = stored();
    if (!failing) {
      // The row is taken out of the raw stored pieces, so the other statements must come through
      // unit for unit. Deleting row 0 of "a#b#c" should leave "b#": the tail goes as well.
      std::vector<std::u16string> pieces = Pieces(before);
      if (row < static_cast<int>(pieces.size())) pieces.erase(pieces.begin() + row);
      if (own != list) Fail(kSaves, "deleting row " + std::to_string(row) + " did not remove just that statement");
      else if (!now || *now != Joined(pieces)) Fail(kSaves, "the page does not hold the list after a delete");
    } else {
      pf::Object* notice = Named(app, "Aviso");
      if (own != ownBefore) Fail(kSaves, "a refused delete changed the statements in memory");
      else if ((now != nullptr) != wasStored || (now && *now != before)) Fail(kSaves, "a refused delete changed the page");
      else if (!notice || !notice->activeInHierarchy()) Fail(kSaves, "a refused delete was not reported");
    }
  }
  return true;
}

// Only queues the key press and notes the target; the app reacts in the next Frame. A screen with
// an empty key entry sets no target, so nothing is expected of the key there.
void Watch::BackKey(headless::Headless& h) {
  pf::App& app = h.app();
  app.input().KeyDown(pf::key::Escape);
  app.input().KeyUp(pf::key::Escape);
  auto it = BackTargets().find(app.scene().name());
  if (it != BackTargets().end() && *it->second.key) {
    backTarget_ = it->second.key;
    backFrom_ = app.scene().name();
    // On "Mi ruleta" the key first closes the question before a delete.
    pf::Object* confirm = Named(app, "Confirmar");
    if (backFrom_ == "Mi ruleta" && confirm && confirm->activeInHierarchy()) backTarget_ = backFrom_;
    // On "Mis palabras" it closes the editor or the question first.
    pf::Object* editor = Named(app, "Editor");
    if (backFrom_ == "Mis palabras" && ((confirm && confirm->activeInHierarchy()) || (editor && editor->activeInHierarchy())))
      backTarget_ = backFrom_;
  }
}

void Watch::Frame(headless::Headless& h, double seconds) {
  pf::App& app = h.app();
  // Under a full-screen advert the back key closes the advert and nothing else.
  if (h.ads.Covering()) backTarget_.clear();
  // Values are read before the step so that changes show after it. Once the app has stepped,
  // papaBefore serves only as a sign that the controller was there, since its screen may be gone.
  auto* papaBefore = Find<papa::PapaController>(app);
  if (papaBefore) papaFuse_ = papaBefore->timePlaying;
  const size_t papaPool = app.state<papa::PapaShared>().Retos.size();
  if (auto* g = Find<quesoy::GyroscopeController>(app)) qsReturn_ = g->returnPhone, qsEnd_ = g->endGame;
  const int screen = app.scene().objects().empty() ? -1 : app.scene().objects().front()->id();
  if (screen_ < 0) {
    screen_ = screen;
    Opened(h);  // the first screen of a run opened at launch
  }

  h.Frame(seconds);

  if (!backTarget_.empty()) {
    const bool there = backTarget_ == "quit" ? app.quit() : app.scene().name() == backTarget_;
    Count(kBack, backFrom_);
    if (!there)
      Fail(kBack, "back on \"" + backFrom_ + "\" should lead to \"" + backTarget_ + "\" but the app is on \"" +
                      app.scene().name() + "\"" + (app.quit() ? " and quit" : ""));
    // Each back action is judged once, on the frame right after it.
    backTarget_.clear();
  }
  const int now = app.scene().objects().empty() ? -1 : app.scene().objects().front()->id();
  const std::string& scene = app.scene().name();
  // On a new screen, Opened takes the first card itself. Deals found by a change in the
  // controller's state are looked for only while the screen stays, or one card could be counted
  // twice.
  if (now != screen_) {
    if (papaBefore && app.state<papa::PapaShared>().Retos.size() != papaPool) papaLost_ = true;
    screen_ = now;
    Opened(h);
  } else {
    if (auto* p = Find<papa::PapaController>(app); p && p->timePlaying != papaFuse_)
      Dealt(papa_, p->instructionsText->text(), scene, "La papa");  // the fuse was lit: a challenge
    if (auto* g = Find<quesoy::GyroscopeController>(app))
      if ((qsReturn_ && !g->returnPhone) || (!qsEnd_ && g->endGame))  // back upright, or the round ended
        if (auto* qs = Find<quesoy::QSController>(app)) Dealt(deck_, qs->InGameText->text(), scene, "Que soy");
  }
  EveryFrame(h);
}

// ---- Every frame --------------------------------------------------------------

void Watch::EveryFrame(headless::Headless& h) {
  pf::App& app = h.app();
  CheckTexts(app);
  CheckPads(app);
  CheckCounters(h);
  CheckRuleta(app);
  CheckStore(h);
}

void Watch::CheckTexts(pf::App& app) {
  Count(kTexts, app.scene().name());
  for (auto& o : app.scene().objects()) {
    if (!o->activeInHierarchy()) continue;
    for (const std::string* t : {&o->text(), &o->label()}) {
      if (t->empty()) continue;
      std::string bad = BadText(*t);
      if (!bad.empty()) Fail(kTexts, "\"" + o->name() + "\" shows " + bad + ": \"" + *t + "\"");
    }
  }
}

// Fingers and held pads must match one to one: each held pad names a finger that is down, no
// finger appears twice, and the number held equals the round's own count.
void Watch::CheckPads(pf::App& app) {
  auto* round = Find<concentrados::Concentrados>(app);
  if (!round) return;
  Count(kPads, app.scene().name());
  std::set<int> fingers;
  int held = 0;
  for (pf::Object* o : round->Players) {
    auto* pad = o ? o->Get<concentrados::TouchPhases>() : nullptr;
    if (!pad || !pad->touched) continue;
    ++held;
    const auto& touches = app.input().touches();
    const bool down = std::any_of(touches.begin(), touches.end(), [&](const pf::Touch& t) {
      // A touch may still be listed in the frame where it ends or is cancelled; it counts as
      // lifted here.
      return t.fingerId == pad->touchID && t.phase != pf::TouchPhase::Ended && t.phase != pf::TouchPhase::Canceled;
    });
    if (!down) Fail(kPads, o->name() + " is held by finger " + std::to_string(pad->touchID) + ", which is not down");
    if (!fingers.insert(pad->touchID).second)
      Fail(kPads, "finger " + std::to_string(pad->touchID) + " holds two pads");
  }
  if (held != round->playersplaying)
    Fail(kPads, std::to_string(held) + " pads held, but the round counts " + std::to_string(round->playersplaying));
}

void Watch::CheckCounters(headless::Headless& h) {
  pf::App& app = h.app();
  Count(kCounters, app.scene().name());
  auto atLeast = [this](long value, long least, const std::string& what) {
    if (value < least) Fail(kCounters, what + " is " + std::to_string(value));
  };
  // Read through the game's store, not from the page, so this tests the value the game works with.
  for (int k = 0; k < 2; ++k)
    if (!counterCanGoNegative_[k]) atLeast(h.store().GetInt(kCounterKeys[k]), 0, kCounterKeys[k]);
  if (auto* round = Find<concentrados::Concentrados>(app)) {
    const auto& s = app.state<concentrados::ConcentradosShared>();
    atLeast(round->playersplaying, 0, "Concentrados' fingers down");
    if (round->playersplaying > round->players())
      Fail(kCounters, std::to_string(round->playersplaying) + " fingers down on " + std::to_string(round->players()) + " pads");
    atLeast(s.drinkAmount, 0, "Salvate's drinks");
    atLeast(s.cuentaAtrasJugadas, 0, "Cuenta atrás' rounds");
    atLeast(s.salvateJugadas, 0, "Salvate's rounds");
  }
  if (auto* yn = Find<yonunca::YNController>(app)) atLeast(yn->amountPlayed, 0, "Yo nunca's deals");
  if (auto* p = Find<papa::PapaController>(app)) atLeast(p->roundsCount, 0, "La papa's replays");
  if (auto* w = Find<ruleta::Spinner>(app)) atLeast(w->stops(), 0, "the wheel's stops");
  if (auto* qs = Find<quesoy::QSController>(app)) {
    atLeast(qs->acertadas, 0, "Que soy's guessed words");
    atLeast(qs->pasadas, 0, "Que soy's passed words");
    atLeast(qs->cantidadDeTragos, 0, "Que soy's drinks left");
    atLeast(app.state<quesoy::QSShared>().amountPlayed, 0, "Que soy's rounds");
  }
}

void Watch::CheckRuleta(pf::App& app) {
  pf::Object* panelObject = nullptr;
  auto* panel = Find<ruleta::EndCanvas>(app, &panelObject);
  pf::Object* needleObject = nullptr;
  auto* needle = Find<ruleta::Needle>(app, &needleObject);
  // Checked only while the panel is visible and the wheel has stopped. Counting comes after this
  // return, so the tally shows real checks.
  if (!panel || !needle || !panelObject->activeInHierarchy() || !needle->_spinner->isStoped) return;
  Count(kRuleta, app.scene().name());
  // The usual wheel's slots are Prendas'; a wheel of the group's has its own.
  ruleta::Slots* prendas = panel->slots ? panel->slots : panel->MainCamera->Get<ruleta::Prendas>();
  int k = panel->selected();
  // Has to come first, since k indexes both lists below.
  if (k < 0 || k >= static_cast<int>(prendas->iString.size()) || k >= static_cast<int>(prendas->Items.size()))
    return Fail(kRuleta, "panel on slot " + std::to_string(k));
  if (panel->prenda->text() != prendas->iString[k]) return Fail(kRuleta, "panel text is not its slot's");
  if (panel->item->sprite() != prendas->Items[k]->sprite() || !(panel->item->color() == prendas->Items[k]->color()))
    return Fail(kRuleta, "panel icon is not its slot's");
  // A slot's object is named by its index, "3" for slot 3. Other objects may share that name, so
  // one with a 2D collider touching the needle is enough.
  bool under = false;
  for (auto& o : app.scene().objects())
    if (o->name() == std::to_string(k) && o->collider2D() != pf::Object::Collider2D::None)
      under = under || pf::Overlaps2D(*o, *needleObject);
  if (!under) Fail(kRuleta, "panel shows slot " + std::to_string(k) + ", which is not under the pointer");
}

// Compares three views of the same data: the statements in memory, what the game's store returns
// and the page's raw items. Which comparisons apply depends on whether reads or writes fail in
// this run.
void Watch::CheckStore(headless::Headless& h) {
  pf::App& app = h.app();
  const std::string& scene = app.scene().name();
  const auto& items = store_.page.items;

  Count(kOwnList, scene);
  const auto& own = app.state<yonunca::YNShared>().Personalizados;
  if (Split(h.store().GetString(yonunca::kCustomKey)) != own)
    Fail(kOwnList, "the statements in memory are not the ones the store gives");

  auto it = items.find(yonunca::kCustomKey);
  if (it != items.end()) {
    Count(kStoredKept, scene);
    std::u16string tail;
    for (const auto& piece : Pieces(it->second, &tail))
      if (!store_.statements.count(piece))
        Fail(kStoredKept, "the page holds a statement that was neither stored nor typed: \"" + pf::Wtf8FromUtf16(piece) + "\"");
    // A save drops the tail, so an empty one is fine; otherwise it must still be the one from the
    // start.
    if (!tail.empty() && tail != store_.firstTail) Fail(kStoredKept, "the text after the last # changed");
  }

  if (readsFail_) {
    Count(kUnreadable, scene);
    // Compares the whole map, so a changed, added or removed key is caught, not just the
    // statements.
    if (items != atLaunch_) Fail(kUnreadable, "the page's store changed although it could not be read");
  }

  // With reads or writes failing, the game's view and the page may rightly differ, so they are
  // compared only when both work.
  if (!readsFail_ && !writesFail_) {
    Count(kReadBack, scene);
    for (const char* key : {"LaunchCount", "DelayPopUpRate", "AlreadyRatedUs", yonunca::kCustomKey}) {
      auto stored = items.find(key);
      const bool has = h.store().HasKey(key);
      // Presence is compared first: past this test a key that is read is also stored, so `stored`
      // can be dereferenced below.
      if (has != (stored != items.end()))
        Fail(kReadBack, std::string(key) + (has ? " is read but not stored" : " is stored but not read"));
      else if (has && h.store().GetString(key) != pf::Wtf8FromUtf16(stored->second))
        Fail(kReadBack, std::string(key) + " reads \"" + h.store().GetString(key) + "\" but the page holds \"" +
                            pf::Wtf8FromUtf16(stored->second) + "\"");
    }
  }
}

}  // namespace soak
