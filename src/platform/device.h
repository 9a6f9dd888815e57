// The device side of the engine: vibration, links, the display's sleep
// timeout and quitting. Hosts implement it.
#pragma once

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
  // Asks the host for something only it can do (e.g. "motion-permission",
  // which must be asked from the player's tap), with a text if it needs one.
  virtual void HostRequest(const std::string& /*what*/, const std::string& /*text*/ = "") {}
};

}  // namespace pf
