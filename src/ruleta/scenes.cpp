#include "ruleta/ruleta.h"
#include "shell/shell.h"

namespace ruleta {

void Register(pf::SceneTable& table) {
  table.Add("Ruleta intro", [](pf::Scene& s) { shell::BuildPlaceholder(s, "Ruleta"); });
}

}  // namespace ruleta
