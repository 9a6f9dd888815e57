/*
 * Builds and copies the object trees of a scene and runs the frame loop over their components. The
 * host calls Frame, which either holds the game still under an advert or lets GameFrame run start
 * steps, physics steps, Update and LateUpdate in that order. Click and Type deliver the player's
 * actions between frames and address objects by id. A scene change is noted in pending_ and
 * carried out at the end of Frame, because Open destroys the old scene with its objects and
 * components.
 */
#include "app.h"

#include <algorithm>
#include <cmath>

namespace pf {

// ---- Scene ---------------------------------------------------------------

Object& Scene::Create(const char* name, Object* parent) { return Create(std::string(name), parent); }

Object& Scene::Create(std::string name, Object* parent) {
  auto o = std::make_unique<Object>(*this, std::move(name), app_.NewObjectId());
  // The reference stays valid after the move and as the list grows, because the list holds
  // pointers and not the objects themselves.
  Object& ref = *o;
  ref.parent_ = parent;
  if (parent) parent->children_.push_back(&ref);
  // Appending keeps the list sorted by id, which ById needs for its binary search.
  objects_.push_back(std::move(o));
  return ref;
}

Object& Scene::CloneInto(const Object& from, Object* parent) {
  // All components are checked before anything is created for this object.
  for (auto& c : from.components_)
    if (!c->clone_) Fail("Clone: a component of '" + from.name_ + "' does not say it is cloneable");
  Object& o = Create(from.name_, parent);
  // Fields are copied one by one, so a field added to Object has to be added here too, or the copy
  // keeps its default.
  o.active_ = from.active_;
  o.pos_ = from.pos_;
  o.rot_ = from.rot_;
  o.scale_ = from.scale_;
  o.w_ = from.w_;
  o.h_ = from.h_;
  o.kind_ = from.kind_;
  o.text_ = from.text_;
  o.sprite_ = from.sprite_;
  o.style_ = from.style_;
  o.label_ = from.label_;
  o.placeholder_ = from.placeholder_;
  o.fontSize_ = from.fontSize_;
  o.color_ = from.color_;
  o.maxLength_ = from.maxLength_;
  o.layout_ = from.layout_;
  o.spacing_ = from.spacing_;
  o.onClick_ = from.onClick_;
  o.onChange_ = from.onChange_;
  o.col2d_ = from.col2d_;
  o.radius_ = from.radius_;
  o.colOffset_ = from.colOffset_;
  o.poly_ = from.poly_;
  o.box3d_ = from.box3d_;
  o.layer = from.layer;
  o.interpolate = from.interpolate;
  // Both positions start equal, so an interpolated copy does not slide in from elsewhere on its
  // first frame.
  o.prevPos = o.pos_;
  o.prevRot = o.rot_;
  for (auto& c : from.components_) {
    auto copy = c->clone_(*c);
    copy->clone_ = c->clone_;
    copy->type_ = c->type_;
    // The copy has not been through its own creation and start steps, whatever state the original
    // is in. Both flags are cleared before it is attached.
    copy->awoken_ = copy->started_ = false;
    o.Attach(std::move(copy));
  }
  // A binding to the original itself points at the copy.
  if (o.onClick_.target == &from) o.onClick_.target = &o;
  for (Object* child : from.children_) {
    Object& c = CloneInto(*child, &o);
    if (c.onClick_.target == &from) c.onClick_.target = &o;
  }
  return o;
}

Object& Scene::Clone(const Object& original, Object* parent) {
  Object& o = CloneInto(original, parent);
  // Activation waits until the whole subtree exists. Under a hidden parent nothing is activated
  // here, and Start is left to a later RunStarts.
  if (o.activeInHierarchy()) o.Activate();
  return o;
}

Object* Scene::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

Object* Scene::ById(int id) const {
  // Ids grow with every object the app makes, so the list is sorted by id.
  auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                             [](const std::unique_ptr<Object>& o, int v) { return o->id() < v; });
  // The search stops at the first id not below the one asked for: with ids 3, 5 and 9, asking for
  // 6 lands on 9, so the id must be compared again.
  return it != objects_.end() && (*it)->id() == id ? it->get() : nullptr;
}

Vec3 Scene::ScreenToWorld(float sx, float sy) const {
  float ppu = pixelsPerUnit();
  // Screen y runs down and world y up, hence the minus. With the camera at 0, 0 and
  // orthographicSize 180 there are 2 pixels per unit, so the screen's top left corner is (-90,
  // 180).
  return {cameraPosition.x + (sx - kScreenW / 2) / ppu, cameraPosition.y - (sy - kScreenH / 2) / ppu, cameraPosition.z};
}

// ---- App -----------------------------------------------------------------

App::App(const SceneTable& table, Device& device, Settings& settings, AdSdk& ads, uint64_t seed)
    : table_(table), device_(device), settings_(settings), ads_(ads), random_(seed) {
  // A missing key means on. The switch is settled before Open, as the first scene's start steps
  // may already play sounds.
  soundOn_ = !settings_.HasKey(kSoundKey) || settings_.GetInt(kSoundKey) != 0;
  device_.EnableSound(soundOn_);
  Open(table_.first);
}

void App::PlaySound(const char* name, int number) {
  if (soundOn_) device_.PlaySound(name, number);
}

bool App::SetSoundOn(bool on) {
  if (on != soundOn_) {
    soundOn_ = on;
    device_.EnableSound(on);
  }
  // Stored even when the switch has not changed, so a call can retry a value that the store failed
  // to keep.
  return settings_.SetInt(kSoundKey, on ? 1 : 0);
}

App::~App() = default;

void App::Open(const std::string& name) {
  auto it = table_.scenes.find(name);
  if (it == table_.scenes.end()) {
    Fail("unknown scene '" + name + "'");
    return;
  }
  scene_.reset();  // the old screen and all its components are gone
  // The scene is in place before its builder runs, so code called from the builder can already
  // reach it through scene().
  scene_ = std::make_unique<Scene>(*this, name);
  it->second(*scene_);
  for (auto& o : scene_->objects_) {
    // The builder may have moved objects after creating them, so the previous pose is set to the
    // final one.
    o->prevPos = o->pos_;
    o->prevRot = o->rot_;
  }
  // Creation steps, in creation order, of everything shown.
  size_t n = scene_->objects_.size();
  // The count is taken beforehand, so objects that creation steps add are not visited by this
  // loop.
  for (size_t i = 0; i < n; ++i) {
    Object& o = *scene_->objects_[i];
    if (!o.parent() && o.activeSelf()) o.Activate();
  }
  // Start steps run before the screen is first drawn, so that nothing they
  // hide or set shows for a frame.
  RunStarts();
  sceneChanged_ = true;
}

void App::LoadScene(const char* name) { LoadScene(std::string_view(name)); }

// The name is checked at the call, but the current scene lives on until the frame ends. If called
// twice in a frame, the last valid name wins.
void App::LoadScene(std::string_view name) {
  if (!table_.Has(name)) {
    Fail("unknown scene '" + std::string(name) + "'");
    return;
  }
  pending_ = std::string(name);
}

void App::Quit() {
  // From here on Frame, Click and Type do nothing. A frame already running takes no further
  // physics steps but still finishes its Update and LateUpdate passes.
  quit_ = true;
  device_.Quit();
}

void App::EachActiveComponent(void (Component::*step)()) {
  // Objects created during the pass wait for the next one.
  Scene& s = *scene_;
  size_t n = s.objects_.size();
  for (size_t i = 0; i < n; ++i) {
    Object& o = *s.objects_[i];
    if (!o.activeInHierarchy()) continue;
    // Indexed, with the size read each time, because a step may add components to the object and
    // move the list's storage.
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.enabled && c.started_) (c.*step)();
      if (&s != scene_.get()) return;
    }
  }
}

void App::RunStarts() {
  Scene& s = *scene_;
  // The size is read anew each time, so objects created by a Start step are reached in this same
  // pass. Hidden objects are passed over and start in the first pass that finds them active.
  for (size_t i = 0; i < s.objects_.size(); ++i) {
    Object& o = *s.objects_[i];
    if (!o.activeInHierarchy()) continue;
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.enabled && c.awoken_ && !c.started_) {
        // Set before the call, so a RunStarts reached from within Start does not start the
        // component twice.
        c.started_ = true;
        c.Start();
      }
    }
  }
}

void App::PhysicsStep() {
  for (auto& o : scene_->objects_)
    if (o->interpolate) {
      // Saved before FixedUpdate moves anything, so the two poses span one step and physicsAlpha
      // tells how far between them the time lies.
      o->prevPos = o->pos_;
      o->prevRot = o->rot_;
    }
  EachActiveComponent(&Component::FixedUpdate);
  Contacts();
  ++physicsSteps_;
}

void App::Contacts() {
  // A contact matters only if one of its two objects has components.
  std::vector<Object*> bodies;
  for (auto& o : scene_->objects_)
    if (o->collider2D() != Object::Collider2D::None && o->activeInHierarchy()) bodies.push_back(o.get());
  for (size_t i = 0; i < bodies.size(); ++i)
    for (size_t j = i + 1; j < bodies.size(); ++j) {
      if (bodies[i]->components_.empty() && bodies[j]->components_.empty()) continue;
      if (!Overlaps2D(*bodies[i], *bodies[j])) continue;
      // Each pair is tested once, then both sides are told. The active check below is repeated for
      // every component because an earlier handler may have hidden its object.
      for (auto [a, b] : {std::pair{bodies[i], bodies[j]}, std::pair{bodies[j], bodies[i]}})
        for (size_t k = 0; k < a->components_.size(); ++k) {
          Component& c = *a->components_[k];
          if (c.enabled && c.started_ && a->activeInHierarchy()) c.OnTriggerStay2D(*b);
        }
    }
}

void App::Frame(double seconds) {
  if (quit_) return;
  // Written this way round so that NaN, which fails every comparison, also becomes 0.
  if (!(seconds >= 0)) seconds = 0;
  seconds = std::min(seconds, maximumDeltaTime);
  if (ads_.Covering()) {
    // The game is paused under a full-screen advert: its time stands still,
    // and the back key closes the advert and does nothing else.
    deltaTime_ = 0;
    input_.CoveredFrame();
    if (input_.GetKeyDown(key::Escape)) ads_.CloseCovering();
    ads_.Tick(seconds);
  } else {
    GameFrame(seconds);
  }
  // A screen asked for before the advert came still opens after this frame.
  if (!pending_.empty() && !quit_) {
    // The name is taken out before Open, because start steps may ask for another scene; clearing
    // afterwards would lose that request, which now opens after the next frame.
    std::string name = std::move(pending_);
    pending_.clear();
    Open(name);
  }
}

void App::GameFrame(double seconds) {
  deltaTime_ = static_cast<float>(seconds);
  time_ += seconds;
  ++frameCount_;
  input_.BeginFrame();
  RunStarts();

  accumulator_ += seconds;
  // The small tolerance lets a sum that rounding left just short of a step count as a whole one.
  // It can leave a tiny negative rest, which is zeroed below. A frame of 0.05 seconds takes two
  // steps and leaves about 0.01, so physicsAlpha is about 0.5.
  while (accumulator_ >= fixedDeltaTime - 1e-9 && !quit_) {
    accumulator_ -= fixedDeltaTime;
    PhysicsStep();
  }
  if (accumulator_ < 0) accumulator_ = 0;

  EachActiveComponent(&Component::Update);
  // Runs after every Update, so animators pose objects according to what the game decided this
  // frame.
  EachActiveComponent(&Component::LateUpdate);
  ads_.Tick(seconds);
  input_.EndFrame();
}

bool App::Click(int objectId) {
  if (quit_ || ads_.Covering()) return false;
  Object* o = scene_->ById(objectId);
  if (!o || (o->kind() != Kind::Button && o->kind() != Kind::Input)) return false;
  if (!o->activeInHierarchy() || !o->onClick().target) return false;
  RunStarts();  // a screen's start steps come before anything pressed on it
  // Read before the message is sent, so the object is not touched after its handler has run.
  const bool button = o->kind() == Kind::Button;
  o->onClick().target->SendMessage(o->onClick().method);
  if (button) PlaySound("tick");  // after the press, so that switching sound on ticks
  return true;
}

bool App::Type(int objectId, const std::string& text) {
  if (quit_ || ads_.Covering()) return false;
  Object* o = scene_->ById(objectId);
  if (!o || o->kind() != Kind::Input || !o->activeInHierarchy()) return false;
  std::string typed = text;
  if (o->maxLength() > 0) {
    // Cut at a character boundary, counting characters, not bytes.
    int chars = 0;
    for (size_t i = 0; i < typed.size(); ++i) {
      // In UTF-8, bytes of the form 10xxxxxx continue a character, so just the others are counted.
      // With a limit of 2, "añb" is cut at the b, keeping the three bytes of "añ".
      if ((static_cast<unsigned char>(typed[i]) & 0xC0) != 0x80 && chars++ == o->maxLength()) {
        typed.resize(i);
        break;
      }
    }
  }
  o->SetText(typed);
  if (o->onChange().target) o->onChange().target->SendMessage(o->onChange().method, typed);
  o->MarkDirty();  // the page shows what the game kept
  return true;
}

Ray App::ScreenPointToRay(float sx, float sy) const {
  Vec3 p = scene_->ScreenToWorld(sx, sy);
  // Starts 1000 units behind the camera with a direction of length 1, so a hit's t is a distance
  // along z.
  return {{p.x, p.y, scene_->cameraPosition.z - 1000}, {0, 0, 1}};
}

Object* App::Raycast(const Ray& ray, uint32_t mask) const {
  Object* best = nullptr;
  float bestT = INFINITY;
  for (auto& o : scene_->objects_) {
    if (!o->boxCollider() || !o->activeInHierarchy()) continue;
    // The range check comes first because shifting a 32-bit value by a negative amount or by 32 or
    // more is undefined.
    if (o->layer < 0 || o->layer > 31 || !(mask & (1u << o->layer))) continue;
    // Rays run along +z: the hit is where the ray meets the object's plane.
    Vec3 wp = o->position();
    float t = (wp.z - ray.origin.z) / ray.direction.z;
    // At equal distance the object created first is kept.
    if (t < 0 || t >= bestT) continue;
    // Testing in the object's own space lets the box, centred on its origin, be compared with
    // plain half sizes; a point on the edge counts as a hit.
    Vec3 local = o->WorldToLocal({ray.origin.x, ray.origin.y, wp.z});
    if (std::fabs(local.x) <= o->width() / 2 && std::fabs(local.y) <= o->height() / 2) {
      best = o.get();
      bestT = t;
    }
  }
  return best;
}

}  // namespace pf
