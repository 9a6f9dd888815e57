// The browser host's native half: the app compiled to WebAssembly, with the
// device and the settings store reached through the page's JavaScript.
// Every call returns the JSON that tells the page what to draw and do.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "group/link.h"
#include "platform/app.h"
#include "platform/page_settings.h"
#include "platform/settings.h"
#include "platform/render.h"
#include "scenes.h"

// ---- The page's side ------------------------------------------------------

// The page's functions, imported from "env" under these names (web/app.js
// provides them). Stored texts cross between JavaScript and C++ as UTF-16
// code units with their count, copied as they are: a NUL and a lone
// surrogate half stay inside the text. The core converts them
// (platform/text.h).
#define QP_IMPORT(name) __attribute__((import_module("env"), import_name(name)))
extern "C" {
// A stored text: *size is the number of code units, -1 for a missing key, -2
// when the store could not be read. The units are in memory from malloc, or 0.
QP_IMPORT("storage_get") char16_t* qp_js_storage_get(const char* key, int* size);
// Stores the text; 0 when the browser refuses it.
QP_IMPORT("storage_set") int qp_js_storage_set(const char* key, const char16_t* units, int size);
// Reports an error on the console.
QP_IMPORT("error") void qp_js_error(const char* what);
}

namespace pf {
void Fail(const std::string& what) { qp_js_error(what.c_str()); }
}  // namespace pf

namespace {

// localStorage, code units only; PageSettings reads each key through once
// and keeps in memory what the browser refuses to store (private mode,
// full, disabled).
class WebStorage : public pf::PageStorage {
 public:
  Lookup Get(const std::string& key, std::u16string& value) override {
    int size = -1;
    char16_t* p = qp_js_storage_get(key.c_str(), &size);
    if (!p) return size == -2 ? Lookup::Failed : Lookup::Missing;
    value.assign(p, static_cast<size_t>(size));
    free(p);
    return Lookup::Found;
  }
  bool Set(const std::string& key, const std::u16string& value) override {
    return qp_js_storage_set(key.c_str(), value.data(), static_cast<int>(value.size())) != 0;
  }
};

class WebDevice : public pf::Device {
 public:
  std::vector<pf::HostEvent> events;
  void Vibrate(int ms) override { events.push_back({"vibrate", "", ms}); }
  void OpenURL(const std::string& url) override { events.push_back({"open", url, 0}); }
  void KeepAwake() override { events.push_back({"awake", "", 0}); }
  void Quit() override { events.push_back({"quit", "", 0}); }
  void HostRequest(const std::string& what, const std::string& text) override { events.push_back({what, text, 0}); }
  void PlaySound(const std::string& name, int number) override { events.push_back({"sound", name, number}); }
  void EnableSound(bool on) override { events.push_back({"sound-on", "", on}); }
};

struct Host {
  pf::SceneTable table = game::Scenes();
  WebStorage storage;
  pf::PageSettings settings{storage};
  WebDevice device;
  pf::HouseAds ads;
  std::unique_ptr<pf::App> app;
  std::string out;
  uint64_t seed = 0;

  Host(uint64_t s) : ads(s ^ 0x9e3779b97f4a7c15ULL), seed(s) { app = std::make_unique<pf::App>(table, device, settings, ads, seed); }
  const char* Render() {
    out = pf::RenderJson(*app, ads, device.events);
    return out.c_str();
  }
};

std::unique_ptr<Host> host;

// A scratch copy of the game, apart from the player's: its own store in
// memory, a device that does nothing, its own adverts. While the splash and
// the menu wait, it opens every screen once, so that the browser has compiled
// the code that builds each screen before the player first opens one.
class QuietDevice : public pf::Device {
 public:
  void Vibrate(int) override {}
  void OpenURL(const std::string&) override {}
  void KeepAwake() override {}
  void Quit() override {}
};

struct Scratch {
  pf::SceneTable table = game::Scenes();
  pf::MemorySettings settings;
  QuietDevice device;
  pf::HouseAds ads;
  pf::App app{table, device, settings, ads, 1};
  std::vector<pf::HostEvent> events;
  std::string out;
  decltype(table.scenes)::const_iterator next = table.scenes.begin();
};

std::unique_ptr<Scratch> scratch;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qp_start(double seedHigh, double seedLow, double adLoadSeconds, double adFailChance) {
  uint64_t seed = (static_cast<uint64_t>(seedHigh) << 32) ^ static_cast<uint64_t>(seedLow);
  host.reset();
  host = std::make_unique<Host>(seed);
  host->ads.loadSeconds = adLoadSeconds;
  host->ads.failChance = static_cast<float>(adFailChance);
  return host->Render();
}

EMSCRIPTEN_KEEPALIVE const char* qp_frame(double seconds) {
  host->app->Frame(seconds);
  return host->Render();
}

EMSCRIPTEN_KEEPALIVE const char* qp_click(int id) {
  host->app->Click(id);
  return host->Render();
}

EMSCRIPTEN_KEEPALIVE const char* qp_type(int id, const char* text) {
  host->app->Type(id, text);
  return host->Render();
}

EMSCRIPTEN_KEEPALIVE const char* qp_close_ad() {
  host->ads.CloseInterstitial();
  return host->Render();
}

EMSCRIPTEN_KEEPALIVE void qp_key(int code, int down) {
  if (down) host->app->input().KeyDown(code);
  else host->app->input().KeyUp(code);
}

// type: 0 down, 1 move, 2 up, 3 cancel; position in design pixels.
EMSCRIPTEN_KEEPALIVE void qp_touch(int type, int id, double x, double y) {
  auto& in = host->app->input();
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  switch (type) {
    case 0: in.TouchDown(id, fx, fy); break;
    case 1: in.TouchMove(id, fx, fy); break;
    case 2: in.TouchUp(id, fx, fy); break;
    default: in.TouchCancel(id); break;
  }
}

EMSCRIPTEN_KEEPALIVE void qp_accel(double x, double y, double z) {
  host->app->input().SetAcceleration({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

EMSCRIPTEN_KEEPALIVE void qp_motion(int state) { host->app->input().motion = static_cast<pf::Input::Motion>(state); }

EMSCRIPTEN_KEEPALIVE void qp_camera(int state) { host->app->input().camera = static_cast<pf::Input::Camera>(state); }

EMSCRIPTEN_KEEPALIVE void qp_blur() { host->app->input().Clear(); }

// The phone's prefers-reduced-motion, at the start and whenever it changes.
EMSCRIPTEN_KEEPALIVE void qp_reduced_motion(int on) { host->app->SetReducedMotion(on != 0); }

// The link the page was opened with: its inflated bytes, or -size a
// group::Unopened when the page could not open it.
EMSCRIPTEN_KEEPALIVE const char* qp_link(const char* bytes, int size) {
  if (size < 0) group::Refuse(*host->app, static_cast<group::Unopened>(-size));
  else group::Receive(*host->app, std::string_view(bytes, static_cast<size_t>(size)));
  return host->Render();
}

// Opens the scratch copy's next screen and returns its first frame (the page
// readies the fonts it uses); empty once every screen has been opened (the
// copy is gone then).
EMSCRIPTEN_KEEPALIVE const char* qp_warm() {
  if (!scratch) scratch = std::make_unique<Scratch>();
  Scratch& s = *scratch;
  if (s.next == s.table.scenes.end()) {
    scratch.reset();
    return "";
  }
  s.app.LoadScene((s.next++)->first);
  s.app.Frame(1.0 / 60);  // the screen opens at the end of this frame
  s.app.Frame(1.0 / 60);
  s.out = pf::RenderJson(s.app, s.ads, s.events);
  s.events.clear();
  return s.out.c_str();
}

}  // extern "C"
