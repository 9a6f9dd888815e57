// "La noche": what each player drank tonight, as a bar chart in their
// colours, biggest first, with the glasses of water, the game that made the
// group drink most and how long ago the night started.
#pragma once

#include <array>

#include "group/players.h"
#include "platform/app.h"

namespace group {

class NightScreen : public pf::Component {
 public:
  struct Row {
    pf::Object* row = nullptr;
    pf::Object* name = nullptr;
    pf::Object* bar = nullptr;  // as long as the sips, which it shows at its end
    pf::Object* water = nullptr;
  };
  std::array<Row, kMaxPlayers> rows;
  pf::Object* topGame = nullptr;
  pf::Object* since = nullptr;
  pf::Object* notice = nullptr;
  pf::Object* share = nullptr;
  pf::Object* newNight = nullptr;
  pf::Object* confirm = nullptr;

  void Start() override;
  void Update() override;
  bool Receive(std::string_view m, const pf::Arg& arg) override;

 private:
  void Show();
  void ShowSince();
  int shownMinutes_ = -1;
};

// Adds "La noche" to the scene table.
void RegisterNight(pf::SceneTable& table);

}  // namespace group
