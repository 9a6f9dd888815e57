#include "soak_checks.h"

namespace soak {

std::string GameChecks(pf::App&) { return ""; }

}  // namespace soak
