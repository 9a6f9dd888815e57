// The scene table: the one place that knows every game.
#include "scenes.h"

#include "concentrados/concentrados.h"
#include "group/night_screen.h"
#include "group/screens.h"
#include "papa/papa.h"
#include "quesoy/quesoy.h"
#include "ruleta/ruleta.h"
#include "shell/shell.h"
#include "yonunca/yonunca.h"

namespace game {

pf::SceneTable Scenes() {
  pf::SceneTable t;
  shell::Register(t);
  yonunca::Register(t);
  papa::Register(t);
  concentrados::Register(t);
  ruleta::Register(t);
  quesoy::Register(t);
  group::Register(t);
  group::RegisterNight(t);
  return t;
}

}  // namespace game
