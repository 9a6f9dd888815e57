#pragma once

#include "platform/app.h"

namespace ruleta {

// Adds this game's screens to the scene table.
void Register(pf::SceneTable& table);

}  // namespace ruleta
