/*
 * Counts the drinks of a result and lets a tap take each back or count it again. BuildTab makes
 * all the objects once, hidden; Show fills the chips, and chip i stands for counted_[i] until
 * Hide. A chip's click goes to its own TabChip, which adds the index and passes it to the root
 * object, where Tab switches the count. The water card's two buttons send their messages straight
 * to that root.
 */
#include "group/tab.h"

using pf::Object;
using namespace pf::ui;

namespace group {

void Tab::Show(Game game, const std::vector<Drink>& drinks) {
  Hide();
  game_ = game;
  counted_ = Count(app(), game, drinks);
  const int n = std::min(static_cast<int>(counted_.size()), static_cast<int>(chips.size()));
  for (int i = 0; i < static_cast<int>(chips.size()); ++i) {
    Chip& c = chips[static_cast<size_t>(i)];
    c.undone = false;
    c.button->SetActive(i < n);
    if (i < n) {
      c.drink = counted_[static_cast<size_t>(i)];
      Draw(i);
    }
  }
  strip->SetActive(n > 0);
  // Asked after Count, so that the answer can take in the drinks just added.
  if (std::optional<Player> due = WaterDue(app())) {
    cardName = due->name;
    cardText->SetText(due->name + ", ¿un vaso de agua?");
    cardText->SetStyle("night-water-text fit announce " + ColorStyle(due->color));
    card->SetActive(true);
  }
}

// The pointers are null until BuildTab sets them, hence the checks. Clearing counted_ makes Toggle
// ignore any index until the next Show; the drinks themselves stay counted.
void Tab::Hide() {
  if (strip) strip->SetActive(false);
  if (card) card->SetActive(false);
  counted_.clear();
}

void Tab::Draw(int index) {
  const Chip& c = chips[static_cast<size_t>(index)];
  const Player* p = nullptr;
  for (const Player& q : Load(app()).players)
    if (q.name == c.drink.name) p = &q;
  const std::string sips = std::to_string(c.drink.sips);
  // The second line says what a tap would do, not the present state: "+2" with "No tomó" while
  // counted, "Sí tomó" once taken back.
  c.button->SetText(c.undone ? c.drink.name + "\nSí tomó" : c.drink.name + " +" + sips + "\nNo tomó");
  c.button->SetStyle(std::string("btn night-chip fit ") + (p ? ColorStyle(p->color) : "") + (c.undone ? " undone" : ""));
}

void Tab::Toggle(int index) {
  if (index < 0 || index >= static_cast<int>(counted_.size()) || index >= static_cast<int>(chips.size())) return;
  Chip& c = chips[static_cast<size_t>(index)];
  // undone still holds the state before the tap, so true means the drink is counted again; it
  // flips only afterwards.
  if (c.undone) Count(app(), game_, {c.drink});
  else Uncount(app(), game_, c.drink);
  c.undone = !c.undone;
  app().device().Vibrate(25);
  Draw(index);
}

bool Tab::Receive(std::string_view m, const pf::Arg& arg) {
  if (pf::Is(m, "NoTomo")) {
    if (const int* i = std::get_if<int>(&arg)) Toggle(*i);
    return true;
  }
  if (pf::Is(m, "TomeAgua")) {
    DrankWater(app(), cardName);
    card->SetActive(false);
    return true;
  }
  if (pf::Is(m, "Despues")) return card->SetActive(false), true;
  return false;
}

// The incoming argument is dropped for the chip's own index, which is how Tab tells one button
// from another.
bool TabChip::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "NoTomo")) return tab->SendMessage(m, index), true;
  return false;
}

void Tab::LayOutChips(const Rect& r, int n, int columns, float tall) {
  if (n <= 0) return;
  Place(*strip, r);
  const float w = (r.width - 4.0f * (columns - 1)) / columns;
  for (int i = 0; i < n; ++i) {
    // The last row may be short. With 6 chips, 4 columns and a width of 412, w is 100; the second
    // row holds 2, so left is (412 - 200 - 4) / 2 = 104.
    const int inRow = std::min(columns, n - i / columns * columns);
    const float left = (r.width - inRow * w - (inRow - 1) * 4.0f) / 2;
    Place(*chips[static_cast<size_t>(i)].button, {left + (i % columns) * (w + 4), (tall + 4) * (i / columns), w, tall});
  }
}

Tab& BuildTab(pf::Scene& s, Object* parent, const Rect& strip, const Rect& card, bool rows, PlaceFn place) {
  Object& root = s.Create("Noche", parent);
  Place(root, {0, 0, parent ? parent->width() : pf::kScreenW, parent ? parent->height() : pf::kScreenH});
  Tab& tab = root.Add<Tab>();
  tab.strip = &Panel(s, "NocheAnotado", &root, strip, "night-strip");
  place(*tab.strip, strip);
  tab.strip->SetLabel("Anotado para La noche");
  const float w = (strip.width - 12) / 4;
  for (int i = 0; i < kMaxPlayers; ++i) {
    const Rect r = rows ? Rect{(w + 4) * static_cast<float>(i % 4), 48.0f * static_cast<float>(i / 4), w, 44}
                        : Rect{0, 0, strip.width, strip.height};
    Object& b = Button(s, "NoTomo", tab.strip, r, "", nullptr, "NoTomo", "btn night-chip");
    place(b, r);
    // The click goes to the button itself, where the TabChip added below answers it.
    b.SetOnClick(&b, "NoTomo");
    b.SetFontSize(rows ? 46 : 48);
    auto& chip = b.Add<TabChip>();
    chip.index = i;
    chip.tab = &root;
    tab.chips[static_cast<size_t>(i)].button = &b;
  }
  tab.strip->SetActive(false);

  tab.card = &Panel(s, "Agua", &root, card, "night-water");
  place(*tab.card, card);
  const Rect text{8, 4, card.width - 16, card.height - (rows ? 68 : 70)};
  tab.cardText = &Label(s, "AguaTexto", tab.card, text, "", 50, "night-water-text fit");
  place(*tab.cardText, text);
  // Three gaps of 8 px come off the width: at 324 each button is 150 wide and the second starts at
  // 166. The buttons end 6 px above the card's bottom.
  const float bw = (card.width - 24) / 2, top = card.height - 62;
  const Rect yes{8, top, bw, 56}, later{16 + bw, top, bw, 56};
  place(Button(s, "TomeAgua", tab.card, yes, "Tomé agua", &root, "TomeAgua", "btn primary"), yes);
  place(Button(s, "Despues", tab.card, later, "Después", &root, "Despues", "btn ghost"), later);
  tab.card->SetActive(false);
  return tab;
}

}  // namespace group
