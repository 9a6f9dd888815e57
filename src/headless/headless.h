// The app in a native process, driven frame by frame: an injected clock,
// taps, keys, touches and acceleration. Tests and tools use it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"

namespace headless {

class RecordingDevice : public pf::Device {
 public:
  std::vector<int> vibrations;
  std::vector<std::string> urls;
  int keepAwake = 0;
  int quits = 0;
  std::vector<std::string> requests;
  std::vector<std::string> requestTexts;  // the text of each request
  struct Sound {
    std::string name;
    int number;
  };
  std::vector<Sound> sounds;  // every sound asked for, in order
  bool soundEnabled = false;  // as the app last told
  double clock = 1798761600;  // the wall clock (2027-01-01 00:00 UTC), moved by the test
  double Clock() const override { return clock; }
  void Vibrate(int ms) override { vibrations.push_back(ms); }
  void OpenURL(const std::string& url) override { urls.push_back(url); }
  void KeepAwake() override { ++keepAwake; }
  void Quit() override { ++quits; }
  void HostRequest(const std::string& what, const std::string& text) override {
    requests.push_back(what);
    requestTexts.push_back(text);
  }
  void PlaySound(const std::string& name, int number) override { sounds.push_back({name, number}); }
  void EnableSound(bool on) override { soundEnabled = on; }
};

class Headless {
 public:
  // Uses `store` if given (kept across launches), else a store of its own.
  explicit Headless(pf::Settings* store = nullptr, uint64_t seed = 1);

  pf::App& app() { return *app_; }
  pf::Settings& store() { return *store_; }
  RecordingDevice device;
  pf::HouseAds ads;
  // How this host answers a request to open the camera, at the next frame:
  // by default it has none. Empty: the test answers itself.
  std::optional<pf::Input::Camera> cameraAnswer = pf::Input::Camera::Missing;

  void Frame(double seconds = 1.0 / 60);
  void RunFor(double seconds, double step = 1.0 / 60);
  // Runs frames until the open scene is `name` (at most `seconds`).
  bool RunUntilScene(const std::string& name, double seconds = 10);
  std::string scene() const { return app_->scene().name(); }

  pf::Object* TryFind(const std::string& name) const;
  pf::Object& Find(const std::string& name) const;  // fails if missing
  template <class T>
  T& Get(const std::string& objectName) const {
    T* c = Find(objectName).Get<T>();
    if (!c) pf::Fail("no such component on '" + objectName + "'");
    return *c;
  }
  // Presses the shown button of that name; fails if there is none.
  void Tap(const std::string& name);
  void Type(const std::string& inputName, const std::string& text);
  // Key down for one frame, then up.
  void Press(int key);
  // Closes the full-screen advert on display, as its close button does;
  // false if none covers the game.
  bool CloseAdvert();
  // A fresh run of the app on the same store (a new launch).
  void Relaunch(uint64_t seed = 2);

 private:
  std::unique_ptr<pf::MemorySettings> own_;
  pf::Settings* store_;
  pf::SceneTable table_;
  std::unique_ptr<pf::App> app_;
};

}  // namespace headless
