#include "papa/papa.h"
#include "shell/shell.h"

namespace papa {

void Register(pf::SceneTable& table) {
  table.Add("La papa", [](pf::Scene& s) { shell::BuildPlaceholder(s, "La papa"); });
}

}  // namespace papa
