#pragma once

#include <string>
#include <vector>

#include "platform/engine/text/localization.h"
#include "platform/engine/ui/draw/sprite.h"
#include "simulation/model/game_mode.h"

namespace romp {

/// What the player is told of each level, and where it may be played.
struct LevelData {
    struct Level {
        LocalizedString levelName;
        std::string sceneName;
        GameMode gameMode{};
        Sprite previewLevelImage;  ///< On its card and in the waiting room.
        Sprite levelImage;         ///< On the loading card and the roulette.
        bool isAvailableOffline = true;
        bool isAvailableOnline = true;
        bool isDevelop = false;
        /// Matchmaking sends nobody into a match that has started.
        bool hideSessionAfterStart = false;

        ROMP_FIELDS(levelName, sceneName, gameMode, previewLevelImage, levelImage, isAvailableOffline,
                    isAvailableOnline, isDevelop, hideSessionAfterStart)
    };

    std::vector<Level> levels;

    ROMP_FIELDS(levels)

    /// Warns of each name that an earlier level has.
    void CheckUniqueLevelNames() const;
    void Validate(const Json&) const { CheckUniqueLevelNames(); }
};

}  // namespace romp
