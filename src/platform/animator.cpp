/*
 * Plays keyframe states on an object and its descendants. LateUpdate drives playback: it takes at
 * most one parameter transition, advances the clock, fires the moments crossed and writes the
 * interpolated values. Enter just records a state and its start time; the state is checked and
 * posed by the LateUpdate that next finds fresh_ set. Curves hold paths, not pointers, and resolve
 * them at each use, so a missing object is skipped rather than left dangling. The builders append
 * to a state's curves, and the value curves rely on keys already in time order.
 */
#include "animator.h"

#include <algorithm>
#include <cmath>

#include "app.h"

namespace pf {

namespace {
// A moment goes after those at or before its time: the keys stay in time order,
// moments at the same time in the order they were added.
void AddMoment(std::vector<Keyframe>& keys, Keyframe k) {
  keys.push_back(k);
  // Adding time 0.2 to keys at 0 and 0.5 swaps once and gives 0, 0.2, 0.5. The strict comparison
  // stops at an equal time, which keeps the order of adding.
  for (size_t j = keys.size() - 1; j > 0 && keys[j - 1].time > k.time; --j) std::swap(keys[j - 1], keys[j]);
}
}  // namespace

// Each call adds a new curve, even for a path and track already present; of two such curves the
// later one is written last and wins. The keys are stored as given, not sorted, and Sample needs
// them in time order.
AnimState& AnimState::Key(std::string path, Track track, std::vector<Keyframe> keys, bool smooth) {
  curves.push_back({std::move(path), track, "", smooth, std::move(keys)});
  return *this;
}

// Moments of one field on one path share a single curve, so Fire applies them in time order
// whatever order they were added in.
AnimState& AnimState::Set(std::string path, std::string field, float time, bool value) {
  for (Curve& c : curves)
    if (c.track == Track::Field && c.path == path && c.field == field) {
      AddMoment(c.keys, {time, value ? 1.f : 0.f});
      return *this;
    }
  curves.push_back({std::move(path), Track::Field, std::move(field), false, {{time, value ? 1.f : 0.f}}});
  return *this;
}

AnimState& AnimState::Show(std::string path, float time, bool shown) {
  for (Curve& c : curves)
    if (c.track == Track::Shown && c.path == path) {
      AddMoment(c.keys, {time, shown ? 1.f : 0.f});
      return *this;
    }
  curves.push_back({std::move(path), Track::Shown, "", false, {{time, shown ? 1.f : 0.f}}});
  return *this;
}

AnimState& AnimState::Key(const char* path, Track track, std::initializer_list<Keyframe> keys, bool smooth) {
  return Key(std::string(path), track, std::vector<Keyframe>(keys), smooth);
}
AnimState& AnimState::Set(const char* path, const char* field, float time, bool value) {
  return Set(std::string(path), std::string(field), time, value);
}
AnimState& AnimState::Show(const char* path, float time, bool shown) { return Show(std::string(path), time, shown); }

AnimState& AnimState::Decorative() {
  // Without a curve or a key there is no first value to read, so the rest falls back to 0; the
  // overload called next reports an empty curve list.
  const bool keyed = !curves.empty() && !curves.back().keys.empty();
  return Decorative(keyed ? curves.back().keys.front().value : 0);
}

// Acts on the last curve in the list, so call it straight after the Key it is meant for.
AnimState& AnimState::Decorative(float rest) {
  if (curves.empty() || curves.back().track == Track::Shown || curves.back().track == Track::Field) {
    Fail("state '" + name + "': only a Key's curve can be decorative");
    return *this;
  }
  curves.back().decorative = true;
  curves.back().rest = rest;
  return *this;
}

AnimState& Animator::AddState(const char* name, float length, bool loop) {
  return AddState(std::string(name), length, loop);
}

AnimState& Animator::AddState(std::string name, float length, bool loop) {
  AnimState& s = *states_.emplace_back(std::make_unique<AnimState>());
  s.name = std::move(name);
  // A negative length becomes 0, a state that is over as soon as it advances.
  s.length = std::max(0.f, length);
  s.loop = loop;
  return s;
}

// Const readers and the setters share this one search, hence the cast. Writing through the result
// is sound because the callers that write pass lists they hold as non-const.
Animator::Param* Animator::Lookup(const std::vector<Param>& list, std::string_view name) {
  for (const Param& p : list)
    if (p.name == name) return const_cast<Param*>(&p);
  return nullptr;
}

void Animator::Declare(std::vector<Param>& list, std::string name, float initial) {
  // Declaring a name again resets both its current and its initial value instead of adding a
  // second entry that Lookup would not reach.
  if (Param* p = Lookup(list, name)) p->value = p->initial = initial;
  else list.push_back({std::move(name), initial, initial});
}

void Animator::AddFloat(std::string name, float defaultValue) { Declare(floats_, std::move(name), defaultValue); }

void Animator::AddBool(std::string name, bool defaultValue) {
  Declare(bools_, std::move(name), defaultValue ? 1.f : 0.f);
}

// The first match wins, so a second state with the same name cannot be reached by name.
int Animator::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->name == name) return static_cast<int>(i);
  return -1;
}

const AnimState* Animator::FindState(std::string_view name) const {
  int i = IndexOf(name);
  return i < 0 ? nullptr : states_[i].get();
}

// Restarts the state from 0 even if it is already playing. Its pose and its first moments come
// with the next LateUpdate, not during this call.
void Animator::Play(std::string_view state) {
  int i = IndexOf(state);
  if (i >= 0) return Enter(i, 0);
  Fail("animator on '" + gameObject().name() + "' has no state '" + std::string(state) + "'");
}

Animator::Param* Animator::Known(const std::vector<Param>& list, const char* kind, std::string_view name) {
  Param* p = Lookup(list, name);
  if (!p) Fail(std::string("animator has no ") + kind + " parameter '" + std::string(name) + "'");
  return p;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = Known(floats_, "float", name)) p->value = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Param* p = Known(floats_, "float", name);
  return p ? p->value : 0.f;
}

// Transitions are looked at in LateUpdate, so a value set and set back between two of them sends
// the animator nowhere.
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = Known(bools_, "bool", name)) p->value = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
  const Param* p = Known(bools_, "bool", name);
  return p && p->value != 0;
}

const std::string& Animator::stateName() const {
  // The result is a reference, so the answer for an animator without states must outlive the call.
  static const std::string kNone;
  return states_.empty() ? kNone : states_[current_]->name;
}

void Animator::OnEnable() {
  for (Param& p : floats_) p.value = p.initial;
  for (Param& p : bools_) p.value = p.initial;
  // Works without states too, since Enter then does not index the list.
  Enter(0, 0);
}

void Animator::Enter(int state, float time) {
  current_ = state;
  // A kept time is cut to the new state's length: 1.5 seconds carried into a state 1 second long
  // starts it at 1.
  time_ = states_.empty() ? 0 : std::min(time, states_[state]->length);
  fresh_ = true;
  done_ = false;
}

// Walks down one name at a time, and an empty path gives the animator's own object. For "arm/hand"
// the first pass finds "arm" and sets start to 4, the second finds "hand" and sets start to 9,
// past the end. A name not found ends the walk with null.
Object* Animator::Resolve(const std::string& path) const {
  Object* o = &gameObject();
  size_t start = 0;
  while (o && start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    o = o->Find(std::string_view(path).substr(start, slash - start));
    start = slash + 1;
  }
  return o;
}

// Scene data mistakes, reported when a state is entered: the first one, in
// one message made in one place.
void Animator::Check(const AnimState& s) const {
  struct Missing {
    const char* what = nullptr;
    const std::string* name = nullptr;
    const Object* on = nullptr;  // for a field: the object that lacks it
  };
  // The lambda lets the first mistake return at once. Its pointers refer to strings inside the
  // state, so nothing is copied when all is well.
  const Missing m = [&]() -> Missing {
    for (const Curve& c : s.curves) {
      Object* o = Resolve(c.path);
      if (!o) return {"object", &c.path};
      if (c.track == Track::Field) {
        bool any = false;
        for (auto& comp : o->components()) any = any || comp->BoolField(c.field);
        if (!any) return {"bool field", &c.field, o};
      }
    }
    if (!s.next.empty() && !FindState(s.next)) return {"next state", &s.next};
    for (const Transition& t : s.transitions) {
      if (!FindState(t.to)) return {"state", &t.to};
      if (!Lookup(bools_, t.parameter)) return {"bool parameter", &t.parameter};
    }
    if (!s.speedParameter.empty() && !Lookup(floats_, s.speedParameter)) return {"float parameter", &s.speedParameter};
    return {};
  }();
  if (!m.what) return;
  std::string what =
      "animator on '" + gameObject().name() + "', state '" + s.name + "': no " + m.what + " '" + *m.name + "'";
  if (m.on) what += " on '" + m.on->name() + "'";
  Fail(what);
}

namespace {
float Sample(const Curve& c, float t) {
  const auto& k = c.keys;
  // Finds the first key later than t. The keys must not be empty; before the first key and after
  // the last, the end values hold.
  auto after = std::upper_bound(k.begin(), k.end(), t, [](float v, const Keyframe& f) { return v < f.time; });
  if (after == k.begin()) return k.front().value;
  if (after == k.end()) return k.back().value;
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  // Here a.time <= t < b.time, so the divisor is above zero even where keys share a time. Keys (0,
  // 10) and (2, 30) at t = 0.5 give u = 0.25 and the value 15; smoothed, u is 0.15625 and the
  // value 13.125.
  float u = (t - a.time) / (b.time - a.time);
  if (c.smooth) u = u * u * (3 - 2 * u);
  return a.value + (b.value - a.value) * u;
}
}  // namespace

void Animator::Evaluate(const AnimState& s, float t) {
  const bool still = app().reducedMotion();
  for (const Curve& c : s.curves) {
    if (c.keys.empty() || c.track == Track::Shown || c.track == Track::Field) continue;
    Object* o = Resolve(c.path);
    if (!o) continue;
    float v = still && c.decorative ? c.rest : Sample(c, t);
    // Each case changes one component of the current vector and writes it back, so separate X and
    // Y curves on one object combine.
    Vec3 p = o->localPosition(), r = o->localEuler(), sc = o->localScale();
    switch (c.track) {
      case Track::X: p.x = v; o->SetLocalPosition(p); break;
      case Track::Y: p.y = v; o->SetLocalPosition(p); break;
      case Track::Rotate: r.z = v; o->SetLocalEuler(r); break;
      case Track::ScaleX: sc.x = v; o->SetLocalScale(sc); break;
      case Track::ScaleY: sc.y = v; o->SetLocalScale(sc); break;
      case Track::Alpha: {
        Color32 col = o->color();
        // Keys may lie outside 0 to 1, so the value is clamped before it is narrowed to a byte;
        // 0.5 becomes 128.
        col.a = static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        o->SetColor(col);
        break;
      }
      default: break;
    }
  }
}

void Animator::Fire(const AnimState& s, float from, float to, bool inclusive) {
  for (const Curve& c : s.curves) {
    if (c.track != Track::Shown && c.track != Track::Field) continue;
    for (const Keyframe& k : c.keys) {
      // Leaving out the start keeps a moment on a frame boundary from firing twice: with steps 0
      // to 0.1 and 0.1 to 0.2, a key at 0.1 fires in the first alone.
      if (k.time > to || (inclusive ? k.time < from : k.time <= from)) continue;
      Object* o = Resolve(c.path);
      if (!o) break;
      if (c.track == Track::Shown) {
        o->SetActive(k.value != 0);
      } else {
        for (size_t i = 0; i < o->components().size(); ++i)
          if (bool* b = o->components()[i]->BoolField(c.field)) *b = k.value != 0;
      }
    }
  }
}

void Animator::LateUpdate() {
  if (states_.empty()) return;
  // A bool parameter may send the state elsewhere (one transition a frame).
  for (const Transition& t : states_[current_]->transitions) {
    const Param* p = Lookup(bools_, t.parameter);
    if (!p || (p->value != 0) != t.value) continue;
    int to = IndexOf(t.to);
    // A transition to the state already playing is passed over; otherwise it would restart every
    // frame while its parameter holds.
    if (to < 0 || to == current_) continue;
    Enter(to, t.keepTime ? time_ : 0);
    break;
  }
  // A state that ends and goes on to the next is followed in the same frame;
  // the bound only stops a loop of empty states.
  for (int hop = 0; hop < 16; ++hop) {
    const AnimState& s = *states_[current_];
    if (fresh_) {
      fresh_ = false;
      Check(s);
      // With both ends equal and the start included, just the keys exactly at the entry time fire.
      // After a kept time, earlier moments of the new state are not made up for.
      Fire(s, time_, time_, true);
      Evaluate(s, time_);
      return;
    }
    if (done_) return;
    // Negative factors count as 0, so playback can stand still but not run backwards. The factors
    // multiply: 2, 0.5 and a parameter of 3 give a rate of 3.
    float rate = std::max(0.f, speed) * std::max(0.f, s.speed);
    if (!s.speedParameter.empty()) {
      if (const Param* p = Lookup(floats_, s.speedParameter)) rate *= std::max(0.f, p->value);
    }
    float from = time_, to = time_ + std::max(0.f, app().deltaTime()) * rate;
    if (to < s.length) {
      time_ = to;
      Fire(s, from, to, false);
      Evaluate(s, to);
      return;
    }
    // A looping state of length 0 must not reach fmod, which would give NaN; it ends below like a
    // state that does not loop.
    if (s.loop && s.length > 0) {
      Fire(s, from, s.length, false);
      time_ = std::fmod(to, s.length);
      // The wrapped part includes time 0, so moments at the start fire on each wrap. With length
      // 1, going from 0.9 to 1.2 fires those after 0.9 up to 1, then those from 0 to 0.2.
      Fire(s, 0, time_, true);
      Evaluate(s, time_);
      return;
    }
    time_ = s.length;
    Fire(s, from, s.length, false);
    Evaluate(s, s.length);
    int next = s.next.empty() ? -1 : IndexOf(s.next);
    if (next < 0) {
      done_ = true;
      return;
    }
    // The next pass finds fresh_ set and poses the new state at 0, so time left over past the old
    // state's end is dropped.
    Enter(next, 0);
  }
}

}  // namespace pf
