#pragma once

#include "platform/base/json.h"

namespace romp {

class AssetDatabase;

/// Lists a level's falling-floor tiles unless it does so itself, and refuses a level that breaks an assumption of the
/// rules with a `JsonError`.
void FinishLevel(AssetDatabase& assets, const Json& level);

}  // namespace romp
