// Splash screen, launch counter, rate-us schedule, menu buttons and adverts.
#include <gtest/gtest.h>

#include "headless/headless.h"
#include "ads/ads.h"
#include "shell/shell.h"

#include <map>

using headless::Headless;

namespace {

// Reads the pop-up's own active flag. The tests let a frame pass in the menu before asking, so the
// menu has started by then.
bool PopupShown(Headless& h) { return h.Find("RateUsPopUp").activeSelf(); }

}  // namespace

// Walks the whole schedule in one store. The gaps between showings are 3, 5, 7, 9 and 11 launches,
// which gives 3, 8, 15, 24 and 35; the next gap of 13 would land on 48, past the loop's end.
TEST(Launch, RateUsScheduleOverFortyLaunches) {
  pf::MemorySettings store;
  Headless h(&store);
  std::vector<int> shown;
  for (int launch = 1; launch <= 40; ++launch) {
    // Building Headless already counts as launch 1, so only later rounds relaunch.
    if (launch > 1) h.Relaunch(launch);
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.Frame();
    if (PopupShown(h)) {
      shown.push_back(launch);
      // Answering "later" must leave AlreadyRatedUs at 0, otherwise the later showings would not
      // come.
      h.Tap("RateUsLater");
    }
    // Coming back to the menu in the same run never shows it again.
    h.Tap("BotonRuleta");
    h.Frame();
    h.Press(pf::key::Escape);
    ASSERT_EQ(h.scene(), "Menu");
    h.Frame();
    EXPECT_FALSE(PopupShown(h));
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 8, 15, 24, 35}));
  EXPECT_EQ(store.GetInt("AlreadyRatedUs"), 0);
}

TEST(Launch, FirstLaunchAndQuittingOnTheSplash) {
  pf::MemorySettings store;
  Headless h(&store);
  EXPECT_EQ(store.GetInt("LaunchCount"), 1);
  EXPECT_EQ(store.GetInt("DelayPopUpRate"), 3);
  h.Relaunch();
  h.Relaunch();  // third launch: quit before the menu
  // The count goes up at launch, not in the menu: it is 3 while the splash is still on screen.
  EXPECT_EQ(store.GetInt("LaunchCount"), 3);
  h.Press(pf::key::Escape);
  EXPECT_EQ(h.device.quits, 1);
  // Six seconds is longer than the 5.2 second splash, so a menu that still opened after quitting
  // would be caught here.
  h.RunFor(6);
  EXPECT_EQ(h.scene(), "Splash");  // quitting ends the app: no menu
  // The count and the due launch never meet again.
  for (int i = 0; i < 6; ++i) {
    // These launches count 4 to 9 against a delay still at 3. The pop-up is due only when the two
    // are equal, so passing the delay does not trigger it.
    h.Relaunch();
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.Frame();
    EXPECT_FALSE(PopupShown(h));
  }
}

TEST(Launch, RatedPlayersNeverSeeThePopupAgain) {
  pf::MemorySettings store;
  Headless h(&store);
  h.Relaunch();
  h.Relaunch();
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  ASSERT_TRUE(PopupShown(h));
  h.Tap("RateUs");
  EXPECT_EQ(store.GetInt("AlreadyRatedUs"), 1);
  ASSERT_EQ(h.device.urls.size(), 1u);
  EXPECT_FALSE(PopupShown(h));
  // Launch 3 showed the pop-up and set the count back to 0. By the normal schedule the fifth of
  // these relaunches would be due again, so it is the rated flag that keeps it hidden.
  for (int i = 0; i < 30; ++i) {
    h.Relaunch();
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.Frame();
    ASSERT_FALSE(PopupShown(h));
  }
  // Launches are still counted after rating: 0 plus these 30.
  EXPECT_EQ(store.GetInt("LaunchCount"), 30);
}

TEST(Launch, ForeignStoredValuesReadAsMissing) {
  pf::MemorySettings store;
  store.values["LaunchCount"] = "muchas";
  store.values["DelayPopUpRate"] = "\xff\xfe";
  Headless h(&store);
  // Text that is not a number reads as no count at all, so this launch becomes number 1.
  EXPECT_EQ(store.GetInt("LaunchCount"), 1);
  ASSERT_TRUE(h.RunUntilScene("Menu"));
}

TEST(Menu, SplashOpensTheMenuAfterFivePointTwoSeconds) {
  Headless h;
  h.RunFor(5.1);
  EXPECT_EQ(h.scene(), "Splash");
  // 5.1 + 0.12 = 5.22 seconds, just past the 5.2 second mark, so the two checks bracket the
  // change.
  h.RunFor(0.12);
  EXPECT_EQ(h.scene(), "Menu");
}

TEST(Menu, GameButtonsVibrateCloseTheBannerAndOpenTheGame) {
  const std::pair<const char*, const char*> games[] = {{"BotonYoNunca", "Yo nunca intro"},
                                                       {"BotonLaPapa", "La papa"},
                                                       {"BotonConcentrados", "Concentrados intro"},
                                                       {"BotonRuleta", "Ruleta intro"},
                                                       {"BotonQueSoy", "Que soy intro"}};
  for (auto [button, scene] : games) {
    // A fresh app for each button, because vibrations pile up in a list that is compared whole
    // with a single 50.
    Headless h;
    ASSERT_TRUE(h.RunUntilScene("Menu"));
    h.RunFor(1);
    // bannerShown gives -1 when no banner is up, so zero or more means one is showing.
    EXPECT_GE(h.ads.bannerShown(), 0);
    h.Tap(button);
    EXPECT_EQ(h.device.vibrations, std::vector<int>{50});
    EXPECT_EQ(h.ads.bannerShown(), -1) << "banner removed before the game opens";
    // The tap only asks for the new scene; the change happens on the next frame, after the banner
    // has gone.
    EXPECT_EQ(h.scene(), "Menu");
    h.Frame();
    EXPECT_EQ(h.scene(), scene);
  }
}

TEST(Menu, SocialButtonOnlyOpensTheProfile) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  // Taken after the menu has started, so only advert calls made by the tap itself could change the
  // size.
  auto logBefore = h.ads.log.size();
  h.Tap("Instagram");
  EXPECT_EQ(h.device.urls.size(), 1u);
  EXPECT_TRUE(h.device.vibrations.empty());
  EXPECT_EQ(h.ads.log.size(), logBefore);
}

TEST(Menu, BackQuitsAndStillClosesTheBanner) {
  Headless h;
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.RunFor(1);
  ASSERT_GE(h.ads.bannerShown(), 0);
  h.Press(pf::key::Escape);
  EXPECT_EQ(h.device.quits, 1);
  EXPECT_EQ(h.ads.bannerShown(), -1);
  EXPECT_EQ(h.ads.log.back(), "banner.destroy");
}

TEST(Ads, InterstitialBeforeItsLoadShowsNothingAndStartsANewOne) {
  Headless h;
  // Set before any advert is requested: one frame is too short for the load, while the 1.1 seconds
  // run later is enough.
  h.ads.loadSeconds = 1;
  pf::Scene& s = h.app().scene();
  pf::Object& o = s.Create("Anuncios");
  auto& inter = o.Add<ads::Interstitial>();
  auto& banner = o.Add<ads::Banner>();
  o.SetActive(false);
  o.SetActive(true);  // creation step
  h.Frame();          // screen start: the first advert starts loading
  banner.CloseBanner();  // nothing to close yet
  inter.AskInterstitial();
  EXPECT_EQ(h.ads.interstitialShown(), -1);
  h.RunFor(1.1);
  inter.AskInterstitial();
  EXPECT_GE(h.ads.interstitialShown(), 0);
  h.ads.CloseInterstitial();
  EXPECT_EQ(h.ads.interstitialShown(), -1);
}

// Hostile stored values and stores that fail: nothing stored is lost or altered.
TEST(Launch, StoredCountersSaturateInsteadOfWrapping) {
  pf::MemorySettings store;
  store.values = {{"LaunchCount", "2147483647"}, {"DelayPopUpRate", "2147483647"}};
  Headless h(&store);
  EXPECT_EQ(store.GetInt("LaunchCount"), 2147483647);
  // On the launch the pop-up is due, its next delay is held at the top too.
  store.values = {{"LaunchCount", "2147483646"}, {"DelayPopUpRate", "2147483647"}};
  h.Relaunch();
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  EXPECT_TRUE(PopupShown(h));
  EXPECT_EQ(store.GetInt("DelayPopUpRate"), 2147483647);
  EXPECT_EQ(store.GetInt("LaunchCount"), 0);
}

TEST(Launch, AStoreThatCannotBeReadIsNeverWrittenOver) {
  pf::MemorySettings store;
  const std::map<std::string, std::string> stored = {
      {"LaunchCount", "7"}, {"DelayPopUpRate", "8"}, {"Personalizados", "Canté en un velorio#Me dormí en misa#"}};
  store.values = stored;
  // Since writes would succeed, an unchanged map proves the app held back, not that the store
  // refused.
  store.failReads = true;  // reading throws; writing would work
  Headless h(&store);
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Tap("BotonYoNunca");
  h.Frame();
  h.Tap("CreateYN");
  h.Frame();
  h.Type("inputfield", "Perdí el celu en la previa");
  // A save built on the failed read would replace the two stored phrases with just this one.
  h.Tap("BAdd");
  EXPECT_NE(h.Find("Aviso").text().find("No se pudo guardar"), std::string::npos) << "the player is told";
  EXPECT_EQ(h.Find("inputfield").text(), "Perdí el celu en la previa") << "and keeps what was typed";
  EXPECT_EQ(store.values, stored);
  h.Relaunch();
  EXPECT_EQ(store.values, stored);
}

TEST(Launch, TheGameForAdultsIsAskedUntilAPlayerSaysSoAndNeverMovesTheSchedule) {
  // Said yes on the first launch: never again, and the rate-us launches
  // are those of a phone that never saw the question.
  pf::MemorySettings asked, never;
  never.values["Mayor18"] = "1";
  Headless h(&asked), plain(&never);
  std::vector<int> shown, rated, ratedPlain;
  // Nine launches take in two due ones, 3 and 8.
  for (int launch = 1; launch <= 9; ++launch) {
    if (launch > 1) {
      h.Relaunch(launch);
      plain.Relaunch(launch);
    }
    for (Headless* x : {&h, &plain}) {
      ASSERT_TRUE(x->RunUntilScene("Menu"));
      x->Frame();
    }
    if (h.Find("AvisoEdad").activeSelf()) {
      shown.push_back(launch);
      if (launch == 2) h.Tap("AceptarEdad");  // the first time, the player left with "Salir"
    }
    EXPECT_FALSE(plain.Find("AvisoEdad").activeSelf());
    for (auto [x, into] : {std::pair{&h, &rated}, std::pair{&plain, &ratedPlain}})
      if (PopupShown(*x)) {
        into->push_back(launch);
        x->Tap("RateUsLater");
      }
    if (launch == 1) {
      h.Tap("SalirEdad");
      h.Frame();
      EXPECT_TRUE(h.app().quit());
    }
  }
  // Leaving with "Salir" on launch 1 stores no answer, so launch 2 asks again; accepting there
  // silences launches 3 to 9.
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(rated, ratedPlain);
  EXPECT_EQ(asked.values["LaunchCount"], never.values["LaunchCount"]);

  // The back key on the question is "Salir".
  pf::MemorySettings full;
  full.failWrites = true;
  Headless f(&full);
  ASSERT_TRUE(f.RunUntilScene("Menu"));
  f.Frame();
  ASSERT_TRUE(f.Find("AvisoEdad").activeSelf());
  f.Press(pf::key::Escape);
  EXPECT_TRUE(f.app().quit());
}

TEST(Menu, TheLevelSwitchIsKeptAndSaysWhichIsOn) {
  pf::MemorySettings store;
  Headless h(&store);
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  EXPECT_EQ(h.Find("BotonNivel").text(), "🌶️ Picante");
  h.Tap("BotonNivel");
  EXPECT_EQ(h.Find("BotonNivel").text(), "😇 Tranqui");
  // "1" stands for Tranqui and "0" for Picante, which is also the level when nothing is stored.
  EXPECT_EQ(store.values["Nivel"], "1");
  h.Relaunch();
  ASSERT_TRUE(h.RunUntilScene("Menu"));
  h.Frame();
  EXPECT_EQ(h.Find("BotonNivel").text(), "😇 Tranqui");
  h.Tap("BotonNivel");
  EXPECT_EQ(store.values["Nivel"], "0");
}
