#pragma once

#include "platform/app.h"

namespace concentrados {

// Adds this game's screens to the scene table.
void Register(pf::SceneTable& table);

}  // namespace concentrados
