#pragma once

#include "client/front_end/menu/level_manager.h"

namespace romp {

/// Chooses for the player: the tutorial on the first launch, and a level for each press of the play button.
class PlayAuto final : public Component {
public:
    void PlayAutoClick();

    ROMP_FIELDS(levelManager)

private:
    void Start() override;
    void StartTutorialAutomatically();
    /// Only on the first login; then it reports `event`.
    bool TryStartTutorial(std::string_view event);
    LevelAssetMapping PickLevel();

    Ref<LevelManager> levelManager;
};

}  // namespace romp
