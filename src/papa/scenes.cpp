// The scene "La papa": the bomb figure and its animations, the explosion
// clip, the final image (with the group's list, the question of whom it blew
// up on) and the buttons.
#include <cmath>

#include "group/players.h"
#include "papa/papa.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "ads/ads.h"

namespace papa {

namespace {

using pf::AnimState;
using pf::Keyframe;
using pf::Object;
using pf::Track;
using pf::ui::Rect;

// This screen's camera: half the screen height is 5 world units.
constexpr float kOrtho = 5;
constexpr float kPpu = pf::kScreenH / 2 / kOrtho;  // 72 design px per world unit

// The figure, in world units (y up, origin at the screen's centre).
constexpr float kScaleX = 90, kScaleY = 80;    // local scale of `papa`
constexpr float kBodyW = 3.0f, kBodyH = 3.6f;  // the drawing is 100 × 120
constexpr float kBodyY = -0.15f;               // centre of the body
constexpr float kHandX = 1, kHandY = 2.07f, kHandTurn = 43.084f, kHand = 1.0f;
constexpr float kHangX = 1.45f, kHangY = -0.25f, kHangTurn = 172;  // where the arms end up when they give up
constexpr float kFuseBase = 1.62f;  // where the fuse leaves the cap, from the body's centre
// The fuse, from the cap to its free end, relative to kFuseBase.
constexpr float kFuse[][2] = {{0, 0}, {0.14f, 0.32f}, {-0.05f, 0.64f}, {0.12f, 0.9f}, {0.03f, 1.06f}};
constexpr int kSegments = 4;
constexpr float kFuseThick = 0.13f;
constexpr float kFuseLength = 100;  // seconds of the fuse at "RunMultiplier" 1
constexpr float kArmsFall = 90;     // the arms give up here, a tenth of the fuse before the bang
constexpr float kIntro = 1.4f;      // "Dinamita": the fuse is lit
// The zoom into the fuse (backdrop and figure together), then the figure back.
constexpr float kZoom = 1.6f, kZoomTime = 0.8f, kZoomBackTime = 0.6f;
// The backdrop's position when zoomed: the fuse's middle comes to (0, 0.5).
constexpr float kZoomX = -kZoom * 0.05f, kZoomY = 0.5f - kZoom * (kBodyY + kFuseBase + 0.56f);

constexpr int kClipFrames = 16;  // drawn by the page (web/art.js)

// The result, in design px inside "FinalImage": the remains whole, or smaller
// under the line that names whom; the question in their place, its list of
// names two to a row showing three rows (a part of the third when there are
// more, so that it shows the list goes on).
// Named, La noche's chip follows the line, and the water card, when one is
// due, takes the remains' place.
constexpr Rect kRestos{50, 0, 260, 260}, kRestosNamed{112, 120, 136, 136}, kQuien{8, 4, 344, 52};
constexpr Rect kChip{8, 60, 344, 56}, kWater{8, 120, 344, 116};
constexpr float kNamesTop = 64, kNamesW = 332, kNamesH = 186, kNamesMoreH = 170;
constexpr float kNameH = 56, kNameGap = 8;

// The caption under what is left of the bomb: a different jab each time.
class Veredicto : public pf::Component {
 public:
  void OnEnable() override {
    static constexpr const char* kLines[] = {
        "¡Te explotó en la mano!\nTomá un trago.",   "¡Quedaste hecho puré!\nDale, tomá.",
        "Papa frita: sos vos.\nTrago y sin llorar.", "Se te quemó la papa.\nEse trago no se toma solo.",
        "¡PUM! Ni Dios te salva.\nA tomar.",         "Tenías una sola tarea…\nTomá un trago.",
    };
    gameObject().SetText(kLines[shown++ % std::size(kLines)]);
  }

 private:
  size_t shown = 0;
};

// ---- Layout -------------------------------------------------------------------

// A rectangle in design px from the top left of the parent (or the screen),
// as world units. Parents must be unscaled.
void PlaceWorld(Object& o, const Rect& r) {
  float pw = o.parent() ? o.parent()->width() * kPpu : pf::kScreenW;
  float ph = o.parent() ? o.parent()->height() * kPpu : pf::kScreenH;
  o.SetSize(r.width / kPpu, r.height / kPpu);
  o.SetLocalPosition({(r.left + r.width / 2 - pw / 2) / kPpu, (ph / 2 - (r.top + r.height / 2)) / kPpu, 0});
}

Object& Make(pf::Scene& s, const char* name, Object* parent, const Rect& r, pf::Kind kind, const char* style = "") {
  Object& o = s.Create(name, parent);
  PlaceWorld(o, r);
  o.SetKind(kind);
  o.SetStyle(style);
  return o;
}

Object& Text(pf::Scene& s, const char* name, Object* parent, const Rect& r, const char* text, float font,
             const char* style) {
  Object& o = Make(s, name, parent, r, pf::Kind::Text, style);
  o.SetText(text);
  o.SetFontSize(font);
  return o;
}

Object& Button(pf::Scene& s, const char* name, Object* parent, const Rect& r, const char* caption, Object* target,
               const char* method, const char* style, float font = 54) {
  Object& o = Make(s, name, parent, r, pf::Kind::Button, style);
  o.SetText(caption);
  o.SetFontSize(font);
  o.SetOnClick(target, method);
  return o;
}

// A part of the figure, placed in world units from its parent's centre. It
// undoes the scale of its parents, so that its box is in world units too:
// pages draw pictures in boxes of a pixel or two badly.
Object& Part(pf::Scene& s, const char* name, Object& parent, float x, float y, float w, float h, const char* sprite,
             const char* style = "") {
  Object& o = s.Create(name, &parent);
  pf::Vec3 k = parent.lossyScale();
  o.SetLocalPosition({x / k.x, y / k.y, 0});
  o.SetLocalScale({1 / k.x, 1 / k.y, 1});
  o.SetSize(w, h);
  o.SetKind(pf::Kind::Sprite);
  o.SetSprite(sprite);
  o.SetStyle(style);
  return o;
}

// The question's card, as tall as its list of names (`namesH`) needs; its
// parts are placed from its top.
void PlaceQuestion(Object& card, float namesH) {
  PlaceWorld(card, {8, 4, 344, kNamesTop + namesH + 4});
  if (Object* title = card.Find("PreguntaTitulo")) PlaceWorld(*title, {14, 4, 222, 56});
  if (Object* skip = card.Find("Saltar")) PlaceWorld(*skip, {244, 4, 92, 56});
  if (Object* names = card.Find("Nombres")) PlaceWorld(*names, {6, kNamesTop, kNamesW, namesH});
}

// ---- The fuse -----------------------------------------------------------------

struct Segment {
  float ax, ay;  // the end towards the cap
  float dx, dy;  // unit direction towards the free end
  float length, turn;
};

Segment SegmentOf(int i) {
  float ax = kFuse[i][0], ay = kFuse[i][1], bx = kFuse[i + 1][0], by = kFuse[i + 1][1];
  float len = std::hypot(bx - ax, by - ay);
  float dx = (bx - ax) / len, dy = (by - ay) / len;
  return {ax, ay, dx, dy, len, std::atan2(-dx, dy) * 180 / 3.14159265f};
}

// When the burning front reaches point i of the fuse (the free end at 0, the cap at kFuseLength).
float FrontTime(int i) {
  float total = 0, rest = 0;
  for (int k = 0; k < kSegments; ++k) {
    total += SegmentOf(k).length;
    if (k >= i) rest += SegmentOf(k).length;
  }
  return kFuseLength * rest / total;
}

// The fuse's pieces, by their path from the figure; a piece's own name is the path's last part.
constexpr const char* kSegmentPaths[kSegments] = {"mecha/mecha-1", "mecha/mecha-2", "mecha/mecha-3", "mecha/mecha-4"};
constexpr size_t kSegmentName = 6;  // after "mecha/"

const char* SegmentPath(int i) { return kSegmentPaths[i]; }

void FuseWhole(AnimState& st) {
  for (int i = 0; i < kSegments; ++i) {
    Segment g = SegmentOf(i);
    st.Key(SegmentPath(i), Track::X, {{0, g.ax + g.dx * g.length / 2}})
        .Key(SegmentPath(i), Track::Y, {{0, g.ay + g.dy * g.length / 2}})
        .Key(SegmentPath(i), Track::ScaleY, {{0, 1}});
  }
}

// The fuse burns down from its free end while the spark rides the front.
void FuseBurning(AnimState& st) {
  std::vector<Keyframe> sx, sy;
  for (int i = kSegments; i >= 0; --i) {
    float t = FrontTime(i);
    sx.push_back({t, kFuse[i][0]});
    sy.push_back({t, kFuse[i][1]});
  }
  st.Key("mecha/chispa", Track::X, sx).Key("mecha/chispa", Track::Y, sy).Show("mecha/chispa", 0, true);
  for (int i = 0; i < kSegments; ++i) {
    Segment g = SegmentOf(i);
    float from = FrontTime(i + 1), to = FrontTime(i);
    st.Key(SegmentPath(i), Track::X, {{from, g.ax + g.dx * g.length / 2}, {to, g.ax}})
        .Key(SegmentPath(i), Track::Y, {{from, g.ay + g.dy * g.length / 2}, {to, g.ay}})
        .Key(SegmentPath(i), Track::ScaleY, {{from, 1}, {to, 0}});
  }
}

// ---- The figure's states ----------------------------------------------------------

float HandX(float worldX) { return worldX / kScaleX; }
float HandY(float worldY) { return (worldY - kBodyY) / kScaleY; }

// The bomb trembles more and swells as the fuse runs down.
void Nerves(AnimState& st) {
  std::vector<Keyframe> turn, x;
  for (float t = 0; t <= kFuseLength + 1e-3f; t += 0.25f) {
    float fear = t < 50 ? 0 : (t - 50) / 50;  // 0 to 1
    int n = static_cast<int>(std::lround(t / 0.25f));
    float sign = n % 2 ? 1.f : -1.f;
    x.push_back({t, sign * (0.015f + 0.07f * fear * fear)});
    if (n % 2 == 0) turn.push_back({t, (n / 2 % 2 ? 1.f : -1.f) * (1.5f + 7 * fear * fear)});
  }
  st.Key("", Track::X, x)
      .Decorative(0)
      .Key("", Track::Rotate, turn, true)
      .Decorative(0)
      .Key("", Track::Y, {{0, kBodyY}});
  // The trembling stops with reduced motion; the swelling, which says the bang is near, stays.
  st.Key("", Track::ScaleX, {{0, kScaleX}, {55, kScaleX}, {kFuseLength, kScaleX * 1.13f}});
  st.Key("", Track::ScaleY, {{0, kScaleY}, {55, kScaleY}, {kFuseLength, kScaleY * 1.13f}});
}

// Both hands wave "¡pasala!", out of step (not with reduced motion); at kArmsFall they are back in place.
void Waving(AnimState& st) {
  const float lift[] = {0, 0.12f, 0, -0.05f}, swing[] = {0, 16, 0, -8};
  for (int side : {-1, 1}) {
    std::vector<Keyframe> y, turn;
    for (int n = 0; n * 0.5f <= kFuseLength + 1e-3f; ++n) {
      int phase = (n + (side > 0 ? 2 : 0)) % 4;
      y.push_back({n * 0.5f, HandY(kHandY + lift[phase])});
      turn.push_back({n * 0.5f, side * (kHandTurn - swing[phase])});
    }
    const char* hand = side < 0 ? "mano-izq" : "mano-der";
    st.Key(hand, Track::X, {{0, HandX(side * kHandX)}})
        .Key(hand, Track::Y, y, true)
        .Decorative()
        .Key(hand, Track::Rotate, turn, true)
        .Decorative();
  }
}

// From kArmsFall the arms drop and hang, swinging a little, until the bang. They
// drop with reduced motion too: that the bomb has given up is the game's news.
void ArmsHanging(AnimState& st) {
  const float t0 = kArmsFall;
  for (int side : {-1, 1}) {
    const char* hand = side < 0 ? "mano-izq" : "mano-der";
    // They fall outwards, turning until the fingers point down.
    std::vector<Keyframe> turn = {{t0, side * kHandTurn},
                                  {t0 + 0.3f, side * 20.f},
                                  {t0 + 1.0f, -side * kHangTurn},
                                  {t0 + 1.3f, -side * (kHangTurn - 14)},
                                  {t0 + 1.6f, -side * kHangTurn}};
    for (float t = t0 + 2.6f; t <= kFuseLength; t += 1.0f)
      turn.push_back({t, -side * (kHangTurn - (turn.size() % 2 ? 7.f : 0.f))});
    st.Key(hand, Track::X, {{t0, HandX(side * kHandX)}, {t0 + 1.0f, HandX(side * kHangX)}}, true)
        .Key(hand, Track::Y,
             {{t0, HandY(kHandY)},
              {t0 + 0.3f, HandY(kHandY + 0.3f)},
              {t0 + 1.0f, HandY(kHangY)},
              {t0 + 1.3f, HandY(kHangY + 0.16f)},
              {t0 + 1.6f, HandY(kHangY)}},
             true)
        .Key(hand, Track::Rotate, turn, true);
  }
}

void FigureAnimator(Object& papa) {
  auto& a = papa.Add<pf::Animator>();
  a.AddFloat("RunMultiplier", 1);
  a.AddBool("ArmsFalled", false);

  // Waiting: the bomb breathes, the fuse is whole and unlit.
  AnimState& idle = a.AddState("Quieto", 2.0f, /*loop=*/true);
  idle.Key("", Track::X, {{0, 0}})
      .Key("", Track::Rotate, {{0, 0}})
      .Key("", Track::Y, {{0, kBodyY}, {1, kBodyY + 0.06f}, {2, kBodyY}}, true)
      .Decorative()
      .Key("", Track::ScaleX, {{0, kScaleX}, {1, kScaleX * 1.017f}, {2, kScaleX}}, true)
      .Decorative()
      .Key("", Track::ScaleY, {{0, kScaleY}, {1, kScaleY * 0.983f}, {2, kScaleY}}, true)
      .Decorative()
      .Show("mecha/chispa", 0, false)
      .Key("mecha/destello", Track::ScaleX, {{0, 0}})
      .Key("mecha/destello", Track::ScaleY, {{0, 0}});
  for (int side : {-1, 1}) {
    const char* hand = side < 0 ? "mano-izq" : "mano-der";
    idle.Key(hand, Track::X, {{0, HandX(side * kHandX)}})
        .Key(hand, Track::Y, {{0, HandY(kHandY)}, {1, HandY(kHandY + 0.08f)}, {2, HandY(kHandY)}}, true)
        .Decorative()
        .Key(hand, Track::Rotate, {{0, side * kHandTurn}, {1, side * (kHandTurn - 5)}, {2, side * kHandTurn}}, true)
        .Decorative();
  }
  FuseWhole(idle);

  // The fuse catches: a flash, the spark, and the bomb jumps out of its skin.
  AnimState& lit = a.AddState("Dinamita", kIntro);
  lit.next = "Mecha";
  // With reduced motion the flash stays away and the bomb keeps still; the spark still catches.
  lit.Key("mecha/destello", Track::ScaleX, {{0, 0}, {0.12f, 3.2f}, {0.5f, 0}})
      .Decorative()
      .Key("mecha/destello", Track::ScaleY, {{0, 0}, {0.12f, 3.2f}, {0.5f, 0}})
      .Decorative()
      .Key("mecha/destello", Track::Rotate, {{0, 0}, {0.5f, 120}})
      .Decorative()
      .Show("mecha/chispa", 0.1f, true)
      .Key("", Track::Y,
           {{0, kBodyY}, {0.22f, kBodyY + 0.35f}, {0.45f, kBodyY}, {0.6f, kBodyY + 0.1f}, {0.75f, kBodyY}}, true)
      .Decorative()
      .Key("", Track::ScaleX,
           {{0, kScaleX}, {0.22f, kScaleX * 0.86f}, {0.45f, kScaleX * 1.14f}, {0.6f, kScaleX * 0.95f}, {0.8f, kScaleX}},
           true)
      .Decorative()
      .Key("", Track::ScaleY,
           {{0, kScaleY}, {0.22f, kScaleY * 1.18f}, {0.45f, kScaleY * 0.85f}, {0.6f, kScaleY * 1.05f}, {0.8f, kScaleY}},
           true)
      .Decorative()
      .Key("", Track::Rotate, {{0, 0}, {0.3f, -7}, {0.5f, 6}, {0.7f, 0}}, true)
      .Decorative()
      .Set("", "dinamitaFinished", kIntro);
  for (int side : {-1, 1}) {
    const char* hand = side < 0 ? "mano-izq" : "mano-der";
    lit.Key(hand, Track::Y, {{0, HandY(kHandY)}, {0.22f, HandY(kHandY + 0.55f)}, {0.6f, HandY(kHandY)}}, true)
        .Decorative()
        .Key(hand, Track::Rotate,
             {{0, side * kHandTurn},
              {0.22f, side * 5.f},
              {0.45f, side * 70.f},
              {0.7f, side * 30.f},
              {0.9f, side * kHandTurn}},
             true)
        .Decorative();
  }
  FuseWhole(lit);

  // The fuse burns: 100 s at "RunMultiplier" 1, so exactly the drawn time.
  AnimState& burning = a.AddState("Mecha", kFuseLength);
  burning.speedParameter = "RunMultiplier";
  std::vector<pf::Transition>(1).swap(burning.transitions);  // "ArmsFalled" on (the default value)
  burning.transitions[0].parameter = "ArmsFalled";
  burning.transitions[0].to = "Brazos caidos";
  burning.transitions[0].keepTime = true;
  FuseBurning(burning);
  Nerves(burning);
  Waving(burning);
  burning.Set("", "armsFalled", kArmsFall).Set("", "endGame", kFuseLength);

  // The same fuse, with the arms hanging: it has given up.
  AnimState& hanging = a.AddState("Brazos caidos", kFuseLength);
  hanging.speedParameter = "RunMultiplier";
  FuseBurning(hanging);
  Nerves(hanging);
  ArmsHanging(hanging);
  hanging.Set("", "endGame", kFuseLength);
}

// ---- The scene ------------------------------------------------------------------

void Build(pf::Scene& s) {
  s.orthographicSize = kOrtho;
  s.background = "#ff6b2c";

  Object& camera = s.Create("MainCamera");
  auto& game = camera.Add<PapaController>();
  camera.Add<ads::Banner>();
  camera.Add<ads::Interstitial>();
  game.MainCamera = &camera;

  // Backdrop, holding the figure so that its zoom takes the bomb along.
  Object& back = Make(s, "Background", nullptr, {0, 0, 360, 720}, pf::Kind::Sprite);
  back.SetSprite("papa:fondo");
  auto& zoom = back.Add<pf::Animator>();
  zoom.AddState("Quieto", 0);
  // With reduced motion neither zooms: the scene stays as it is, the moments keep their time.
  zoom.AddState("zoom backgroun", kZoomTime)
      .Key("", Track::X, {{0, 0}, {kZoomTime, kZoomX}}, true)
      .Decorative()
      .Key("", Track::Y, {{0, 0}, {kZoomTime, kZoomY}}, true)
      .Decorative()
      .Key("", Track::ScaleX, {{0, 1}, {kZoomTime, kZoom}}, true)
      .Decorative()
      .Key("", Track::ScaleY, {{0, 1}, {kZoomTime, kZoom}}, true)
      .Decorative()
      .Key("Figura", Track::X, {{0, 0}})
      .Key("Figura", Track::Y, {{0, 0}})
      .Key("Figura", Track::ScaleX, {{0, 1}})
      .Key("Figura", Track::ScaleY, {{0, 1}})
      .Set("Figura/papa", "zoomFinished", kZoomTime);
  game.Background = &back;

  Object& figure = s.Create("Figura", &back);
  auto& zoomBack = figure.Add<pf::Animator>();
  zoomBack.AddState("Quieto", 0);
  // Undo the backdrop's zoom for the figure: it is back in place, the backdrop stays close.
  zoomBack.AddState("ZoomBack", kZoomBackTime)
      .Key("", Track::X, {{0, 0}, {kZoomBackTime, -kZoomX / kZoom}}, true)
      .Decorative()
      .Key("", Track::Y, {{0, 0}, {kZoomBackTime, -kZoomY / kZoom}}, true)
      .Decorative()
      .Key("", Track::ScaleX, {{0, 1}, {kZoomBackTime, 1 / kZoom}}, true)
      .Decorative()
      .Key("", Track::ScaleY, {{0, 1}, {kZoomBackTime, 1 / kZoom}}, true)
      .Decorative();

  Object& papa = s.Create("papa", &figure);
  papa.SetLocalPosition({0, kBodyY, 0});
  papa.SetLocalScale({kScaleX, kScaleY, 0});
  papa.SetSize(kBodyW / kScaleX, kBodyH / kScaleY);
  auto& driver = papa.Add<PapaAnimatorController>();
  game.papa = &papa;
  Part(s, "cuerpo", papa, 0, 0, kBodyW, kBodyH, "papa:body").SetLabel("La papa, una bomba con la mecha corta");

  Object& fuse = s.Create("mecha", &papa);
  fuse.SetLocalPosition({0, kFuseBase / kScaleY, 0});
  fuse.SetLocalScale({1 / kScaleX, 1 / kScaleY, 1});  // world units inside
  for (int i = 0; i < kSegments; ++i) {
    Segment g = SegmentOf(i);
    Object& piece = Part(s, kSegmentPaths[i] + kSegmentName, fuse, g.ax + g.dx * g.length / 2,
                         g.ay + g.dy * g.length / 2, kFuseThick, g.length, "rect", "papa-mecha");
    pf::ui::Rotate(piece, g.turn);
    piece.SetColor({74, 50, 34, 255});
  }
  Part(s, "destello", fuse, kFuse[kSegments][0], kFuse[kSegments][1], 1.0f, 1.0f, "papa:spark")
      .SetLocalScale({0, 0, 1});
  Object& spark = Part(s, "chispa", fuse, kFuse[kSegments][0], kFuse[kSegments][1], 0.8f, 0.8f, "papa:spark");
  spark.SetActive(false);
  auto& flicker = spark.Add<pf::Animator>();
  flicker.AddState("Chispa", 0.3f, /*loop=*/true)
      .Key("", Track::Rotate, {{0, 0}, {0.3f, 45}})
      .Decorative()
      .Key("", Track::ScaleX, {{0, 1}, {0.08f, 1.4f}, {0.18f, 0.85f}, {0.3f, 1}})
      .Decorative()
      .Key("", Track::ScaleY, {{0, 1}, {0.08f, 1.3f}, {0.18f, 0.9f}, {0.3f, 1}})
      .Decorative();

  Object& left = Part(s, "mano-izq", papa, -kHandX, kHandY - kBodyY, kHand, kHand, "papa:manoIzq");
  pf::ui::Rotate(left, -kHandTurn);
  Object& right = Part(s, "mano-der", papa, kHandX, kHandY - kBodyY, kHand, kHand, "papa:manoDer");
  pf::ui::Rotate(right, kHandTurn);
  game.LeftHand = &left;
  game.RightHand = &right;
  FigureAnimator(papa);

  // The explosion clip, over the figure's place.
  Object& clip = Make(s, "FinalGif", nullptr, {0, 174, 360, 360}, pf::Kind::Image, "papa-gif");
  clip.SetSprite("gif:0:0");
  clip.SetLabel("¡Explotó!");
  auto& gif = clip.Add<GIF>();
  gif.MainCamera = &camera;
  std::vector<std::string>* lists[] = {&gif.Coreano, &gif.Esqueleto, &gif.ExplotaCasa, &gif.Nuclear};
  for (int c = 0; c < 4; ++c)
    for (int f = 0; f < kClipFrames; ++f) {
      std::string frame = "gif:0:";  // "gif:clip:frame"
      frame[4] = static_cast<char>('0' + c);
      pf::AppendInteger(frame, f);
      lists[c]->push_back(std::move(frame));
    }
  auto& shake = clip.Add<pf::Animator>();
  // With reduced motion the clip shows in place, at its own size.
  shake.AddState("Sacudon", 0.6f)
      .Key("", Track::X,
           {{0, 0}, {0.05f, 0.16f}, {0.1f, -0.13f}, {0.16f, 0.1f}, {0.22f, -0.07f}, {0.3f, 0.04f}, {0.4f, 0}})
      .Decorative()
      .Key("", Track::ScaleX, {{0, 1.45f}, {0.3f, 0.96f}, {0.45f, 1}}, true)
      .Decorative(1)
      .Key("", Track::ScaleY, {{0, 1.45f}, {0.3f, 0.96f}, {0.45f, 1}}, true)
      .Decorative(1);
  game.FinalGif = &clip;

  // After the clip: what is left of the bomb, and the replay button.
  Object& final = Make(s, "FinalImage", nullptr, {0, 168, 360, 400}, pf::Kind::Panel);
  // La noche's tab, built in design px and placed in this camera's units; first: its layer lies under the rest of
  // the result.
  game.tab = &group::BuildTab(s, &final, kChip, kWater, false, PlaceWorld);
  Object& ash = Make(s, "Restos", &final, kRestos, pf::Kind::Sprite);
  ash.SetSprite("papa:finalImage");
  game.Restos = &ash;
  Text(s, "Veredicto", &final, {10, 258, 340, 64}, "", 60, "papa-veredicto").Add<Veredicto>();
  Button(s, "Button2", &final, {50, 326, 260, 66}, "¡Otra vuelta!", &camera, "Button2", "btn papa-otra", 66);
  game.FinalImage = &final;

  // With the group's list: whom it blew up on, asked in the remains' place.
  Object& ask = Make(s, "Pregunta", &final, {}, pf::Kind::Panel, "papa-pregunta");
  ask.SetLabel("¿A quién le explotó?");
  ask.SetActive(false);
  game.Pregunta = &ask;
  Text(s, "PreguntaTitulo", &ask, {}, "¿A quién le explotó?", 60, "papa-pregunta-titulo");
  Button(s, "Saltar", &ask, {}, "Saltar", &camera, "Saltar", "btn ghost papa-saltar", 50);
  Object& names = Make(s, "Nombres", &ask, {}, pf::Kind::Scroll, "papa-nombres");
  names.SetLabel("Jugadores");
  PlaceQuestion(ask, kNamesH);
  Object& rows = Make(s, "Filas", &names, {0, 0, kNamesW, kNamesH}, pf::Kind::Panel);
  rows.SetLayout(pf::Layout::Vertical, kNameGap * 3);  // canvas units
  for (int i = 0; i < group::kMaxPlayers; i += 2) {
    Object& row = Make(s, "Fila", &rows, {0, 0, kNamesW, kNameH}, pf::Kind::Panel);
    for (int k : {i, i + 1}) {
      std::string name = "Nombre ";
      pf::AppendInteger(name, k + 1);
      const float left = k % 2 ? kNamesW / 2 + kNameGap / 2 : kNameGap / 2;
      Object& b = Button(s, name.c_str(), &row, {left, 0, kNamesW / 2 - kNameGap, kNameH}, "", nullptr, "Elegir",
                         "btn papa-nombre", 48);
      b.SetOnClick(&b, "Elegir");
      auto& whose = b.Add<NameButton>();
      whose.index = k;
      whose.controller = &camera;
      game.nameButtons.push_back(&b);
    }
  }
  Object& who = Text(s, "Quien", &final, kQuien, "", 56, "papa-quien");
  who.SetActive(false);
  game.Quien = &who;

  game.instructionsText =
      &Text(s, "instructionsText", nullptr, {14, 68, 332, 96},
            "Cumplí el reto, tocá ¡Hecho! y pasá el celu.\n¡Al que le explota, toma!", 50, "papa-reto fit announce");

  // The bang at once, with what it does written under it; both come and go together.
  Object& explode = Make(s, "Explotar", nullptr, {236, 436, 122, 108}, pf::Kind::Panel);
  Button(s, "Explodebutton", &explode, {36, 0, 76, 76}, "¡BUM!", &camera, "ExplodeButton", "btn papa-explotar", 54)
      .SetLabel("¡BUM! Explotar ya");
  Text(s, "ExplodeCaption", &explode, {0, 82, 122, 26}, "Explotar ya", 48, "papa-explotar-ya");
  explode.SetActive(false);
  game.Explodebutton = &explode;
  driver.ExplodeButton = &explode;

  game.buttonText = &Button(s, "BigButton", nullptr, {30, 570, 300, 78}, "¡Prendé la mecha!", &camera, "BigButton",
                            "btn primary big");
  // The night's level, under the bomb until its fuse is first lit.
  game.levelText = &Text(s, "Nivel", nullptr, {124, 522, 112, 32}, "", 46, "papa-nivel");

  Button(s, "BackButton", nullptr, {8, 4, 100, 56}, "Volver", &camera, "BackButton", "btn ghost papa-volver", 50);
  Text(s, "Titulo", nullptr, {116, 8, 236, 48}, "La papa 💣", 72, "title papa-titulo");
}

}  // namespace

void LayOutResult(PapaController& game, Result how, int names) {
  PlaceWorld(*game.Restos, how == Result::Named ? kRestosNamed : kRestos);
  if (how == Result::Asking) PlaceQuestion(*game.Pregunta, names > 6 ? kNamesMoreH : kNamesH);
}

void Register(pf::SceneTable& table) { table.Add("La papa", Build); }

}  // namespace papa
