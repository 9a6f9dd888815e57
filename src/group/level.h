// The night's level, one for the whole app: "Picante" (the game as it has
// always been) or "Tranqui", for mixed company, which leaves out whatever is
// sexual, humiliating or heavy drinking. Kept in the settings store.
#pragma once

#include "platform/app.h"

namespace group {

inline constexpr const char* kLevelKey = "Nivel";   // 1: Tranqui; missing or anything else: Picante
inline constexpr const char* kAdultKey = "Mayor18";  // 1 once a player said they are 18 or over

bool Tranqui(pf::App& app);
// False when the store could not keep it (it holds for this run all the same).
bool SetTranqui(pf::App& app, bool on);
// The level's name and mark, as the menu and the games' first screens show it.
const char* LevelCaption(bool tranqui);

}  // namespace group
