// The two advert components, beside the engine layer so that every game can
// carry them: other components send them "askBanner", "CloseBanner" and
// "AskInterstitial".
#pragma once

#include "platform/app.h"

namespace ads {

class Banner : public pf::Component {
 public:
  pf::AdSdk::Handle bannerAd = 0;
  std::string appID;
  std::string bannerID;

  void Awake() override;
  void askBanner();
  void CloseBanner();
  bool Receive(std::string_view m, const pf::Arg&) override;
};

class Interstitial : public pf::Component {
 public:
  pf::AdSdk::Handle interstitialAd = 0;
  std::string appID;
  std::string interstitialID;

  void Awake() override;
  void Start() override { CrearInterstitial(); }
  void CrearInterstitial();
  void AskInterstitial();
  bool Receive(std::string_view m, const pf::Arg&) override;
};

}  // namespace ads
