// The whole app: every screen by name, the splash screen first.
#pragma once

#include "platform/app.h"

namespace game {

pf::SceneTable Scenes();

}  // namespace game
