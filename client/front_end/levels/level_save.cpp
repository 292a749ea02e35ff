/*
 * Stores one record per scene name and formats run times.
 */
#include "client/front_end/levels/level_save.h"

#include "platform/engine/storage/json_record.h"

namespace romp {

LevelSave LevelSaver::Load(std::string_view sceneName) {
    return LoadRecord<LevelSave>(sceneName).value_or(LevelSave{});
}

void LevelSaver::Save(std::string_view sceneName, const LevelSave& save) {
    StoreRecord(sceneName, save);
    // Writes the preferences out at once.
    Preferences().Save();
}

void LevelSaver::Reset(std::string_view sceneName) {
    // The fields left out take their defaults, a checkpoint of -1 and a time of 0.
    Save(sceneName, {.RecordTimeInSeconds = Load(sceneName).RecordTimeInSeconds});
}

std::string FormatRunTime(int seconds) {
    // 90061 seconds are 25 hours, 1 minute and 1 second, which gives "01:01:01".
    const int hours = seconds / 3600 % 24;
    const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours == 0 ? withinHour : fmt::format("{:02}:{}", hours, withinHour);
}

}  // namespace romp
