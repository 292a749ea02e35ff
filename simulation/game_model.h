#pragma once

#include "platform/sim/frame/sim_model.h"

namespace romp {

/// The game's components, globals, asset classes, commands and bot nodes, as the simulation engine knows them.
const SimModel& GameModel();

}  // namespace romp
