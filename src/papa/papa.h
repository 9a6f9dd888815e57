#pragma once

#include "platform/app.h"

namespace papa {

// Adds this game's screens to the scene table.
void Register(pf::SceneTable& table);

}  // namespace papa
