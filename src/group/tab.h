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
  // The strip at `r` and its first `n` chips in rows of `columns`, each row
  // centred, `tall` px each with 4 px between (nothing with no chips).
  void LayOutChips(const pf::ui::Rect& r, int n, int columns, float tall);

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

// Builds the tab under `parent`: the chips in `strip`, the water card in
// `card` with its text over two buttons of 56 px. Both start hidden. Each
// chip takes the whole strip (a result that makes one player drink), or, with
// `rows`, they start in rows of four for LayOutChips to place, a chip of
// three lines (a long name wraps). `place` puts each part at its rectangle
// in design px from its parent's top left (a screen whose units are not px
// passes its own).
using PlaceFn = void (*)(pf::Object&, const pf::ui::Rect&);
Tab& BuildTab(pf::Scene& s, pf::Object* parent, const pf::ui::Rect& strip, const pf::ui::Rect& card,
              bool rows = false, PlaceFn place = pf::ui::Place);

}  // namespace group
