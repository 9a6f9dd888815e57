// The device side of the engine: vibration, sound, links, the display's
// sleep timeout and quitting. Hosts implement it.
#pragma once

#include <chrono>
#include <string>

namespace pf {

class Device {
 public:
  virtual ~Device() = default;
  static constexpr int kDefaultVibration = -1;
  virtual void Vibrate(int milliseconds) = 0;  // kDefaultVibration: the device's short default
  virtual void OpenURL(const std::string& url) = 0;
  virtual void KeepAwake() = 0;  // the display never sleeps from now on
  virtual void Quit() = 0;
  // Plays one of the host's sounds, by name; `number` tunes it as that sound
  // says (a delay in ms, the wheel's speed, a pad's place, a digit). The game
  // decides when a sound plays, the host how it sounds.
  virtual void PlaySound(const std::string& /*name*/, int /*number*/) {}
  // Whether the host may make sound at all (the player's sound switch): told
  // when the app starts and at every change. Off, the host starts no audio.
  virtual void EnableSound(bool /*on*/) {}
  // Asks the host for something only it can do (e.g. "motion-permission",
  // which must be asked from the player's tap), with a text if it needs one.
  virtual void HostRequest(const std::string& /*what*/, const std::string& /*text*/ = "") {}
  // The same without a text, the strings made here rather than at every call.
  [[gnu::noinline]] void HostRequest(const char* what) { HostRequest(std::string(what), std::string()); }
  // The wall clock, in seconds since 1970: for what lasts across launches
  // (game time stops under an advert and starts again at every launch).
  virtual double Clock() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
};

}  // namespace pf
