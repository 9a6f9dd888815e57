// Mi ruleta: the group's wheels spun to a result with even odds per slot,
// the editor's refusals, and the list's edits.
#include <gtest/gtest.h>

#include <cmath>

#include "group/decks.h"
#include "headless/headless.h"
#include "ruleta/ruleta.h"

using headless::Headless;

namespace {

// Gives the same wheel for the same n, so tests can call it again to compare. Slots 0, 3, 6 and so
// on get a long text and the others a short one; the number in each keeps them distinct, as a
// wheel takes no repeats.
group::List Wheel(int n) {
  group::List w{"Previa " + std::to_string(n), {}};
  for (int i = 0; i < n; ++i) w.items.push_back(i % 3 ? "Prenda " + std::to_string(i) : "Cantá el himno " + std::to_string(i) + " veces parado en una silla mirando a la pared");
  return w;
}

// Goes the way a player would, through the menu and the Ruleta. A tap changes scene on the
// following frame, and one more lets the new scene start.
void ToList(Headless& h) {
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonRuleta");
  h.Frame();
  h.Tap("MiRuleta");
  h.Frame();
  ASSERT_EQ(h.scene(), "Mi ruleta");
  h.Frame();
}

// From the list, the first wheel on screen.
void ToWheel(Headless& h) {
  ToList(h);
  h.Tap("Girar");
  h.Frame();
  ASSERT_EQ(h.scene(), "Ruleta propia");
  h.Frame();
}

// One spin to its result: the slot the panel shows. Every eighth spin an
// advert covers the game, and the back key closes it.
int SpinOnce(Headless& h) {
  h.Tap("Spin");
  if (h.ads.Covering()) h.Press(pf::key::Escape);
  pf::Object& panel = h.Find("endCanvas");
  for (int steps = 0; !panel.activeSelf() && steps < 400; ++steps) h.Frame(pf::App::fixedDeltaTime);
  // Gives -1 when the wheel has not stopped in 400 steps. gtest's ASSERT cannot be used in a
  // function that returns a value, so the caller must check before using the result as an index.
  if (!panel.activeSelf()) return -1;
  const int k = h.Get<ruleta::EndCanvas>("endCanvas").selected();
  h.Tap("BContinuar");
  h.Frame();
  return k;
}

TEST(MiRuleta, WheelsOfTwoAndOfTwentyFourSpinToOneOfTheirTexts) {
  // The smallest and the largest wheel the editor accepts.
  for (int n : {2, 24}) {
    Headless h;
    ASSERT_EQ(group::Create(h.app(), group::Kind::Wheel, Wheel(n).name, Wheel(n).items), group::Problem::None);
    ToWheel(h);
    EXPECT_EQ(h.Find("Titulo").text(), Wheel(n).name);
    // A reference to the live slots, so the check after each spin sees any change the spin made.
    const auto& slots = h.Get<ruleta::OwnSlots>("MainCamera");
    ASSERT_EQ(static_cast<int>(slots.iString.size()), n);
    for (int spin = 0; spin < 3; ++spin) {
      h.Tap("Spin");
      pf::Object& panel = h.Find("endCanvas");
      for (int steps = 0; !panel.activeSelf(); ++steps) {
        ASSERT_LT(steps, 300) << n << " slots: stops within 6 s";
        h.Frame(pf::App::fixedDeltaTime);
      }
      const int k = h.Get<ruleta::EndCanvas>("endCanvas").selected();
      ASSERT_GE(k, 0);
      ASSERT_LT(k, n);
      EXPECT_EQ(h.Find("prenda").text(), Wheel(n).items[k]) << "the full text";
      // The slot under the pointer: the wheel's angle falls inside slot k.
      const float a = 360.0f / n, z = h.Find("Rueda").localEuler().z;
      // Slot k is centred on k times the slot's width, and remainder folds the difference into
      // -180 to 180, so a wheel at 358 degrees is -2 from slot 0.
      const float off = std::remainder(z - k * a, 360.0f);
      // With 24 slots the width is 15, so the stop must be under 7 degrees from the centre: half a
      // slot less half a degree, which keeps it off the dividing lines.
      EXPECT_LT(std::fabs(off), a / 2 - 0.5f) << n << " slots, spin " << spin;
      h.Tap("BContinuar");
      h.Frame();
      EXPECT_EQ(slots.iString, Wheel(n).items) << "the texts stay";
    }
    h.Press(pf::key::Escape);
    h.Frame();
    EXPECT_EQ(h.scene(), "Mi ruleta");
  }
}

TEST(MiRuleta, EverySlotComesUpAsOftenAsTheOthers) {
  for (int n : {2, 7, 24}) {
    Headless h(nullptr, 20270103);
    group::Create(h.app(), group::Kind::Wheel, "Pareja", Wheel(n).items);
    ToWheel(h);
    // Forty spins for each slot whatever the size, so 80 for two slots and 960 for twenty-four.
    const int spins = 40 * n;
    std::vector<int> seen(n);
    for (int i = 0; i < spins; ++i) {
      const int k = SpinOnce(h);
      ASSERT_GE(k, 0) << "spin " << i;
      ++seen[k];
    }
    // Chi-square with n − 1 degrees of freedom, far in its tail.
    double chi = 0;
    const double expected = static_cast<double>(spins) / n;
    for (int c : seen) chi += (c - expected) * (c - expected) / expected;
    const double df = n - 1;
    // Chi-square has mean df and variance 2·df, so the limit is five deviations above the mean,
    // plus 3. For 7 slots that is 6 + 17.3 + 3, about 26.3; for 2 it is about 11.1, and a split of
    // 46 to 34 scores only 1.8.
    EXPECT_LT(chi, df + 5 * std::sqrt(2 * df) + 3) << n << " slots";
    for (int c : seen) EXPECT_GT(c, 0) << n << " slots";
  }
}

// One editing session in which each step builds on the last: refused texts must not enter the
// wheel, or the counts further down would be off.
TEST(MiRuleta, TheEditorRefusesWhatIsNotAWheelInOneLine) {
  Headless h;
  ToList(h);
  h.Tap("Nueva");
  h.Frame();
  ASSERT_EQ(h.scene(), "Editar ruleta");
  h.Frame();
  const pf::Object& notice = h.Find("Aviso");
  auto add = [&](const std::string& text) {
    h.Type("Prenda", text);
    h.Tap("Agregar");
    h.Frame();
  };
  auto save = [&](const std::string& name) {
    h.Type("NombreRuleta", name);
    h.Tap("Guardar");
    h.Frame();
  };
  save("Previa");
  EXPECT_EQ(notice.text(), "Faltan prendas: sumá al menos 2 para girarla.");
  add("Tomá un trago");
  save("Previa");
  // The name is fine in both tries, so the notice is about the count: none, then one, are both
  // short of 2.
  EXPECT_EQ(notice.text(), "Faltan prendas: sumá al menos 2 para girarla.");
  add("   ");
  EXPECT_EQ(notice.text(), "Escribí la prenda: con espacios solos no hay nada que hacer.");
  h.Type("Prenda", std::string(121, 'a'));
  EXPECT_EQ(h.Find("Prenda").text(), std::string(120, 'a')) << "the field keeps 120 letters";
  add("TOMÁ UN TRAGO");
  EXPECT_EQ(notice.text(), "«TOMÁ UN TRAGO» ya está en la ruleta.");
  add("<b>");
  EXPECT_EQ(notice.text(), "Los signos < y > no van: escribila sin ellos.");
  add(std::string(120, 'b'));
  // An accepted text takes the "problem" style away again. With this one the wheel has two, so the
  // next save can fail only for its name.
  EXPECT_EQ(notice.style(), "notice");
  save("  ");
  EXPECT_EQ(notice.text(), "Ponele un nombre a la ruleta.");
  EXPECT_EQ(notice.style(), "notice problem");
  h.Type("NombreRuleta", std::string(12, 'x') + "ñ" + std::string(12, 'x'));
  // 25 letters typed, 24 kept. The ñ takes two bytes, so a limit counted in bytes would have cut
  // one letter more.
  EXPECT_EQ(h.Find("NombreRuleta").text(), std::string(12, 'x') + "ñ" + std::string(11, 'x')) << "the field keeps 24 letters";
  EXPECT_TRUE(group::LoadLists(h.app(), group::Kind::Wheel).lists.empty()) << "nothing kept while refused";
  // Twenty-two more on top of the two already in make 24, and the next is refused.
  for (int i = 3; i <= 24; ++i) add("Prenda " + std::to_string(i));
  add("Una más");
  EXPECT_EQ(notice.text(), "Ya son 24, el máximo. Sacá una para sumar otra.");
  // ✕ takes one out; then it saves, and the list says so.
  h.Tap("Sacar");
  h.Frame();
  save(" Previa ");
  ASSERT_EQ(h.scene(), "Mi ruleta");
  h.Frame();
  const auto& lists = group::LoadLists(h.app(), group::Kind::Wheel).lists;
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].name, "Previa");
  // 24 less the one taken out; the texts refused along the way left nothing behind.
  EXPECT_EQ(lists[0].items.size(), 23u);
  EXPECT_EQ(lists[0].items[0], std::string(120, 'b')) << "the first went out";
  EXPECT_EQ(h.Find("Aviso").text(), "Guardamos «Previa».");
  // A second wheel may not take the name.
  h.Tap("Nueva");
  h.Frame();
  h.Frame();
  add("Uno");
  add("Dos");
  save("PREVIA");
  // Names clash ignoring case, and the notice quotes the name as typed now, not as stored.
  EXPECT_EQ(h.Find("Aviso").text(), "Ya hay una ruleta que se llama «PREVIA».");
}

}  // namespace
