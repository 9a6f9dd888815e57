// What the player does: keys, touches and the device's acceleration.
// The host reports events as they come; the engine turns them into
// per-frame state (key went down this frame, touch phases).
#pragma once

#include <vector>

#include "types.h"

namespace pf {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  float x = 0, y = 0;  // screen position in design pixels, origin top left
  TouchPhase phase = TouchPhase::Began;
};

namespace key {
constexpr int Escape = 27;  // the back key
constexpr int Space = 32;
}  // namespace key

class Input {
 public:
  // Host side.
  void KeyDown(int code);
  void KeyUp(int code);
  void TouchDown(int id, float x, float y);
  void TouchMove(int id, float x, float y);
  void TouchUp(int id, float x, float y);
  void TouchCancel(int id);
  void SetAcceleration(Vec3 g) { accel_ = g; }
  void Clear();  // forget everything held (the page was hidden)

  // Engine side: called around each frame.
  void BeginFrame();
  void EndFrame();
  // A frame that the game does not see (something covers it): only the keys
  // pressed are read. Touches held when the cover came are cancelled for the
  // game once it sees frames again; touches and keys made meanwhile are lost.
  void CoveredFrame();

  // Game side.
  bool GetKeyDown(int code) const { return Has(pressed_, code); }
  bool GetKey(int code) const { return Has(held_, code) || Has(pressed_, code); }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Vec3 acceleration() const { return accel_; }

  // Whether the device reports its motion: the host finds out. Refused: the
  // player said no when the browser asked.
  enum class Motion : uint8_t { Unknown, Available, NeedsPermission, Missing, Refused };
  Motion motion = Motion::Unknown;

  // The front camera, for a round recorded on the phone. The game asks the
  // host to open it (Opening), to record and to stop (Saving); the host
  // answers Ready, Recording, Replay (a video to watch) or why it cannot.
  enum class Camera : uint8_t { Off, Opening, Ready, Recording, Saving, Replay, Refused, Missing, Unsupported };
  Camera camera = Camera::Off;

 private:
  struct Event {
    enum Type : uint8_t { Down, Move, Up, Cancel } type;
    int id;
    float x, y;
  };
  // Key codes, each once: a handful at a time, so plain lists.
  std::vector<int> held_, pressed_, pendingPress_;
  static bool Has(const std::vector<int>& keys, int code);
  std::vector<Event> events_;
  std::vector<Event> uncover_;  // what the game is told when the cover goes
  static void Queue(std::vector<Event>& list, const Event& e);  // every event goes in here
  bool covered_ = false;
  std::vector<Touch> touches_;
  Vec3 accel_{0, 0, -1};
};

}  // namespace pf
