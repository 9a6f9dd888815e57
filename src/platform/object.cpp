/*
 * Keeps the tree of screen objects: activation, messages to components, placement and 2D collision
 * tests. Placement is stored relative to the parent, and world values are worked out afresh by
 * walking up the parents, so moving a parent needs no update of its children. Most setters only
 * store a value and mark the object dirty for the renderer. The overlap test at the end carries
 * colliders into world space through the same matrices.
 */
#include "object.h"

#include <cmath>

#include "app.h"

namespace pf {

// Returns sine and cosine together. 100 degrees gives q = 1 and a rest of 10, and case 1 then
// yields sin 100 = cos 10 = 0.985 and cos 100 = -sin 10 = -0.174. Whole quarter turns leave a rest
// of 0, so they come out as exact 0 and 1 or -1.
SinCos SinCosDegrees(float degrees) {
  // To within ±45° of the nearest quarter turn q, then the series in radians.
  const float turns = degrees / 90.0f;
  const float q = std::nearbyint(turns);
  const float x = (degrees - q * 90.0f) * (3.14159265358979323846f / 180.0f);
  const float x2 = x * x;
  const float s = x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110)))));
  const float c = 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56 * (1 - x2 / 90))));
  // The mask also folds negative turns: -90 degrees has q = -1, which becomes 3.
  switch (static_cast<long long>(q) & 3) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}


#ifdef __EMSCRIPTEN__
void Fail(const std::string& what);  // defined by the browser host
#else
void Fail(const std::string& what) { throw ProgrammingError(what); }
#endif

App& Component::app() const { return object_->app(); }

const Arg Object::kNoArg;

Object::Object(Scene& scene, std::string name, int id) : scene_(scene), name_(std::move(name)), id_(id) {}

App& Object::app() const { return scene_.app(); }

bool Is(const std::string_view& m, const char* name) { return m == name; }

// Compares the tag stored by Add, so a component is found only under the class it was added as,
// not under a base class.
Component* Object::Get(const void* type) const {
  for (auto& c : components_)
    if (c->type_ == type) return c.get();
  return nullptr;
}

Object* Object::Find(const char* childName) const { return Find(std::string_view(childName)); }

Object* Object::Find(std::string_view childName) const {
  for (Object* c : children_)
    if (c->name_ == childName) return c;
  return nullptr;
}

// Searches depth first: a match deep under the first child wins over a direct second child. The
// object itself is not considered.
Object* Object::FindDeep(std::string_view n) const {
  for (Object* c : children_) {
    if (c->name_ == n) return c;
    if (Object* d = c->FindDeep(n)) return d;
  }
  return nullptr;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

// Components hear of a change only if the visibility in the whole tree changes. Under an inactive
// parent just the flag is set, and Activate reaches this object when the parent is switched on.
void Object::SetActive(bool on) {
  if (active_ == on) return;
  bool wasActive = activeInHierarchy();
  active_ = on;
  MarkDirty();
  bool isActive = activeInHierarchy();
  if (!wasActive && isActive) Activate();
  if (wasActive && !isActive) Deactivate();
}

// Runs an object's own components before its children. Inactive children are skipped and get their
// turn when they are switched on themselves.
void Object::Activate() {
  for (auto& c : components_) {
    if (!c->awoken_) {
      // Set before the call, so that an activation started from within Awake does not run Awake
      // again.
      c->awoken_ = true;
      c->Awake();
    }
    c->OnEnable();
  }
  for (Object* child : children_)
    if (child->active_) child->Activate();
}

void Object::Deactivate() {
  for (Object* child : children_)
    if (child->active_) child->Deactivate();
}

// The owner is set only here, after construction, so a component's constructor must not use
// gameObject() or app().
void Object::Attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
}

bool Object::SendMessage(const char* method) { return SendMessage(std::string_view(method)); }

// Offers the message to every component rather than stopping at the first that answers, including
// those added while it is being sent.
bool Object::SendMessage(std::string_view method, const Arg& arg, bool required) {
  bool handled = false;
  // By index: a handler may add components.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->Receive(method, arg)) handled = true;
  if (!handled && required)
    Fail("no receiver for message '" + std::string(method) + "' on object '" + name_ + "'");
  return handled;
}

void Object::MarkDirty() { dirty_ = true; }

// Writing an equal value leaves the dirty flag alone.
void Object::SetLocalPosition(Vec3 p) {
  if (p == pos_) return;
  pos_ = p;
  MarkDirty();
}
void Object::SetLocalEuler(Vec3 e) {
  if (e == rot_) return;
  rot_ = e;
  MarkDirty();
}
void Object::SetLocalScale(Vec3 s) {
  if (s == scale_) return;
  scale_ = s;
  MarkDirty();
}

// 2D affine transform: world = M * local.
namespace {
// (a, b) is where the local x axis points and (c, d) the local y axis. Depth is only added, never
// scaled or turned.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // [a c tx; b d ty]
  float z = 0;
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + z}; }
};
// Scales first, then turns, then moves. With scale (2, 1), a turn of 90 and position (10, 0), the
// local point (1, 0) becomes (0, 2) and lands at (10, 2).
Affine LocalMatrix(Vec3 pos, float rotZ, Vec3 scale) {
  const auto [sn, cs] = SinCosDegrees(rotZ);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y, pos.z};
}
// The product applies n first and m second, so the parent's matrix goes on the left.
Affine Mul(const Affine& m, const Affine& n) {
  return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty,
          m.z + n.z};
}
Affine WorldMatrix(const Object* o) {
  Affine m = LocalMatrix(o->localPosition(), o->localEuler().z, o->localScale());
  return o->parent() ? Mul(WorldMatrix(o->parent()), m) : m;
}
Affine Inverse(const Affine& m) {
  float det = m.a * m.d - m.b * m.c;
  // An object scaled to zero on an axis has no inverse; the tiny value avoids a division by zero.
  if (det == 0) det = 1e-12f;
  Affine r{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0, -m.z};
  // The way back must undo the move after the turn and scale are inverted, so the offset goes
  // through the new matrix, negated.
  r.tx = -(r.a * m.tx + r.c * m.ty);
  r.ty = -(r.b * m.tx + r.d * m.ty);
  return r;
}
}  // namespace

Vec3 Object::LocalToWorld(Vec3 local) const { return WorldMatrix(this).apply(local); }
Vec3 Object::WorldToLocal(Vec3 world) const { return Inverse(WorldMatrix(this)).apply(world); }
Vec3 Object::position() const { return parent_ ? parent_->LocalToWorld(pos_) : pos_; }

// A plain sum that is not wrapped: 200 under a parent at 200 gives 400.
float Object::worldRotationZ() const {
  float r = rot_.z;
  for (const Object* p = parent_; p; p = p->parent_) r += p->rot_.z;
  return r;
}

// Multiplies axis by axis up the tree; rotations between the levels play no part.
Vec3 Object::lossyScale() const {
  Vec3 s = scale_;
  for (const Object* p = parent_; p; p = p->parent_) {
    s.x *= p->scale_.x;
    s.y *= p->scale_.y;
    s.z *= p->scale_.z;
  }
  return s;
}

void Object::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->WorldToLocal(world) : world); }

// Only z is made relative to the parents: a world angle of 90 under a parent at 30 is stored as
// 60. x and y are stored as given.
void Object::SetRotation(Vec3 worldEuler) {
  float parentZ = parent_ ? parent_->worldRotationZ() : 0;
  SetLocalEuler({worldEuler.x, worldEuler.y, worldEuler.z - parentZ});
}

// Marks dirty even if the size is the same, unlike the setters that compare first.
void Object::SetSize(float w, float h) {
  w_ = w;
  h_ = h;
  MarkDirty();
}

void Object::SetKind(Kind k) {
  kind_ = k;
  MarkDirty();
}
void Object::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  MarkDirty();
}
void Object::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkDirty();
}
void Object::SetSprite(std::string s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  MarkDirty();
}
void Object::SetColor(Color32 c) {
  if (c == color_) return;
  color_ = c;
  MarkDirty();
}
void Object::SetStyle(std::string classes) {
  style_ = std::move(classes);
  MarkDirty();
}
void Object::SetLabel(std::string l) {
  label_ = std::move(l);
  MarkDirty();
}

void Object::SetPlaceholder(std::string p) {
  placeholder_ = std::move(p);
  MarkDirty();
}
void Object::SetMaxLength(int n) {
  maxLength_ = n;
  MarkDirty();
}
void Object::SetLayout(Layout l, float spacing) {
  layout_ = l;
  spacing_ = spacing;
  MarkDirty();
}
void Object::SetScrollPosition(float v) {
  scroll_ = v;
  MarkDirty();
}
// Holds a plain pointer and does not own the target. Bindings do not mark the object dirty.
void Object::SetOnClick(Object* target, std::string method) { onClick_ = {target, std::move(method)}; }
void Object::SetOnChange(Object* target, std::string method) { onChange_ = {target, std::move(method)}; }

// The literal forms make the string here, once, rather than at every caller.
void Object::SetText(const char* t) { SetText(std::string(t)); }
void Object::SetSprite(const char* s) { SetSprite(std::string(s)); }
void Object::SetStyle(const char* classes) { SetStyle(std::string(classes)); }
void Object::SetLabel(const char* l) { SetLabel(std::string(l)); }
void Object::SetPlaceholder(const char* p) { SetPlaceholder(std::string(p)); }
void Object::SetOnClick(Object* target, const char* method) { SetOnClick(target, std::string(method)); }
void Object::SetOnChange(Object* target, const char* method) { SetOnChange(target, std::string(method)); }

// An object has one 2D collider at a time: the kind set last decides which data the overlap test
// reads.
void Object::SetCircleCollider(float radius, Vec3 offset) {
  col2d_ = Collider2D::Circle;
  radius_ = radius;
  colOffset_ = offset;
}
void Object::SetPolygonCollider(std::vector<Vec3> points) {
  col2d_ = Collider2D::Polygon;
  poly_ = std::move(points);
}

// ---- 2D overlap ----------------------------------------------------------

namespace {
struct Shape {
  bool circle;
  Vec3 center;
  float radius;
  std::vector<Vec3> pts;  // world, convex
};

Shape WorldShape(const Object& o) {
  Affine m = WorldMatrix(&o);
  Shape s{o.collider2D() == Object::Collider2D::Circle, {}, 0, {}};
  if (s.circle) {
    s.center = m.apply(o.colliderOffset());
    Vec3 sc = o.lossyScale();
    // A circle stays a circle under uneven scale and takes the larger axis: radius 10 at scale (2,
    // -3) becomes 30.
    s.radius = o.circleRadius() * std::max(std::fabs(sc.x), std::fabs(sc.y));
  } else {
    for (Vec3 p : o.polygon()) s.pts.push_back(m.apply(p));
  }
  return s;
}

float Cross(Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The point is inside if it never lies on both sides of the edges, so either winding order works.
// A point on an edge counts as inside.
bool Inside(const std::vector<Vec3>& poly, Vec3 p) {
  bool pos = false, neg = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    float c = Cross(poly[i], poly[(i + 1) % poly.size()], p);
    if (c > 0) pos = true;
    if (c < 0) neg = true;
  }
  return !(pos && neg);
}

// Squared distance, which spares a root. t is the nearest place along the segment, clamped to its
// ends: for (5, 3) and a segment from (0, 0) to (4, 0), t is 1.25, cut to 1, and the result is 1 +
// 9 = 10.
float SegmentDistance2(Vec3 p, Vec3 a, Vec3 b) {
  float vx = b.x - a.x, vy = b.y - a.y;
  float len2 = vx * vx + vy * vy;
  float t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
  t = std::fmax(0.f, std::fmin(1.f, t));
  float dx = a.x + t * vx - p.x, dy = a.y + t * vy - p.y;
  return dx * dx + dy * dy;
}

bool CirclePoly(const Shape& c, const Shape& p) {
  // Needed first, because Inside finds no contrary side in an empty polygon and would answer true.
  if (p.pts.empty()) return false;
  // Catches a circle that lies wholly within the polygon and reaches no edge.
  if (Inside(p.pts, c.center)) return true;
  for (size_t i = 0; i < p.pts.size(); ++i)
    if (SegmentDistance2(c.center, p.pts[i], p.pts[(i + 1) % p.pts.size()]) <= c.radius * c.radius) return true;
  return false;
}

// Looks for a gap along the normals of a's edges only, so the caller must ask both ways round. The
// normals need no unit length, since both shapes are measured on the same one. Spans 0 to 1 and 2
// to 3 leave a gap; 0 to 1 and 1 to 2 touch and do not.
bool Separated(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    Vec3 p = a[i], q = a[(i + 1) % a.size()];
    float nx = q.y - p.y, ny = p.x - q.x;
    float minA = 1e30f, maxA = -1e30f, minB = 1e30f, maxB = -1e30f;
    for (Vec3 v : a) {
      float d = nx * v.x + ny * v.y;
      minA = std::fmin(minA, d);
      maxA = std::fmax(maxA, d);
    }
    for (Vec3 v : b) {
      float d = nx * v.x + ny * v.y;
      minB = std::fmin(minB, d);
      maxB = std::fmax(maxB, d);
    }
    if (maxA < minB || maxB < minA) return true;
  }
  return false;
}
}  // namespace

// Touching counts as overlap: circles of radius 3 and 2 whose centres are 5 apart give 25 <= 25.
// Neither the active state nor the layer is looked at.
bool Overlaps2D(const Object& a, const Object& b) {
  if (a.collider2D() == Object::Collider2D::None || b.collider2D() == Object::Collider2D::None) return false;
  Shape sa = WorldShape(a), sb = WorldShape(b);
  if (sa.circle && sb.circle) {
    float dx = sa.center.x - sb.center.x, dy = sa.center.y - sb.center.y, r = sa.radius + sb.radius;
    return dx * dx + dy * dy <= r * r;
  }
  if (sa.circle) return CirclePoly(sa, sb);
  if (sb.circle) return CirclePoly(sb, sa);
  // Two empty polygons have no edge that could separate them and would otherwise count as
  // overlapping.
  if (sa.pts.empty() || sb.pts.empty()) return false;
  return !Separated(sa.pts, sb.pts) && !Separated(sb.pts, sa.pts);
}

}  // namespace pf
