#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/engine/storage/json_record.h"

namespace romp {

/// The skin on offer for reaching checkpoints, and how many have been reached towards it.
struct SkinPerRespawnSave {
    std::string SkinName;
    int CountOfReachedCheckpoints = 0;

    ROMP_FIELDS(SkinName, CountOfReachedCheckpoints)
};

/// Keeps such a record in the preferences.
struct SkinPerRespawnSaver {
    /// The defaults for a record that is missing or unreadable.
    static SkinPerRespawnSave Load(std::string_view key) {
        return LoadRecord<SkinPerRespawnSave>(key).value_or(SkinPerRespawnSave{});
    }
    static void Save(std::string_view key, const SkinPerRespawnSave& save) { StoreRecord(key, save); }
};

/// The one record that all courses share. Every change is saved.
class SkinPerRespawnSaveProvider final : public Component {
public:
    static constexpr std::string_view SaveKey = "SkinPerRespawns";

    void Initialize() { save = SkinPerRespawnSaver::Load(SaveKey); }
    const std::string& SkinName() const { return save.SkinName; }
    int CountOfReachedCheckpoints() const { return save.CountOfReachedCheckpoints; }

    /// Starts the count afresh.
    void SetSkin(std::string skinName);
    void AddCheckPoint();

private:
    SkinPerRespawnSave save;
};

}  // namespace romp
