/*
 * Turns messages from other components into calls to the advert SDK. Both components set their
 * identifiers and initialize the SDK in Awake. The banner is created only on request and destroyed
 * on close, while an interstitial is loaded ahead in Start and replaced as soon as it has been
 * shown.
 */
#include "ads/ads.h"

#include "ads/config.h"

namespace ads {

void Banner::Awake() {
  bannerID = QP_AD_BANNER_ID;
  appID = QP_AD_APP_ID;
  app().ads().Initialize(appID);
}

void Banner::askBanner() {
  auto& ads = app().ads();
  bannerAd = ads.CreateBanner(bannerID, 320, 50, /*bottom=*/true);
  ads.LoadBanner(bannerAd, pf::AdRequest{});
}

void Banner::CloseBanner() {
  // Handle 0 means no banner, so a close without an earlier ask does nothing.
  if (!bannerAd) return;
  app().ads().DestroyBanner(bannerAd);
  bannerAd = 0;
}

bool Banner::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "askBanner")) return askBanner(), true;
  if (pf::Is(m, "CloseBanner")) return CloseBanner(), true;
  return false;
}

void Interstitial::Awake() {
  interstitialID = QP_AD_INTERSTITIAL_ID;
  appID = QP_AD_APP_ID;
  app().ads().Initialize(appID);
}

void Interstitial::CrearInterstitial() {
  auto& ads = app().ads();
  interstitialAd = ads.CreateInterstitial(interstitialID);
  ads.LoadInterstitial(interstitialAd, pf::AdRequest{});
}

void Interstitial::AskInterstitial() {
  auto& ads = app().ads();
  ads.ShowInterstitial(interstitialAd);
  ads.DestroyInterstitial(interstitialAd);
  CrearInterstitial();
}

bool Interstitial::Receive(std::string_view m, const pf::Arg&) {
  if (pf::Is(m, "AskInterstitial")) return AskInterstitial(), true;
  return false;
}

}  // namespace ads
