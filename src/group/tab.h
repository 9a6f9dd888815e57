// What a result screen adds for La noche: a chip for each player the result
// made drink, counted as it shows ("No tomó" takes it back, and a second tap
// counts it again), and the water card when a player is due one. Nothing of
// it shows without a players' list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "group/night.h"
#include "platform/ui.h"

namespace group {

class Tab : public pf::Component {
 public:
  struct Chip {
    pf::Object* button = nullptr;
    Drink drink;
    bool undone = false;
  };
  pf::Object* strip = nullptr;
  std::array<Chip, kMaxPlayers> chips;
  pf::Object* card = nullptr;
  pf::Object* cardText = nullptr;
  std::string cardName;

  // Counts the result's drinks, shows their chips and, when one is due, the
  // water card. Call once per result shown.
  void Show(Game game, const std::vector<Drink>& drinks);
  // Hides the chips and the card (a new round starts).
  void Hide();
  bool Receive(std::string_view m, const pf::Arg& arg) override;

  const std::vector<Drink>& counted() const { return counted_; }

 private:
  void Toggle(int index);
  void Draw(int index);
  Game game_ = Game::Papa;
  std::vector<Drink> counted_;
};

// One chip, which says which it is.
class TabChip : public pf::Component {
 public:
  int index = 0;
  pf::Object* tab = nullptr;
  bool Receive(std::string_view m, const pf::Arg& arg) override;
};

// Builds the tab under `parent`: the chips in `strip` (rows of four, up to
// three rows of 44 px with 4 px between), the water card in `card`. Both
// start hidden.
Tab& BuildTab(pf::Scene& s, pf::Object* parent, const pf::ui::Rect& strip, const pf::ui::Rect& card);

}  // namespace group
