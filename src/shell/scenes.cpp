/*
 * Builds the whole screen table, naming Splash as the first screen and letting each game add its
 * own after the shell's two.
 */
#include "concentrados/concentrados.h"
#include "papa/papa.h"
#include "quesoy/quesoy.h"
#include "ruleta/ruleta.h"
#include "shell/shell.h"
#include "yonunca/yonunca.h"

namespace shell {

pf::SceneTable Scenes() {
  pf::SceneTable t;
  t.first = "Splash";
  t.Add("Splash", BuildSplash);
  t.Add("Menu", BuildMenu);
  yonunca::Register(t);
  papa::Register(t);
  concentrados::Register(t);
  ruleta::Register(t);
  quesoy::Register(t);
  return t;
}

}  // namespace shell
