/*
 * Writes the app's state as one JSON text per call, and uses up what it reports: RenderJson clears
 * the scene-changed flag, the dirty mark of each object it sends and the event list, so a returned
 * text that is dropped loses those changes. The member helpers each end with a comma, which lets
 * optional members be skipped freely; whoever closes an object overwrites the last comma with the
 * brace. Numbers are formatted by hand here, without printf or the locale.
 */
#include "render.h"

#include <cmath>
#include <cstdint>

#include "ads.h"
#include "app.h"

namespace pf {

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
}  // namespace

namespace {
void AppendDigits(std::string& out, uint64_t whole) {
  char buf[24];
  int n = 0;
  // Digits come out lowest first, so they are buffered and copied backwards. The n == 0 test makes
  // zero give one digit, and 24 places hold the 20 digits of the largest uint64_t.
  for (; n == 0 || whole; whole /= 10) buf[n++] = static_cast<char>('0' + whole % 10);
  while (n) out += buf[--n];
}
}  // namespace

void AppendInteger(std::string& out, long long v) {
  if (v < 0) out += '-';
  // Negating after the cast to unsigned also works for the smallest long long, whose positive
  // counterpart does not fit the signed type.
  AppendDigits(out, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
}

std::string NumberText(const char* before, long long v, const char* after) {
  std::string out = before;
  AppendInteger(out, v);
  return out += after;
}

// A number as JSON, never in exponent form: six significant digits (as
// "%.6g") from 1 up, six decimals below, no trailing zeros, never "-0".
void AppendJsonNumber(std::string& out, double v) {
  // JSON has no spelling for infinity or NaN, so both are written as 0.
  if (!std::isfinite(v)) v = 0;
  // The cap keeps the scaled value within llround's range; anything larger is written as
  // 1000000000000000.
  const double a = std::fmin(std::fabs(v), 1e15);
  int decimals = 6;
  if (a >= 1) {
    decimals = 5;
    // Each digit before the point beyond the first costs one decimal. 1234.5678 is left with 2, so
    // unit is 100, q is 123457 and the text is 1234.57.
    for (double m = a; m >= 10 && decimals > 0; m /= 10) --decimals;
  }
  uint64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  const uint64_t q = static_cast<uint64_t>(std::llround(a * static_cast<double>(unit)));
  // The sign is decided after rounding, so -0.0000001, which rounds to zero, gives 0.
  if (v < 0 && q != 0) out += '-';
  AppendDigits(out, q / unit);
  uint64_t frac = q % unit;
  if (!frac) return;
  while (frac % 10 == 0) frac /= 10, unit /= 10;
  out += '.';
  // Starting from unit rather than from frac keeps the zeros right after the point: 0.05 is
  // trimmed to frac 5 and unit 100, which gives the digits 0 and 5.
  for (unit /= 10; unit; unit /= 10) out += static_cast<char>('0' + frac / unit % 10);
}

void AppendJsonString(std::string& out, const std::string& s) {
  out += '"';
  // Read as unsigned, the bytes of multi-byte characters are 0x80 or more and pass through
  // unchanged; as negative chars they would fall under the control character test.
  for (unsigned char ch : s) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (ch < 0x20) {
          out += "\\u00";
          out += kHexDigits[ch >> 4];
          out += kHexDigits[ch & 15];
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  out += '"';
}

namespace {

void Num(std::string& out, const char* key, double v) {
  out += '"';
  out += key;
  out += "\":";
  AppendJsonNumber(out, v);
  out += ',';
}

void Str(std::string& out, const char* key, const std::string& v) {
  out += '"';
  out += key;
  out += "\":";
  AppendJsonString(out, v);
  out += ',';
}

// Red 255, green 128, blue 0 and alpha 255 give #ff8000ff.
void Hex(std::string& out, Color32 c) {
  out += "\"c\":\"#";
  for (uint8_t b : {c.r, c.g, c.b, c.a}) {
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 15];
  }
  out += "\",";
}

void EmitObject(std::string& out, Object& o, float alpha) {
  out += '{';
  Num(out, "i", o.id());
  Num(out, "p", o.parent() ? o.parent()->id() : 0);
  Str(out, "n", o.name());
  Num(out, "k", static_cast<int>(o.kind()));
  Num(out, "a", o.activeSelf() ? 1 : 0);
  Vec3 p = o.localPosition(), r = o.localEuler(), s = o.localScale();
  // Drawn between the last two physics steps: from 10 to 20 with alpha 0.25 gives 12.5. The drawn
  // place is stored because RenderJson compares it with the real one, and so sends an object that
  // has stopped once more, at its final place.
  if (o.interpolate) {
    p = {o.prevPos.x + (p.x - o.prevPos.x) * alpha, o.prevPos.y + (p.y - o.prevPos.y) * alpha, p.z};
    r.z = o.prevRot.z + (r.z - o.prevRot.z) * alpha;
    o.drawnPos = p;
    o.drawnRot = r;
  }
  Num(out, "x", p.x);
  Num(out, "y", p.y);
  Num(out, "r", r.z);
  Num(out, "sx", s.x);
  Num(out, "sy", s.y);
  Num(out, "w", o.width());
  Num(out, "h", o.height());
  // These three kinds send an empty text too, so that clearing a text reaches the host.
  if (!o.text().empty() || o.kind() == Kind::Text || o.kind() == Kind::Input || o.kind() == Kind::Button)
    Str(out, "t", o.text());
  Num(out, "f", o.fontSize());
  if (!o.sprite().empty()) Str(out, "sp", o.sprite());
  Hex(out, o.color());
  if (!o.style().empty()) Str(out, "cl", o.style());
  if (!o.label().empty()) Str(out, "l", o.label());
  if (!o.placeholder().empty()) Str(out, "ph", o.placeholder());
  if (o.maxLength() > 0) Num(out, "ml", o.maxLength());
  if (o.layout() == Layout::Vertical) {
    Num(out, "ly", 1);
    Num(out, "gap", o.spacing());
  }
  if (o.kind() == Kind::Scroll) Num(out, "sc", o.scrollPosition());
  out.back() = '}';
}

}  // namespace

std::string RenderJson(App& app, const HouseAds& ads, std::vector<HostEvent>& events) {
  Scene& scene = app.scene();
  bool full = app.sceneChanged();
  app.ClearSceneChanged();
  std::string out = "{";
  Str(out, "s", scene.name());
  if (full) {
    Num(out, "full", 1);
    Num(out, "ppu", scene.pixelsPerUnit());
    Num(out, "cx", scene.cameraPosition.x);
    Num(out, "cy", scene.cameraPosition.y);
    Str(out, "bg", scene.background);
  }
  out += "\"o\":[";
  bool any = false;
  float alpha = app.physicsAlpha();
  for (auto& obj : scene.objects()) {
    // An interpolated object is sent whenever where it is drawn changes.
    bool moving = obj->interpolate && (obj->prevRot.z != obj->localEuler().z || !(obj->prevPos == obj->localPosition()) ||
                                       obj->drawnRot.z != obj->localEuler().z || !(obj->drawnPos == obj->localPosition()));
    if (!full && !obj->dirty() && !moving) continue;
    EmitObject(out, *obj, alpha);
    out += ',';
    obj->ClearDirty();
    any = true;
  }
  // Without the check, an empty list would lose its opening bracket instead of a comma.
  if (any) out.pop_back();
  out += "],";
  int banner = ads.bannerShown(), inter = ads.interstitialShown();
  Num(out, "ab", banner);
  Num(out, "ai", inter);
  const auto& promos = HouseAds::Promos();
  // A negative index means that no promo is shown; it must not reach promos[].
  if (banner >= 0) {
    Str(out, "abt", promos[banner].title);
    Str(out, "abb", promos[banner].body);
  }
  if (inter >= 0) {
    Str(out, "ait", promos[inter].title);
    Str(out, "aib", promos[inter].body);
  }
  out += "\"ev\":[";
  for (size_t i = 0; i < events.size(); ++i) {
    if (i) out += ',';
    out += '[';
    AppendJsonString(out, events[i].name);
    out += ',';
    AppendJsonString(out, events[i].text);
    out += ',';
    AppendInteger(out, events[i].number);
    out += ']';
  }
  // Each event is handed over once; left here, it would be sent again by the next call.
  events.clear();
  out += "],";
  // This member is written every time, so the text surely ends in a comma for the brace to
  // replace.
  Num(out, "q", app.quit() ? 1 : 0);
  out.back() = '}';
  return out;
}

}  // namespace pf
