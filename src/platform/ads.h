// The advertising SDK as the game sees it, and the product's provider: house
// ads (our own promotions, no network) that load after a short delay and can
// fail, as a real network's adverts do.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "random.h"

namespace pf {

struct AdRequest {};  // the default request: no keywords, test devices or extras

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  using Handle = int;  // 0 = none
  virtual void Initialize(const std::string& appId) = 0;
  virtual Handle CreateBanner(const std::string& unitId, int width, int height, bool bottom) = 0;
  virtual void LoadBanner(Handle banner, const AdRequest& request) = 0;
  virtual void DestroyBanner(Handle banner) = 0;
  virtual Handle CreateInterstitial(const std::string& unitId) = 0;
  virtual void LoadInterstitial(Handle ad, const AdRequest& request) = 0;
  virtual void ShowInterstitial(Handle ad) = 0;
  virtual void DestroyInterstitial(Handle ad) = 0;
  virtual void Tick(double seconds) = 0;  // background loading
  // A full-screen advert on display covers the app, which is paused beneath
  // it until the player closes it (its close button or the back key).
  virtual bool Covering() const = 0;
  virtual void CloseCovering() = 0;
};

// Build settings of the adverts.
struct AdConfig {
  std::string appId = "house-app-quepinta";
  std::string bannerId = "house-banner-bottom";
  std::string interstitialId = "house-interstitial";
};

class HouseAds : public AdSdk {
 public:
  struct Promo {
    const char* title;
    const char* body;
  };
  static std::span<const Promo> Promos();

  explicit HouseAds(uint64_t seed = 7) : rng_(seed) {}
  double loadSeconds = 0.8;  // how long a load takes
  float failChance = 0.1f;   // chance that a load finds no advert

  void Initialize(const std::string& appId) override;
  Handle CreateBanner(const std::string& unitId, int width, int height, bool bottom) override;
  void LoadBanner(Handle banner, const AdRequest& request) override;
  void DestroyBanner(Handle banner) override;
  Handle CreateInterstitial(const std::string& unitId) override;
  void LoadInterstitial(Handle ad, const AdRequest& request) override;
  void ShowInterstitial(Handle ad) override;
  void DestroyInterstitial(Handle ad) override;
  void Tick(double seconds) override;
  bool Covering() const override { return shownPromo_ >= 0; }
  void CloseCovering() override { CloseInterstitial(); }

  // What is on screen: the promotion shown, or -1.
  int bannerShown() const;
  int interstitialShown() const { return shownPromo_; }
  void CloseInterstitial() { shownPromo_ = -1; }
  // Every call, in order ("init", "banner.create", "banner.load", ...), for
  // tests: kept by the native builds only.
  std::vector<std::string> log;
  int liveBanners() const;

 private:
  enum class State { Created, Loading, Loaded, Failed, Destroyed };
  struct Ad {
    Handle handle;
    bool banner;
    State state;
    double left;
    int promo;
  };
  Ad* find(Handle h);
  void startLoad(Handle h);
  void Note(const char* call);
  std::vector<Ad> ads_;
  Handle next_ = 1;
  int shownPromo_ = -1;
  Random rng_;  // the SDK's own, apart from the game's generator
};

}  // namespace pf
