/*
 * Logs a warning for each level whose name repeats an earlier one.
 */
#include "client/front_end/levels/level_data.h"

#include <set>

#include "platform/base/log.h"

namespace romp {

void LevelData::CheckUniqueLevelNames() const {
    std::set<std::string> seen;
    for (const Level& level : levels) {
        const std::string name = level.levelName.Text();
        // The insertion fails for a known name, so three equal names give two warnings.
        if (!seen.insert(name).second) Log::Warning("Duplicate level name found in LevelData: {}", name);
    }
}

}  // namespace romp
