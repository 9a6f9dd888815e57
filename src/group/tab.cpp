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
  if (std::optional<Player> due = WaterDue(app())) {
    cardName = due->name;
    cardText->SetText(due->name + ", ¿un vaso de agua?");
    cardText->SetStyle("night-water-text fit announce " + ColorStyle(due->color));
    card->SetActive(true);
  }
}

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
  c.button->SetText(c.undone ? c.drink.name + "\nSí tomó" : c.drink.name + " +" + sips + "\nNo tomó");
  c.button->SetStyle(std::string("btn night-chip fit ") + (p ? ColorStyle(p->color) : "") + (c.undone ? " undone" : ""));
}

void Tab::Toggle(int index) {
  if (index < 0 || index >= static_cast<int>(counted_.size()) || index >= static_cast<int>(chips.size())) return;
  Chip& c = chips[static_cast<size_t>(index)];
  if (c.undone) Count(app(), game_, {c.drink});
  else Uncount(app(), game_, c.drink);
  c.undone = !c.undone;
  app().device().Vibrate(25);
  Draw(index);
}

bool Tab::Receive(std::string_view m, const pf::Arg& arg) {
  if (m == "NoTomo") {
    if (const int* i = std::get_if<int>(&arg)) Toggle(*i);
    return true;
  }
  if (m == "TomeAgua") {
    DrankWater(app(), cardName);
    card->SetActive(false);
    return true;
  }
  if (m == "Despues") return card->SetActive(false), true;
  return false;
}

bool TabChip::Receive(std::string_view m, const pf::Arg&) {
  if (m == "NoTomo") return tab->SendMessage(m, index), true;
  return false;
}

Tab& BuildTab(pf::Scene& s, Object* parent, const Rect& strip, const Rect& card) {
  Object& root = s.Create("Noche", parent);
  Place(root, {0, 0, parent ? parent->width() : pf::kScreenW, parent ? parent->height() : pf::kScreenH});
  Tab& tab = root.Add<Tab>();
  tab.strip = &Panel(s, "NocheAnotado", &root, strip, "night-strip");
  tab.strip->SetLabel("Anotado para La noche");
  const float w = (strip.width - 12) / 4;
  for (int i = 0; i < kMaxPlayers; ++i) {
    const Rect r{(w + 4) * static_cast<float>(i % 4), 48.0f * static_cast<float>(i / 4), w, 44};
    Object& b = Button(s, "NoTomo", tab.strip, r, "", nullptr, "NoTomo", "btn night-chip");
    b.SetOnClick(&b, "NoTomo");
    b.SetFontSize(36);
    auto& chip = b.Add<TabChip>();
    chip.index = i;
    chip.tab = &root;
    tab.chips[static_cast<size_t>(i)].button = &b;
  }
  tab.strip->SetActive(false);

  tab.card = &Panel(s, "Agua", &root, card, "night-water");
  tab.cardText = &Label(s, "AguaTexto", tab.card, {8, 6, card.width - 16, 40}, "", 50, "night-water-text fit");
  const float bw = (card.width - 24) / 2;
  Button(s, "TomeAgua", tab.card, {8, card.height - 54, bw, 48}, "Tomé agua", &root, "TomeAgua", "btn primary");
  Button(s, "Despues", tab.card, {16 + bw, card.height - 54, bw, 48}, "Después", &root, "Despues", "btn ghost");
  tab.card->SetActive(false);
  return tab;
}

}  // namespace group
