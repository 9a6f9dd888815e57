// What must hold on each game's screen after every frame of random play.
#pragma once

#include <string>

#include "platform/app.h"

namespace soak {

// An empty text, or what is wrong.
std::string GameChecks(pf::App& app);

}  // namespace soak
