// Yo nunca: categories, the deck and its passes, the interstitial cadence,
// and the players' own statements with their stored form.
#include <gtest/gtest.h>

#include <set>

#include "headless/headless.h"
#include "yonunca/yonunca.h"

using headless::Headless;
using yonunca::YNShared;

namespace {

YNShared& Shared(Headless& h) { return h.app().state<YNShared>(); }

void ToIntro(Headless& h) {
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonYoNunca");
  h.Frame();
  ASSERT_EQ(h.scene(), "Yo nunca intro");
  h.Frame();
  h.device.vibrations.clear();
}

void StartGame(Headless& h) {
  h.Tap("ComenzarSelected");
  h.Frame();
  ASSERT_EQ(h.scene(), "Yo nunca");
  h.Frame();  // screen start deals the first statement
}

std::string Shown(Headless& h) { return h.Find("text").text(); }

int Interstitials(Headless& h) {
  return static_cast<int>(std::count(h.ads.log.begin(), h.ads.log.end(), "interstitial.show"));
}

void OnlyOwn(Headless& h, std::vector<std::string> own) {
  auto& s = Shared(h);
  s.barderos = s.sexuales = s.alcoholicos = s.tranquilos = false;
  s.Personalizados = std::move(own);
}

}  // namespace

TEST(YoNunca, EachPassShowsEveryStatementOnceThenStartsAgain) {
  Headless h;
  ToIntro(h);
  OnlyOwn(h, {"a", "b", "c", "d", "e", " con espacios  "});
  StartGame(h);
  for (int pass = 0; pass < 3; ++pass) {
    std::multiset<std::string> seen;
    for (int i = 0; i < 6; ++i) {
      if (pass || i) h.Tap("NextButton");
      seen.insert(Shown(h));
    }
    EXPECT_EQ(seen, (std::multiset<std::string>{"a", "b", "c", "d", "e", " con espacios  "})) << "pass " << pass;
  }
}

TEST(YoNunca, FullDeckHasEveryChosenStatementOnceEvenOnASecondVisit) {
  Headless h;
  ToIntro(h);
  StartGame(h);
  h.Press(pf::key::Escape);
  ASSERT_EQ(h.scene(), "Yo nunca intro");
  h.Frame();
  h.Tap("Sexuales");  // off
  StartGame(h);
  auto& game = h.Get<yonunca::YNController>("YNController");
  EXPECT_EQ(game.GeneralList.size(), 93u + 59 + 97);
  EXPECT_EQ(Shared(h).Barderos.size(), 93u);
  std::set<std::string> seen{Shown(h)};
  for (size_t i = 1; i < game.GeneralList.size(); ++i) {
    h.Tap("NextButton");
    seen.insert(Shown(h));
  }
  std::set<std::string> all(game.GeneralList.begin(), game.GeneralList.end());
  EXPECT_EQ(seen, all);
}

TEST(YoNunca, SmallAndEmptyDecks) {
  Headless h;
  ToIntro(h);
  OnlyOwn(h, {"sola"});
  StartGame(h);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown(h), "sola");
    h.Tap("NextButton");
  }
  h.Tap("BackButton");
  h.Frame();
  OnlyOwn(h, {});
  StartGame(h);
  const std::string before = Shown(h);
  for (int i = 0; i < 19; ++i) h.Tap("NextButton");  // the empty deck still counts
  EXPECT_EQ(Shown(h), before);
  EXPECT_EQ(Interstitials(h), 1);
}

TEST(YoNunca, InterstitialEveryTwentiethDealCountingTheFirst) {
  Headless h;
  h.ads.loadSeconds = 0;
  ToIntro(h);
  StartGame(h);
  h.Frame();
  for (int press = 1; press <= 39; ++press) {
    h.Tap("NextButton");
    EXPECT_EQ(Interstitials(h), press >= 39 ? 2 : press >= 19 ? 1 : 0) << "press " << press;
    h.ads.CloseInterstitial();
  }
  h.Tap("BackButton");  // a new visit counts from zero
  h.Frame();
  StartGame(h);
  for (int press = 1; press <= 18; ++press) h.Tap("NextButton");
  EXPECT_EQ(Interstitials(h), 2);
  h.Tap("NextButton");
  EXPECT_EQ(Interstitials(h), 3);
}

TEST(YoNunca, FlagsAndTicksSurviveTheRunAndResetOnANewOne) {
  pf::MemorySettings store;
  Headless h(&store);
  ToIntro(h);
  for (const char* t : {"TickBarderos", "TickSexuales", "TickAlcoholicos", "TickTranquilos"})
    EXPECT_TRUE(h.Find(t).activeSelf()) << t;
  h.Tap("Barderos");
  EXPECT_TRUE(h.device.vibrations.empty());  // Barderos never vibrates
  h.Tap("Tranquilos");
  h.Tap("Sexuales");
  h.Tap("Sexuales");  // twice: back on
  EXPECT_EQ(h.device.vibrations, (std::vector<int>{25, 25, 25}));
  EXPECT_FALSE(h.Find("TickBarderos").activeSelf());
  h.Press(pf::key::Escape);
  ASSERT_EQ(h.scene(), "Menu");
  h.Tap("BotonYoNunca");
  h.Frame();
  h.Frame();
  EXPECT_FALSE(h.Find("TickBarderos").activeSelf());
  EXPECT_TRUE(h.Find("TickSexuales").activeSelf());
  EXPECT_FALSE(h.Find("TickTranquilos").activeSelf());
  h.Relaunch();
  ToIntro(h);
  EXPECT_TRUE(h.Find("TickBarderos").activeSelf());
  EXPECT_TRUE(Shared(h).barderos && Shared(h).tranquilos);
}

TEST(YoNunca, StoredFormLoadsAsWritten) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"A#B#", {"A", "B"}},
      {"A##B#", {"A", "", "B"}},
      {"A#B#resto", {"A", "B"}},
      {"sin numeral", {}},
      {"#", {""}},
      {" dos  espacios #\"comillas\"#<b>negrita</b>#😀#", {" dos  espacios ", "\"comillas\"", "<b>negrita</b>", "😀"}},
  };
  for (auto& [stored, expected] : cases) {
    pf::MemorySettings store;
    store.values["Personalizados"] = stored;
    Headless h(&store);
    EXPECT_EQ(Shared(h).Personalizados, expected) << stored;
  }
  // Thousands of statements and bytes that are not text load without trouble.
  std::string big;
  for (int i = 0; i < 5000; ++i) big += "frase " + std::to_string(i) + std::string(1, char(0x80 + i % 64)) + "#";
  pf::MemorySettings store;
  store.values["Personalizados"] = big;
  Headless h(&store);
  EXPECT_EQ(Shared(h).Personalizados.size(), 5000u);
}

TEST(YoNunca, AddListAndDeleteKeepTheStoreAndTheListEqual) {
  pf::MemorySettings store;
  Headless h(&store);
  ToIntro(h);
  h.Tap("CreateYN");
  h.Frame();
  h.Tap("BAdd");  // empty input: nothing, no vibration
  EXPECT_TRUE(h.device.vibrations.empty());
  for (const char* s : {"Canté \"Despacito\" en un velorio", "<script>alert(1)</script>", "Canté \"Despacito\" en un velorio"}) {
    h.Type("inputfield", s);
    h.Tap("BAdd");
  }
  EXPECT_EQ(h.device.vibrations, (std::vector<int>{50, 50, 50}));
  EXPECT_EQ(h.Find("inputfield").text(), "");
  EXPECT_EQ(store.GetString("Personalizados"),
            "Canté \"Despacito\" en un velorio#<script>alert(1)</script>#Canté \"Despacito\" en un velorio#");

  h.Tap("BShowList");
  h.Frame();
  ASSERT_EQ(h.scene(), "ShowYN");
  h.Frame();
  auto rows = [&] {
    std::vector<std::string> out;
    for (auto& o : h.app().scene().objects())
      if (o->name() == "YNText" && o->activeInHierarchy()) out.push_back(o->text());
    return out;
  };
  EXPECT_EQ(rows(), (std::vector<std::string>{"1: Canté \"Despacito\" en un velorio", "2: <script>alert(1)</script>",
                                              "3: Canté \"Despacito\" en un velorio"}));
  // Delete row 1: the other copy of the same text stays, renumbered.
  for (auto& o : h.app().scene().objects())
    if (o->name() == "DeleteItem" && o->activeInHierarchy()) {
      h.app().Click(o->id());
      break;
    }
  h.Frame();
  h.Frame();
  EXPECT_EQ(rows(), (std::vector<std::string>{"1: <script>alert(1)</script>", "2: Canté \"Despacito\" en un velorio"}));
  EXPECT_EQ(store.GetString("Personalizados"), "<script>alert(1)</script>#Canté \"Despacito\" en un velorio#");

  // The next deck has them, without restarting.
  h.Tap("BackButton");
  h.Frame();
  h.Tap("BackButton");
  h.Frame();
  OnlyOwn(h, Shared(h).Personalizados);
  StartGame(h);
  EXPECT_EQ(h.Get<yonunca::YNController>("YNController").GeneralList, Shared(h).Personalizados);
}

TEST(YoNunca, DeletingTheOnlyStatementEmptiesTheStore) {
  pf::MemorySettings store;
  store.values["Personalizados"] = "única#";
  Headless h(&store);
  ToIntro(h);
  h.Tap("CreateYN");
  h.Frame();
  h.Tap("BShowList");
  h.Frame();
  h.Frame();
  h.Tap("DeleteItem");
  h.Frame();
  h.Frame();
  EXPECT_EQ(store.GetString("Personalizados"), "");
  EXPECT_TRUE(Shared(h).Personalizados.empty());
  EXPECT_TRUE(h.Find("Vacia").activeInHierarchy());
}

TEST(YoNunca, HashIsKeptOutAndAFailedSaveLosesNothing) {
  pf::MemorySettings store;
  Headless h(&store);
  ToIntro(h);
  h.Tap("CreateYN");
  h.Frame();
  h.Type("inputfield", "Usé #hashtags en #Instagram");
  EXPECT_EQ(h.Find("inputfield").text(), "Usé hashtags en Instagram");
  EXPECT_TRUE(h.Find("Aviso").activeSelf());
  h.Tap("BAdd");
  EXPECT_EQ(Shared(h).Personalizados, std::vector<std::string>{"Usé hashtags en Instagram"});

  store.failWrites = true;
  h.Type("inputfield", "Esta no entra");
  h.Tap("BAdd");
  EXPECT_EQ(Shared(h).Personalizados, std::vector<std::string>{"Usé hashtags en Instagram"});
  EXPECT_EQ(store.GetString("Personalizados"), "Usé hashtags en Instagram#");
  EXPECT_EQ(h.Find("inputfield").text(), "Esta no entra");  // kept for another try
  EXPECT_NE(h.Find("Aviso").text().find("No se pudo guardar"), std::string::npos);

  h.Type("inputfield", std::string(300, 'x'));
  EXPECT_EQ(h.Find("inputfield").text().size(), 120u);
}

TEST(YoNunca, AStatementOfOnlySpacesIsTheEmptyInputAndSaysWhy) {
  pf::MemorySettings store;
  store.values["Personalizados"] = "  #";  // stored by an older build: read as it is
  Headless h(&store);
  ToIntro(h);
  ASSERT_EQ(Shared(h).Personalizados, std::vector<std::string>{"  "});
  h.Tap("CreateYN");
  h.Frame();
  for (const char* blank : {" ", "     ", "\t \t", " \xC2\xA0 "}) {  // spaces, tabs, a no-break space
    SCOPED_TRACE(testing::PrintToString(blank));
    h.Find("Aviso").SetActive(false);
    h.Type("inputfield", blank);
    h.Tap("BAdd");
    EXPECT_TRUE(h.device.vibrations.empty());
    EXPECT_EQ(store.GetString("Personalizados"), "  #");
    EXPECT_EQ(Shared(h).Personalizados.size(), 1u);
    EXPECT_TRUE(h.Find("Aviso").activeSelf());
    EXPECT_NE(h.Find("Aviso").text().find("espacios"), std::string::npos) << h.Find("Aviso").text();
  }
  // Spaces around words are the player's own: kept exactly as typed.
  h.Type("inputfield", "  Bailé en la mesa ");
  h.Tap("BAdd");
  EXPECT_EQ(store.GetString("Personalizados"), "  #  Bailé en la mesa #");
  EXPECT_EQ(h.device.vibrations, std::vector<int>{50});
}
