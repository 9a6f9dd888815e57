// The browser host's native half: the app compiled to WebAssembly, with the
// device and the settings store reached through the page's JavaScript.
// Every call returns the JSON that tells the page what to draw and do.
#include <emscripten/emscripten.h>

#include <memory>
#include <set>
#include <string>

#include "platform/app.h"
#include "platform/render.h"
#include "scenes.h"

// ---- The page's side ------------------------------------------------------

// Stored texts cross between JavaScript and C++ as WTF-8, with their length:
// a NUL stays inside the text and a lone UTF-16 surrogate half keeps its own
// three bytes, so whatever was stored comes back unchanged through a save.
// *size: the length, -1 for a missing key, -2 when the store could not be read.
EM_JS(char*, qp_js_storage_get, (const char* key, int* size), {
  var v;
  try {
    v = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    HEAP32[size >> 2] = -2;
    return 0;
  }
  if (v === null) {
    HEAP32[size >> 2] = -1;
    return 0;
  }
  var b = [];
  for (var i = 0; i < v.length; i++) {
    var c = v.charCodeAt(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < v.length) {
      var d = v.charCodeAt(i + 1);
      if (d >= 0xDC00 && d < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
        i++;
      }
    }
    if (c < 0x80) b.push(c);
    else if (c < 0x800) b.push(0xC0 | (c >> 6), 0x80 | (c & 63));
    else if (c < 0x10000) b.push(0xE0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    else b.push(0xF0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
  }
  var p = _malloc(b.length + 1);
  HEAPU8.set(b, p);
  HEAPU8[p + b.length] = 0;
  HEAP32[size >> 2] = b.length;
  return p;
});

EM_JS(int, qp_js_storage_set, (const char* key, const char* value, int size), {
  var u = HEAPU8, s = "", i = value, end = value + size;
  while (i < end) {
    var c = u[i++], more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (i + more > end) more = end - i;
    if (more) c &= 0x3F >> more;
    for (; more > 0; more--) c = (c << 6) | (u[i++] & 63);
    if (c >= 0x10000) {
      c -= 0x10000;
      s += String.fromCharCode(0xD800 + (c >> 10), 0xDC00 + (c & 1023));
    } else {
      s += String.fromCharCode(c);
    }
  }
  try {
    window.localStorage.setItem(UTF8ToString(key), s);
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, qp_js_error, (const char* what), { console.error("quepinta: " + UTF8ToString(what)); });

namespace pf {
void Fail(const std::string& what) { qp_js_error(what.c_str()); }
}  // namespace pf

namespace {

// localStorage, read through once per key; when the browser refuses to store
// (private mode, full, disabled) the value lives on in memory.
class WebSettings : public pf::Settings {
 protected:
  std::optional<std::string> Read(const std::string& key) const override {
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    std::optional<std::string> v;
    int size = -1;
    char* p = qp_js_storage_get(key.c_str(), &size);
    if (p) {
      v = std::string(p, static_cast<size_t>(size));
      free(p);
    }
    if (size == -2) failed_.insert(key);
    cache_[key] = v;
    return v;
  }
  bool Write(const std::string& key, const std::string& value) override {
    cache_[key] = value;
    return qp_js_storage_set(key.c_str(), value.data(), static_cast<int>(value.size())) != 0;
  }
  bool ReadFailed(const std::string& key) const override { return failed_.count(key) > 0; }

 private:
  mutable std::map<std::string, std::optional<std::string>> cache_;
  mutable std::set<std::string> failed_;
};

class WebDevice : public pf::Device {
 public:
  std::vector<pf::HostEvent> events;
  void Vibrate(int ms) override { events.push_back({"vibrate", "", ms}); }
  void OpenURL(const std::string& url) override { events.push_back({"open", url, 0}); }
  void KeepAwake() override { events.push_back({"awake", "", 0}); }
  void Quit() override { events.push_back({"quit", "", 0}); }
  void HostRequest(const std::string& what) override { events.push_back({what, "", 0}); }
  void PlaySound(const std::string& name, int number) override { events.push_back({"sound", name, number}); }
  void EnableSound(bool on) override { events.push_back({"sound-on", "", on}); }
};

struct Host {
  pf::SceneTable table = game::Scenes();
  WebSettings settings;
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

EMSCRIPTEN_KEEPALIVE void qp_blur() { host->app->input().Clear(); }

}  // extern "C"
