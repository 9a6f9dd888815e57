/*
 * Reads the level from the settings store at each call, so no copy can go stale.
 */
#include "group/level.h"

namespace group {

bool Tranqui(pf::App& app) { return app.settings().GetInt(kLevelKey) == 1; }

bool SetTranqui(pf::App& app, bool on) { return app.settings().SetInt(kLevelKey, on ? 1 : 0); }

const char* LevelCaption(bool tranqui) { return tranqui ? "😇 Tranqui" : "🌶️ Picante"; }

}  // namespace group
