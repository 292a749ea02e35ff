#pragma once

#include "platform/runner/run_parameters.h"
#include "simulation/model/runtime_config.h"

namespace romp {

/// For SimHost::Start: a local run of this configuration, on the level that its scene shows. Online the simulation is
/// made of the master's configuration, and refused when that differs from this one in more than its seed.
RunParameters MatchParameters(const RuntimeConfig& config);

}  // namespace romp
