#include "concentrados/concentrados.h"
#include "shell/shell.h"

namespace concentrados {

void Register(pf::SceneTable& table) {
  table.Add("Concentrados intro", [](pf::Scene& s) { shell::BuildPlaceholder(s, "Concentrados"); });
}

}  // namespace concentrados
