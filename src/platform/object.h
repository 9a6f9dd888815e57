// Screen objects and the components attached to them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "types.h"

namespace pf {

class App;
class Object;
class Scene;

// Whether `m` is the message `name`: one call, where `m == "Name"` makes a
// view of the name at each place it is asked.
bool Is(const std::string_view& m, const char* name);

// Base of every behaviour. The engine calls the steps; a component answers
// named messages and button operations through Receive.
class Component {
 public:
  virtual ~Component() = default;

  virtual void Awake() {}        // creation step: first time the object is active
  virtual void OnEnable() {}     // every time the object becomes active
  virtual void Start() {}        // screen-start step: before the first frame step
  virtual void Update() {}       // per-frame step
  virtual void FixedUpdate() {}  // physics step (0.02 s)
  virtual void LateUpdate() {}   // after every per-frame step (animation)
  virtual void OnTriggerStay2D(Object& /*other*/) {}  // 2D trigger contact, per physics step

  // Runs the operation `method` if this component has one; false otherwise.
  virtual bool Receive(std::string_view /*method*/, const Arg& /*arg*/) { return false; }
  // A bool field that animation data may set by name, or null.
  virtual bool* BoolField(std::string_view /*name*/) { return nullptr; }

  Object& gameObject() const { return *object_; }
  App& app() const;
  bool enabled = true;

  // A component that Scene::Clone may copy says so: `static constexpr bool kCloneable = true;`.
  // Only those get a copy function in the program.
  static constexpr bool kCloneable = false;

 private:
  friend class Object;
  friend class Scene;
  friend class App;
  Object* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
  const void* type_ = nullptr;  // the class it was added as (TypeTag)
};

enum class Kind : uint8_t { None, Panel, Text, Sprite, Image, Button, Input, Scroll };
enum class Layout : uint8_t { None, Vertical };

// What a button press does: send `method` to `target`.
struct Binding {
  Object* target = nullptr;
  std::string method;
};

class Object {
 public:
  Object(Scene& scene, std::string name, int id);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Identity and hierarchy.
  const std::string& name() const { return name_; }
  int id() const { return id_; }
  Scene& scene() const { return scene_; }
  App& app() const;
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* Find(std::string_view childName) const;  // direct child by name
  Object* Find(const char* childName) const;       // a name in the code: its view made here, not at every call
  Object* FindDeep(std::string_view name) const;   // any descendant by name

  // Shown or hidden.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    c->type_ = TypeTag<T>();
    if constexpr (T::kCloneable)
      c->clone_ = [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
      };
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* Get() const {
    return static_cast<T*>(Get(TypeTag<T>()));
  }
  Component* Get(const void* type) const;  // the first component added as that class, or null
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Named messages: runs `method` on this object's components at once.
  // A required message that no component answers is a programming error.
  bool SendMessage(std::string_view method, const Arg& arg = kNoArg, bool required = true);
  bool SendMessage(const char* method);  // the same, required and without an argument, in one call
  static const Arg kNoArg;  // a message without an argument: one value, not one made at every call

  // Transform, local to the parent; world space has y up.
  Vec3 localPosition() const { return pos_; }
  Vec3 localEuler() const { return rot_; }
  Vec3 localScale() const { return scale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalEuler(Vec3 e);
  void SetLocalScale(Vec3 s);
  Vec3 position() const;  // world
  float worldRotationZ() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Vec3 worldEuler);
  // World point of a local point, and back (2D, z carried along).
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

  // Size of the object's rectangle in local units (its visual and its colliders).
  float width() const { return w_; }
  float height() const { return h_; }
  void SetSize(float w, float h);

  // The visual.
  Kind kind() const { return kind_; }
  void SetKind(Kind k);
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  void SetText(const char* t);  // the literals of scene data: no string made at the caller
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string s);
  void SetSprite(const char* s);
  Color32 color() const { return color_; }
  void SetColor(Color32 c);
  const std::string& style() const { return style_; }
  void SetStyle(std::string classes);
  void SetStyle(const char* classes);
  const std::string& label() const { return label_; }  // accessible name if not the text
  void SetLabel(std::string l);
  void SetLabel(const char* l);
  const std::string& placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string p);
  void SetPlaceholder(const char* p);
  int maxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  Layout layout() const { return layout_; }
  float spacing() const { return spacing_; }
  void SetLayout(Layout l, float spacing);
  float scrollPosition() const { return scroll_; }
  void SetScrollPosition(float v);  // 1 = top, 0 = bottom
  const Binding& onClick() const { return onClick_; }
  void SetOnClick(Object* target, std::string method);
  void SetOnClick(Object* target, const char* method);
  // Inputs: what typing sends (the new text as argument); onClick is Enter.
  const Binding& onChange() const { return onChange_; }
  void SetOnChange(Object* target, std::string method);
  void SetOnChange(Object* target, const char* method);

  // Physics: 2D trigger colliders and 3D box colliders for rays.
  enum class Collider2D : uint8_t { None, Circle, Polygon };
  Collider2D collider2D() const { return col2d_; }
  void SetCircleCollider(float radius, Vec3 offset = {});
  void SetPolygonCollider(std::vector<Vec3> points);  // convex, local units
  float circleRadius() const { return radius_; }
  Vec3 colliderOffset() const { return colOffset_; }
  const std::vector<Vec3>& polygon() const { return poly_; }
  bool boxCollider() const { return box3d_; }
  void SetBoxCollider(bool on) { box3d_ = on; }
  int layer = 0;

  // The renderer draws this object's rotation and position between the last
  // two physics steps, so that motion advanced per physics step looks smooth.
  bool interpolate = false;
  Vec3 prevPos{}, prevRot{};   // at the last physics step
  Vec3 drawnPos{}, drawnRot{};  // as last sent to the renderer

  // Bookkeeping for the renderer.
  bool dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }
  void MarkDirty();

 private:
  friend class Scene;
  friend class App;
  void Attach(std::unique_ptr<Component> c);
  void Activate();  // awake and enable components of the newly active subtree
  void Deactivate();

  Scene& scene_;
  std::string name_;
  int id_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool dirty_ = true;

  Vec3 pos_{}, rot_{}, scale_{1, 1, 1};
  float w_ = 0, h_ = 0;
  Kind kind_ = Kind::None;
  std::string text_, sprite_, style_, label_, placeholder_;
  float fontSize_ = 40;
  Color32 color_{};
  int maxLength_ = 0;
  Layout layout_ = Layout::None;
  float spacing_ = 0;
  float scroll_ = 1;
  Binding onClick_, onChange_;

  Collider2D col2d_ = Collider2D::None;
  float radius_ = 0;
  Vec3 colOffset_{};
  std::vector<Vec3> poly_;
  bool box3d_ = false;
};

}  // namespace pf
