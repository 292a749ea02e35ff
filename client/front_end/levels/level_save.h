#pragma once

#include <string>
#include <string_view>

#include "platform/base/fields.h"

namespace romp {

/// How far the player has come in one level.
struct LevelSave {
    int CheckPoint = -1;           ///< The index of the last one reached; -1 for none.
    int CurrentTimeInSeconds = 0;  ///< Of the unfinished run.
    int RecordTimeInSeconds = 0;   ///< Of the best finished run; 0 for none.

    ROMP_FIELDS(CheckPoint, CurrentTimeInSeconds, RecordTimeInSeconds)
};

/// Keeps each level's save in the preferences, under its scene's name.
struct LevelSaver {
    /// The defaults for a save that is missing or unreadable.
    static LevelSave Load(std::string_view sceneName);
    static void Save(std::string_view sceneName, const LevelSave& save);
    /// Forgets the unfinished run and keeps the record.
    static void Reset(std::string_view sceneName);
};

/// "00:59", and from the first hour on "01:02:05". Whole days are dropped.
std::string FormatRunTime(int seconds);

}  // namespace romp
