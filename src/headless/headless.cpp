/*
 * Owns one run of the app with its recording device, adverts and settings store, and lets a test
 * act on it by object name. Every frame goes through Frame, which first answers a pending camera
 * request; RunFor, RunUntilScene and Press are built on it.
 */
#include "headless/headless.h"

#include "scenes.h"

namespace headless {

Headless::Headless(pf::Settings* store, uint64_t seed) : table_(game::Scenes()) {
  if (!store) {
    own_ = std::make_unique<pf::MemorySettings>();
    store = own_.get();
  }
  store_ = store;
  ads.loadSeconds = 0.5;
  ads.failChance = 0;
  app_ = std::make_unique<pf::App>(table_, device, *store_, ads, seed);
}

void Headless::Frame(double seconds) {
  auto& camera = app_->input().camera;
  if (cameraAnswer && camera == pf::Input::Camera::Opening) camera = *cameraAnswer;
  app_->Frame(seconds);
}

void Headless::RunFor(double seconds, double step) {
  // The margin absorbs rounding: ten steps of 0.1 add up to just under 1, which without it would
  // run an eleventh frame.
  for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
}

bool Headless::RunUntilScene(const std::string& name, double seconds) {
  for (double t = 0; t < seconds && scene() != name; t += 1.0 / 60) Frame(1.0 / 60);
  return scene() == name;
}

// A shown object wins over a hidden one of the same name; the first hidden one comes back only
// when none is shown, and null when the name is absent.
pf::Object* Headless::TryFind(const std::string& name) const {
  pf::Object* fallback = nullptr;
  for (auto& o : app_->scene().objects()) {
    if (o->name() != name) continue;
    if (o->activeInHierarchy()) return o.get();
    if (!fallback) fallback = o.get();
  }
  return fallback;
}

pf::Object& Headless::Find(const std::string& name) const {
  pf::Object* o = TryFind(name);
  if (!o) pf::Fail("no object '" + name + "' on scene '" + scene() + "'");
  return *o;
}

void Headless::Tap(const std::string& name) {
  for (auto& o : app_->scene().objects())
    if (o->name() == name && o->kind() == pf::Kind::Button && o->activeInHierarchy()) {
      app_->Click(o->id());
      return;
    }
  pf::Fail("no shown button '" + name + "' on scene '" + scene() + "'");
}

void Headless::Type(const std::string& inputName, const std::string& text) {
  if (!app_->Type(Find(inputName).id(), text)) pf::Fail("cannot type into '" + inputName + "'");
}

void Headless::Press(int key) {
  app_->input().KeyDown(key);
  Frame();
  app_->input().KeyUp(key);
}

bool Headless::CloseAdvert() {
  if (!ads.Covering()) return false;
  ads.CloseCovering();
  return true;
}

void Headless::Relaunch(uint64_t seed) {
  // The old app goes first, before the device and adverts it was given are replaced. store_ and
  // cameraAnswer carry over to the new run.
  app_.reset();
  const double clock = device.clock;  // the wall clock goes on
  device = RecordingDevice{};
  device.clock = clock;
  ads = pf::HouseAds{};
  ads.loadSeconds = 0.5;
  ads.failChance = 0;
  app_ = std::make_unique<pf::App>(table_, device, *store_, ads, seed);
}

}  // namespace headless
