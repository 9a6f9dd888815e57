// What must hold during random play, checked after every frame and at
// every action it concerns, and how many times each check ran, by screen.
// The player acts through a Watch, so that it sees every tap and back key.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "headless/headless.h"
#include "headless/page_store.h"

namespace soak {

enum Invariant {
  kBack,        // a back action reaches its screen's back target in the next frame
  kTexts,       // no text shown holds "nan", "inf", "-0" or an unreplaced placeholder
  kDeck,        // no deck deals a repeat before it is exhausted
  kPads,        // a pad is held only while its finger is down
  kCounters,    // counters never go negative
  kRuleta,      // the result panel shows the slot under the pointer
  kOwnList,     // the players' statements in memory are the stored ones
  kStoredKept,  // no stored statement is ever altered
  kUnreadable,  // a store that cannot be read is never written over
  kSaves,       // a save stores exactly the new list, or changes nothing and says so
  kReadBack,    // what the game reads is what the page stores
  kInvariants
};
const char* Describe(Invariant i);

using Counts = std::map<std::string, std::array<long, kInvariants>>;  // checks by screen

// The page's storage beside the game, as the soak knows it.
struct Store {
  headless::PageStore page;
  // What "Personalizados" may hold: the statements stored when the soak
  // began, those the player can type, and the text after the last "#"
  // that was there at the start.
  std::set<std::u16string> statements;
  std::u16string firstTail;
  // The player's texts, as typed and as stored (a "#" is taken out).
  std::map<std::string, std::u16string> typed;
};

class Watch {
 public:
  Watch(Counts& counts, Store& store) : counts_(counts), store_(store) {}

  // A new run of the app on the store; call before its first frame.
  void Launched();
  // The player's actions.
  bool Click(headless::Headless& h, pf::Object& button);
  void BackKey(headless::Headless& h);
  void Frame(headless::Headless& h, double seconds);

  // The first thing found wrong, or empty.
  const std::string& problem() const { return problem_; }

 private:
  class Deck {
   public:
    void Reset(const std::vector<std::string>& cards);
    // Part of a pass already dealt: `left` are the cards still to come.
    void Resume(const std::vector<std::string>& cards, const std::vector<std::string>& left);
    bool empty() const { return size_ == 0; }
    bool Deal(const std::string& card);  // false: not among the cards left in this pass

   private:
    std::map<std::string, int> all_, left_;
    size_t size_ = 0, leftCount_ = 0;
  };

  void Count(Invariant i, const std::string& scene) { ++counts_[scene][i]; }
  void Fail(Invariant i, const std::string& what);
  void Opened(headless::Headless& h);
  void Dealt(Deck& deck, const std::string& shown, const std::string& scene, const char* game);
  void EveryFrame(headless::Headless& h);
  void CheckTexts(pf::App& app);
  void CheckPads(pf::App& app);
  void CheckCounters(headless::Headless& h);
  void CheckRuleta(pf::App& app);
  void CheckStore(headless::Headless& h);

  Counts& counts_;
  Store& store_;
  std::string problem_;

  // This run.
  bool readsFail_ = false, writesFail_ = false;
  std::map<std::string, std::u16string> atLaunch_;
  bool counterCanGoNegative_[2] = {false, false};  // stored negative at launch
  Deck papa_;
  bool papaLost_ = false;  // a challenge was dealt unseen
  // This screen.
  int screen_ = -1;  // id of the screen's first object
  Deck deck_;
  std::string backTarget_, backFrom_;
  float papaFuse_ = 0;
  bool qsReturn_ = false, qsEnd_ = false;
};

}  // namespace soak
