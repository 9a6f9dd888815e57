/*
 * Plays the part of an advert network using a fixed set of in-house messages. Creating an ad hands
 * out a handle, loading it starts a countdown, and Tick runs that down and settles the ad as
 * loaded or failed. A loaded banner shows up through bannerShown by itself, while an interstitial
 * also needs ShowInterstitial.
 */
#include "ads.h"

#include <algorithm>

namespace pf {

namespace {
constexpr HouseAds::Promo kPromos[] = {
    {"¿Se armó la previa?", "Invitá a tus amigos a jugar: el que pierde pone el hielo."},
    {"Tomá con cabeza", "Tomá agua entre ronda y ronda. Tu yo de mañana te lo agradece."},
    {"Si tomás, no manejes", "Volvé en taxi, en bondi o quedate a dormir en el sillón."},
    {"¿Te quedaste sin ideas?", "Escribí tus propios Yo nunca y que nadie se salve."},
    {"Cargá el celu", "Cinco juegos, una sola batería. Enchufalo antes de la joda."},
};
}  // namespace

std::span<const HouseAds::Promo> HouseAds::Promos() { return kPromos; }

void HouseAds::Note(const char* call) {
#ifndef __EMSCRIPTEN__
  log.push_back(call);  // read by the tests only: the page keeps no list
#else
  (void)call;
#endif
}

void HouseAds::Initialize(const std::string&) { Note("init"); }

AdSdk::Handle HouseAds::CreateBanner(const std::string&, int, int, bool) {
  Note("banner.create");
  ads_.push_back({next_, true, State::Created, 0, -1});
  return next_++;
}

AdSdk::Handle HouseAds::CreateInterstitial(const std::string&) {
  Note("interstitial.create");
  ads_.push_back({next_, false, State::Created, 0, -1});
  return next_++;
}

// The pointer leads into ads_, so don't keep it across a create or destroy, which change the list.
HouseAds::Ad* HouseAds::find(Handle h) {
  auto it = std::find_if(ads_.begin(), ads_.end(), [h](const Ad& a) { return a.handle == h; });
  return it == ads_.end() ? nullptr : &*it;
}

// Loading again restarts the countdown, even for a loaded ad, which stops counting as loaded
// meanwhile.
void HouseAds::startLoad(Handle h) {
  if (Ad* a = find(h); a && a->state != State::Destroyed) {
    a->state = State::Loading;
    a->left = loadSeconds;
  }
}

void HouseAds::LoadBanner(Handle h, const AdRequest&) {
  Note("banner.load");
  startLoad(h);
}

void HouseAds::LoadInterstitial(Handle h, const AdRequest&) {
  Note("interstitial.load");
  startLoad(h);
}

void HouseAds::DestroyBanner(Handle h) {
  Note("banner.destroy");
  if (Ad* a = find(h)) a->state = State::Destroyed;
  std::erase_if(ads_, [](const Ad& a) { return a.state == State::Destroyed; });
}

void HouseAds::ShowInterstitial(Handle h) {
  Note("interstitial.show");
  Ad* a = find(h);
  // Ignored while another promo is up. The index is copied, so the display doesn't depend on the
  // ad's record.
  if (a && a->state == State::Loaded && shownPromo_ < 0) shownPromo_ = a->promo;
}

void HouseAds::DestroyInterstitial(Handle h) {
  Note("interstitial.destroy");
  if (Ad* a = find(h)) a->state = State::Destroyed;  // an advert on display stays up
  std::erase_if(ads_, [](const Ad& a) { return a.state == State::Destroyed; });
}

void HouseAds::Tick(double seconds) {
  for (Ad& a : ads_) {
    if (a.state != State::Loading) continue;
    a.left -= seconds;
    // With 0.5 left, Tick(0.3) leaves 0.2 and a second one ends the load at -0.1.
    if (a.left > 0) continue;
    bool fails = rng_.Range(0.0f, 1.0f) < failChance;
    a.state = fails ? State::Failed : State::Loaded;
    a.promo = rng_.Range(0, static_cast<int>(Promos().size()));
  }
}

// Newest first: an older loaded banner stays up until its replacement has loaded.
int HouseAds::bannerShown() const {
  for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
    if (it->banner && it->state == State::Loaded) return it->promo;
  return -1;
}

// Counts banners still loading or failed too; destroyed ones have already been erased.
int HouseAds::liveBanners() const {
  return static_cast<int>(std::count_if(ads_.begin(), ads_.end(), [](const Ad& a) { return a.banner; }));
}

}  // namespace pf
