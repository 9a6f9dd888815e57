// The players' screen: the group types its names once, in the order it sits.
#pragma once

#include <array>

#include "platform/app.h"

namespace group {

class PlayersEditor : public pf::Component {
 public:
  struct Row {
    pf::Object* row = nullptr;
    pf::Object* dot = nullptr;
    pf::Object* name = nullptr;
    pf::Object* up = nullptr;
    pf::Object* out = nullptr;
  };
  pf::Object* inputfield = nullptr;
  pf::Object* notice = nullptr;
  pf::Object* count = nullptr;
  pf::Object* emptyText = nullptr;
  std::array<Row, 12> rows;

  void Start() override;
  void Update() override;
  void BAgregar();
  void BackButton();
  void Subir(int index);
  void Sacar(int index);
  bool Receive(std::string_view m, const pf::Arg& arg) override;

 private:
  void Show();
  void Tell(const std::string& message, bool problem);
  void TellIfNotKept(bool kept);
};

// One row's buttons, which say whose row they are.
class PlayerRow : public pf::Component {
 public:
  int index = 0;
  pf::Object* editor = nullptr;

  bool Receive(std::string_view m, const pf::Arg& arg) override;
};

// Adds the players' screen ("Jugadores") to the scene table.
void Register(pf::SceneTable& table);

}  // namespace group
