// Scenes, the scene table and the app: the frame loop that drives them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads.h"
#include "device.h"
#include "input.h"
#include "object.h"
#include "random.h"
#include "settings.h"

namespace pf {

// Design resolution: every scene is laid out for this screen, in pixels.
constexpr float kScreenW = 360, kScreenH = 720;

// One open screen: its objects, in creation order.
class Scene {
 public:
  Scene(App& app, std::string name) : app_(app), name_(std::move(name)) {}
  App& app() const { return app_; }
  const std::string& name() const { return name_; }

  Object& Create(std::string name, Object* parent = nullptr);
  Object& Create(const char* name, Object* parent = nullptr);  // no string made at the caller
  // A copy of `original` and its subtree, components included, under `parent`.
  Object& Clone(const Object& original, Object* parent);
  Object* Find(std::string_view name) const;  // first object of that name
  Object* ById(int id) const;
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // The camera: world point at the screen's centre and world units per half
  // screen height. World space has y up; screen space is in design pixels
  // from the top left.
  Vec3 cameraPosition{};
  float orthographicSize = kScreenH / 2;
  float pixelsPerUnit() const { return (kScreenH / 2) / orthographicSize; }
  Vec3 ScreenToWorld(float sx, float sy) const;
  std::string background = "#1b1035";  // colour behind everything

 private:
  friend class App;
  Object& CloneInto(const Object& original, Object* parent);
  App& app_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;  // in creation order, so in increasing id order too
};

using SceneBuilder = void (*)(Scene&);

struct SceneTable {
  std::string first;  // opened at app start
  std::map<std::string, SceneBuilder, std::less<>> scenes;
  void Add(std::string name, SceneBuilder build) { scenes[std::move(name)] = build; }
  bool Has(std::string_view name) const { return scenes.count(name) > 0; }
};

struct Ray {
  Vec3 origin, direction;
};

class App {
 public:
  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr double maximumDeltaTime = 1.0 / 3;  // long pauses are capped

  App(const SceneTable& table, Device& device, Settings& settings, AdSdk& ads, uint64_t seed);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Host side.
  void Frame(double seconds);
  bool Click(int objectId);  // a button press; false if no such button is shown
  bool Type(int objectId, const std::string& text);
  Input& input() { return input_; }
  bool quit() const { return quit_; }
  bool sceneChanged() const { return sceneChanged_; }
  void ClearSceneChanged() { sceneChanged_ = false; }

  // Game side.
  Scene& scene() const { return *scene_; }
  void LoadScene(std::string_view name);  // takes effect at the end of the frame
  void LoadScene(const char* name);       // a name in the code: its view made here, not at every call
  const std::string& pendingScene() const { return pending_; }
  void Quit();
  Random& random() { return random_; }
  Settings& settings() { return settings_; }
  Device& device() { return device_; }
  AdSdk& ads() { return ads_; }
  const SceneTable& table() const { return table_; }
  // Sound: a game asks for a sound by name (Device::PlaySound); with the
  // player's sound switch off nothing reaches the device. The switch is on
  // unless the settings store keeps it off under kSoundKey.
  static constexpr const char* kSoundKey = "Sonido";
  void PlaySound(const char* name, int number = 0);
  bool soundOn() const { return soundOn_; }
  bool SetSoundOn(bool on);  // false if the store could not keep it (it holds for this run)
  // The player's phone asks for less motion (the browser's prefers-reduced-motion):
  // animation curves marked decorative hold still (platform/animator.h). Off
  // unless the host says so; game time and events never depend on it.
  bool reducedMotion() const { return reducedMotion_; }
  void SetReducedMotion(bool on) { reducedMotion_ = on; }
  double time() const { return time_; }  // running game time (it stands still under an advert)
  float deltaTime() const { return deltaTime_; }
  long frameCount() const { return frameCount_; }
  long physicsSteps() const { return physicsSteps_; }
  float physicsAlpha() const { return static_cast<float>(accumulator_ / fixedDeltaTime); }

  // Class-wide fields of a component class: one value per run of the app,
  // created the first time the class asks for it.
  template <class T>
  T& state() {
    auto& slot = state_[TypeTag<T>()];
    if (!slot) slot = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>*>(slot.get())->value;
  }

  int NewObjectId() { return nextObjectId_++; }  // unique for the run, so stale clicks miss

  // Physics queries.
  Ray ScreenPointToRay(float sx, float sy) const;
  // The nearest active box collider on one of the layers in `mask` that the ray hits.
  Object* Raycast(const Ray& ray, uint32_t mask) const;

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };

  void Open(const std::string& name);
  void GameFrame(double seconds);
  void RunStarts();
  void PhysicsStep();
  void Contacts();
  void EachActiveComponent(void (Component::*step)());

  const SceneTable& table_;
  Device& device_;
  Settings& settings_;
  AdSdk& ads_;
  Random random_;
  Input input_;
  std::unique_ptr<Scene> scene_;
  std::string pending_;
  bool quit_ = false;
  bool soundOn_ = true;
  bool reducedMotion_ = false;
  bool sceneChanged_ = true;
  double time_ = 0, accumulator_ = 0;
  float deltaTime_ = 0;
  long frameCount_ = 0, physicsSteps_ = 0;
  int nextObjectId_ = 1;
  std::map<const void*, std::unique_ptr<HolderBase>> state_;
};

// Overlap test of two objects' 2D colliders in world space.
bool Overlaps2D(const Object& a, const Object& b);

}  // namespace pf
