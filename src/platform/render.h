// Describes the open screen for the browser host as JSON: the whole scene
// tree after a scene change, otherwise only the objects that changed.
#pragma once

#include <string>
#include <vector>

namespace pf {

class App;
class HouseAds;

// Something the device must do after this call: ["vibrate",50], ["open","url"], ...
struct HostEvent {
  std::string name;
  std::string text;
  int number = 0;
};

std::string RenderJson(App& app, const HouseAds& ads, std::vector<HostEvent>& events);
void AppendJsonString(std::string& out, const std::string& s);
void AppendJsonNumber(std::string& out, double v);
// A whole number in decimal, as std::to_string writes it.
void AppendInteger(std::string& out, long long v);
// `before`, a whole number as AppendInteger writes it, then `after`: "Faltan 3 dedos".
std::string NumberText(const char* before, long long v, const char* after = "");

}  // namespace pf
