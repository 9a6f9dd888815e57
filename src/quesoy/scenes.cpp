#include "quesoy/quesoy.h"
#include "shell/shell.h"

namespace quesoy {

void Register(pf::SceneTable& table) {
  table.Add("Que soy intro", [](pf::Scene& s) { shell::BuildPlaceholder(s, "Que soy"); });
}

}  // namespace quesoy
