// "La noche" on the menu and its own screen: the chart of a scripted night,
// its order and numbers, the game named, the time, the confirmation before a
// new night and the picture asked of the host.
#include <gtest/gtest.h>

#include "group/level.h"
#include "group/night.h"
#include "group/players.h"
#include "headless/headless.h"

using group::Game;
using headless::Headless;

namespace {

// A row as the eye and a screen reader take it (its style and bar length apart).
struct Row {
  std::string name, sips, water, label, style;
  float bar;
  bool operator==(const Row& o) const {
    return name == o.name && sips == o.sips && water == o.water && label == o.label;
  }
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.label << " [" << r.name << "|" << r.sips << "|" << r.water << "]";
}

// The chart's rows as shown, top to bottom.
std::vector<Row> Rows(Headless& h) {
  std::vector<Row> out;
  for (auto& o : h.app().scene().objects()) {
    if (o->name() != "Fila" || !o->activeInHierarchy()) continue;
    Row r{o->Find("Nombre")->text(), o->Find("Barra")->text(), "", o->label(), o->style(), o->Find("Barra")->width()};
    if (o->Find("Agua")->activeSelf()) r.water = o->Find("Agua")->text();
    out.push_back(r);
  }
  return out;
}

// A design rectangle {left, top, right, bottom} of an object on a full-screen scene.
std::array<float, 4> Box(const pf::Object& o) {
  const pf::Vec3 p = o.position();
  const float left = pf::kScreenW / 2 + p.x - o.width() / 2, top = pf::kScreenH / 2 - p.y - o.height() / 2;
  return {left, top, left + o.width(), top + o.height()};
}

class LaNoche : public ::testing::Test {
 protected:
  pf::MemorySettings store;
  std::unique_ptr<Headless> h;

  void Launch(const std::vector<std::string>& names) {
    std::vector<group::Player> list;
    for (const std::string& n : names) list.push_back({n, static_cast<int>(list.size())});
    if (!names.empty()) store.values[group::kPlayersKey] = group::Serialize(list);
    store.SetInt(group::kAdultKey, 1);  // a returning group: no question for adults over the menu
    h = std::make_unique<Headless>(&store);
    ASSERT_TRUE(h->RunUntilScene("Menu"));
    h->Frame();
  }
  void Open(const std::string& scene) {
    h->app().LoadScene(scene);
    h->Frame();
    h->Frame();
    ASSERT_EQ(h->scene(), scene);
  }
  void Count(Game g, const std::vector<group::Drink>& drinks) { group::Count(h->app(), g, drinks); }
};

TEST_F(LaNoche, TheChartShowsEachPlayersSipsBiggestFirstTiesInTheOrderTheySit) {
  Launch({"Ana", "Beto", "Caro", "Dani", "Eli"});
  Count(Game::Ruleta, {{"Dani", 4}, {"Ana", 3}, {"Zoe", 9}});  // Zoe is not on the list
  Count(Game::Papa, {{"Beto", 5}, {"Caro", 7}, {"Eli", 2}});
  Count(Game::Ruleta, {{"Dani", 3}});                // Dani ties with Caro, who sits before her
  group::Uncount(h->app(), Game::Papa, {"Eli", 2});  // "No tomó": nothing drunk, but water all the same
  group::DrankWater(h->app(), "Eli");
  group::DrankWater(h->app(), "Ana");
  group::DrankWater(h->app(), "Ana");
  Count(Game::QueSoy, {{"Beto", 1}});
  h->device.clock += 2 * 3600 + 15 * 60 + 59;
  Open("La noche");

  const std::vector<Row> rows = Rows(*h);
  EXPECT_EQ(rows, (std::vector<Row>{
                      {"Caro", "7", "", "Caro, 7 tragos", "", 0},
                      {"Dani", "7", "", "Dani, 7 tragos", "", 0},
                      {"Beto", "6", "", "Beto, 6 tragos", "", 0},
                      {"Ana", "3", "💧 2", "Ana, 3 tragos, 2 vasos de agua", "", 0},
                      {"Eli", "0", "💧 1", "Eli, 0 tragos, 1 vaso de agua", "", 0},
                  }));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].style, "night-row pc3");  // each in the player's colour
  EXPECT_EQ(rows[3].style, "night-row pc1");
  // The bars follow the numbers: the biggest the longest, a tie alike.
  EXPECT_EQ(rows[0].bar, rows[1].bar);
  EXPECT_GT(rows[1].bar, rows[2].bar);
  EXPECT_GT(rows[2].bar, rows[3].bar);
  EXPECT_GT(rows[3].bar, rows[4].bar);
  EXPECT_GT(rows[4].bar, 0);
  // La papa gave 12, the Ruleta 10, Que soy 1.
  EXPECT_EQ(h->Find("MasTomo").text(), "Lo que más hizo tomar: La papa (12\u00a0tragos)");
  EXPECT_EQ(h->Find("Desde").text(), "Arrancó hace 2 h 15 min");
  EXPECT_FALSE(h->Find("Aviso").activeInHierarchy());

  // The picture is the host's to make.
  h->Tap("Compartir");
  EXPECT_EQ(h->device.requests, (std::vector<std::string>{"share-night"}));
  EXPECT_EQ(h->device.requestTexts, (std::vector<std::string>{"la-noche.png"}));

  // The phone's back key, like "Listo", leads to the menu.
  h->Press(pf::key::Escape);
  h->Frame();
  EXPECT_EQ(h->scene(), "Menu");
}

TEST_F(LaNoche, TheTimeSinceTheStartAndTheGameNamedReadNaturally) {
  Launch({"Ana", "Beto"});
  Count(Game::Concentrados, {{"Ana", 1}});
  Open("La noche");
  EXPECT_EQ(h->Find("MasTomo").text(), "Lo que más hizo tomar: Concentrados (1\u00a0trago)");
  EXPECT_EQ(Rows(*h).at(0).label, "Ana, 1 trago");
  struct Case {
    double after;
    const char* shown;
  } cases[] = {
      {0, "Arrancó recién"},
      {59, "Arrancó recién"},
      {60, "Arrancó hace 1 min"},
      {59 * 60, "Arrancó hace 59 min"},
      {3600, "Arrancó hace 1 h"},
      {3600 + 60, "Arrancó hace 1 h 1 min"},
      {13 * 3600 + 5 * 60, "Arrancó hace 13 h 5 min"},  // a night that goes on past its length, while it is open
      {-300, "Arrancó recién"},                         // the phone's clock put back
  };
  const double start = h->device.clock;
  for (const Case& c : cases) {
    h->device.clock = start + c.after;
    h->Frame();  // the open screen keeps the time up to date
    EXPECT_EQ(h->Find("Desde").text(), c.shown) << c.after;
  }
  // A tie between games names the first of them in the games' order.
  Count(Game::QueSoy, {{"Beto", 3}});
  Count(Game::Papa, {{"Beto", 3}});
  Open("La noche");
  EXPECT_EQ(h->Find("MasTomo").text(), "Lo que más hizo tomar: La papa (3\u00a0tragos)");
}

TEST_F(LaNoche, NuevaNocheAsksFirstCancelKeepsTheNightYesClearsItAndGoesToTheMenu) {
  Launch({"Ana", "Beto"});
  Count(Game::Ruleta, {{"Ana", 4}, {"Beto", 2}});
  const std::string kept = store.GetString(group::kNightKey);
  Open("La noche");
  EXPECT_FALSE(h->Find("Confirmar").activeInHierarchy());
  h->Tap("NuevaNoche");
  h->Frame();
  ASSERT_TRUE(h->Find("Confirmar").activeInHierarchy());
  EXPECT_EQ(h->Find("Pregunta").text(), "¿Empezar una noche nueva?");
  h->Tap("CancelarNuevaNoche");
  h->Frame();
  EXPECT_FALSE(h->Find("Confirmar").activeInHierarchy());
  EXPECT_EQ(h->scene(), "La noche");
  EXPECT_EQ(store.GetString(group::kNightKey), kept);
  EXPECT_EQ(Rows(*h).size(), 2u);

  // Leaving with the question open answers nothing.
  h->Tap("NuevaNoche");
  h->Press(pf::key::Escape);
  h->Frame();
  EXPECT_EQ(h->scene(), "Menu");
  EXPECT_EQ(store.GetString(group::kNightKey), kept);
  EXPECT_TRUE(h->TryFind("BotonNoche"));

  Open("La noche");
  h->Tap("NuevaNoche");
  h->Frame();
  h->Tap("SiNuevaNoche");
  h->Frame();
  h->Frame();
  EXPECT_EQ(h->scene(), "Menu");
  EXPECT_EQ(store.GetString(group::kNightKey), "1\n0\n");
  EXPECT_FALSE(group::NightShown(h->app()));
  EXPECT_FALSE(h->TryFind("BotonNoche"));  // the menu as before the night
  // Opened all the same (nothing on the menu leads there now), it says there is nothing yet.
  Open("La noche");
  EXPECT_TRUE(Rows(*h).empty());
  EXPECT_EQ(h->Find("MasTomo").text(), "Todavía no hay nada anotado esta noche.");
  EXPECT_FALSE(h->Find("Compartir").activeInHierarchy());
  EXPECT_FALSE(h->Find("NuevaNoche").activeInHierarchy());
}

TEST_F(LaNoche, TheMenuShowsLaNocheOnlyWithAListAndSomethingCountedAndKeepsEverythingApart) {
  // The menu as it has always been, to compare with.
  Launch({});
  std::vector<std::array<float, 4>> before;
  for (const char* b : {"BotonYoNunca", "BotonQueSoy", "BotonJugadores", "BotonNivel", "Instagram"})
    before.push_back(Box(h->Find(b)));
  EXPECT_FALSE(h->TryFind("BotonNoche"));

  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::string night;  // stored
    bool shown;
  } cases[] = {
      {"a list, nothing counted", {"Ana", "Beto"}, "", false},
      {"a list, a sip", {"Ana", "Beto"}, "1\n1798761600\n0\t1\t0\t1\t0\t0,0,1,0\tAna\n", true},
      {"a list, water only", {"Ana", "Beto"}, "1\n1798761600\n0\t0\t1\t0\t0\t0,0,0,0\tAna\n", true},
      {"a list, all taken back", {"Ana", "Beto"}, "1\n1798761600\n0\t0\t0\t0\t0\t0,0,0,0\tAna\n", false},
      {"a night but one name", {"Ana"}, "1\n1798761600\n0\t3\t0\t3\t0\t0,0,3,0\tAna\n", false},
      {"a night older than its length", {"Ana", "Beto"}, "1\n1798700000\n0\t3\t0\t3\t0\t0,0,3,0\tAna\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.values.clear();
    if (!c.night.empty()) store.values[group::kNightKey] = c.night;
    Launch(c.names);
    ASSERT_EQ(h->TryFind("BotonNoche") != nullptr, c.shown);
    if (!c.shown) {
      std::vector<std::array<float, 4>> now;
      for (const char* b : {"BotonYoNunca", "BotonQueSoy", "BotonJugadores", "BotonNivel", "Instagram"})
        now.push_back(Box(h->Find(b)));
      EXPECT_EQ(now, before);
      continue;
    }
    // Every button of the menu keeps clear of the others, on the stage.
    std::vector<const pf::Object*> buttons;
    for (auto& o : h->app().scene().objects())
      if (o->kind() == pf::Kind::Button && o->activeInHierarchy()) buttons.push_back(o.get());
    ASSERT_GE(buttons.size(), 10u);
    for (size_t i = 0; i < buttons.size(); ++i) {
      const auto a = Box(*buttons[i]);
      EXPECT_TRUE(a[0] >= 0 && a[1] >= 0 && a[2] <= pf::kScreenW && a[3] <= pf::kScreenH) << buttons[i]->name();
      EXPECT_GE(a[3] - a[1], 56) << buttons[i]->name();  // 44 px on the smallest phone
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const auto b = Box(*buttons[j]);
        EXPECT_TRUE(a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1])
            << buttons[i]->name() << " and " << buttons[j]->name();
      }
    }
    EXPECT_EQ(h->Find("BotonNoche").text(), "La noche");
    h->Tap("BotonNoche");
    h->Frame();
    EXPECT_EQ(h->scene(), "La noche");
  }
}

TEST_F(LaNoche, TwelvePlayersShowAndAStoreThatCannotKeepTheCountSaysSo) {
  struct Case {
    const char* what;
    bool failWrites;
    std::string stored;
    bool notice;
  } cases[] = {
      {"kept", false, "", false},
      {"a store that refuses", true, "", true},
      {"a newer build's night, never written over", false, "2\nde otra versión\n", true},
  };
  std::vector<std::string> names;
  for (int i = 0; i < group::kMaxPlayers; ++i) names.push_back("Jugador " + std::to_string(i + 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.values.clear();
    store.failWrites = false;
    if (!c.stored.empty()) store.values[group::kNightKey] = c.stored;
    Launch(names);
    store.failWrites = c.failWrites;
    for (int i = 0; i < group::kMaxPlayers; ++i) Count(Game::QueSoy, {{names[static_cast<size_t>(i)], i + 1}});
    Open("La noche");
    EXPECT_EQ(h->Find("Aviso").activeInHierarchy(), c.notice);
    if (c.notice) {
      EXPECT_EQ(h->Find("Aviso").text(), "El celu no deja guardar la cuenta: vale mientras no cierres el juego.");
    }
    const std::vector<Row> rows = Rows(*h);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().label, "Jugador 12, 12 tragos");
    EXPECT_EQ(rows.back().label, "Jugador 1, 1 trago");
    // One leaves, a thirteenth joins and drinks most: the twelve biggest show.
    group::Remove(h->app(), 0);
    group::Add(h->app(), "Jugador 13");
    Count(Game::Papa, {{"Jugador 13", 20}});
    Open("La noche");
    const std::vector<Row> after = Rows(*h);
    ASSERT_EQ(after.size(), 12u);
    EXPECT_EQ(after.front().label, "Jugador 13, 20 tragos");
    EXPECT_EQ(after[1].label, "Jugador 12, 12 tragos");
    EXPECT_EQ(after.back().label, "Jugador 2, 2 tragos");
    if (!c.stored.empty()) {
      EXPECT_EQ(store.values[group::kNightKey], c.stored);
    }
  }
}

}  // namespace
