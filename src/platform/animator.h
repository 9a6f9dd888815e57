// Keyframe animation: an Animator plays named states, each a clip of curves
// that move, turn, scale, fade, show or hide its object and its descendants,
// and set bool fields of their components at chosen moments.
#pragma once

#include <deque>
#include <memory>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "object.h"

namespace pf {

// What a curve drives. The first six are values interpolated between keys
// and written every frame; Shown and Field are moments: a key takes effect
// once, when playback reaches its time.
enum class Track : uint8_t {
  X,       // local position x
  Y,       // local position y
  Rotate,  // local rotation z, degrees
  ScaleX,  // local scale x
  ScaleY,  // local scale y
  Alpha,   // tint alpha, 0 to 1
  Shown,   // shown (value != 0) or hidden
  Field,   // a component's bool field, by the name it answers in BoolField
};

struct Keyframe {
  float time;  // seconds of the clip at speed 1
  float value;
};

struct Curve {
  std::string path;  // "" = the animator's object; else child names joined by '/'
  Track track = Track::X;
  std::string field;           // Track::Field only
  bool smooth = false;         // ease in and out between keys instead of straight lines
  std::vector<Keyframe> keys;  // in time order
  // Motion for show only (a shake, a jump, breathing): while the app's
  // reduced motion is on, the curve holds `rest` instead of playing its keys.
  bool decorative = false;
  float rest = 0;
};

// A bool parameter that sends the animator to another state.
struct Transition {
  std::string parameter;
  bool value = true;
  std::string to;
  bool keepTime = false;  // the new state starts at the time the old one had reached
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = false;
  float speed = 1;
  std::string speedParameter;  // if set, the speed is multiplied by this float parameter
  std::string next;            // a non-looping state goes on to this one at its end
  std::vector<Transition> transitions;
  std::vector<Curve> curves;

  // Builders for scene data.
  AnimState& Key(std::string path, Track track, std::vector<Keyframe> keys, bool smooth = false);
  AnimState& Set(std::string path, std::string field, float time, bool value = true);
  AnimState& Show(std::string path, float time, bool shown);
  // The same for literal paths and keys as written: no string or vector made at the caller.
  AnimState& Key(const char* path, Track track, std::initializer_list<Keyframe> keys, bool smooth = false);
  AnimState& Key(const std::string& path, Track track, std::initializer_list<Keyframe> keys, bool smooth = false) {
    return Key(path.c_str(), track, keys, smooth);
  }
  AnimState& Set(const char* path, const char* field, float time, bool value = true);
  AnimState& Show(const char* path, float time, bool shown);
  // Marks the value curve added last as decorative (see Curve): with reduced
  // motion on it holds `rest`, or its first key's value. The state's time and
  // its moments (Show, Set) run the same either way.
  AnimState& Decorative();
  AnimState& Decorative(float rest);
};

class Animator : public Component {
 public:
  float speed = 1;  // playback speed of every state

  // The first state added is the initial one.
  AnimState& AddState(std::string name, float length, bool loop = false);
  AnimState& AddState(const char* name, float length, bool loop = false);
  void AddFloat(std::string name, float defaultValue);
  void AddBool(std::string name, bool defaultValue);

  void Play(std::string_view state);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // The state playing and how far into its clip (seconds at speed 1).
  const std::string& stateName() const;
  float stateTime() const { return time_; }
  const AnimState* FindState(std::string_view name) const;

  // Shown again: back to the initial state with default parameter values.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  int IndexOf(std::string_view name) const;
  void Enter(int state, float time);
  void Evaluate(const AnimState& s, float t);
  // Sets the moments of `s` with from < time <= to (from <= time if inclusive).
  void Fire(const AnimState& s, float from, float to, bool inclusive);
  Object* Resolve(const std::string& path) const;
  void Check(const AnimState& s) const;

  std::vector<std::unique_ptr<AnimState>> states_;  // stable references for the builders
  // Parameters by name, a few per animator: plain lists. Bools hold 0 or 1.
  struct Param {
    std::string name;
    float value, initial;
  };
  static Param* Lookup(const std::vector<Param>& list, std::string_view name);
  // The same, where a missing one is a scene data mistake (`kind` names the list).
  static Param* Known(const std::vector<Param>& list, const char* kind, std::string_view name);
  static void Declare(std::vector<Param>& list, std::string name, float initial);
  std::vector<Param> floats_, bools_;
  int current_ = 0;
  float time_ = 0;
  bool fresh_ = true;  // just entered: pose and moments at time_, no advance yet
  bool done_ = false;  // a state without a next reached its end and holds its last pose
};

}  // namespace pf
