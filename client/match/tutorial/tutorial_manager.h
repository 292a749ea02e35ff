#pragma once

#include <vector>

#include "client/match/tutorial/path_target_arrow.h"
#include "client/match/tutorial/ui_tutorial.h"

namespace romp {

/// Takes the player through the tutorial's zones in order, from the first each time that the controls appear.
class TutorialManager final : public Component {
public:
    ROMP_FIELDS(playerViewProvider, uiControls, uiTutorial, tutorialZones, tutorialPathTargetManager)

private:
    void OnCreate() override;
    void PhysicsStep() override;
    void Initialize();
    /// After the last zone its hint and its arrow stay.
    void EnterZone(size_t index);
    void SetTutorial(TutorialType tutorialType, Transform* pathTarget);

    Ref<PlayerViewProvider> playerViewProvider;
    Ref<UI_Controls> uiControls;
    Ref<UI_Tutorial> uiTutorial;
    std::vector<Ref<TutorialZone>> tutorialZones;
    TutorialPathTargetManager tutorialPathTargetManager;
    size_t activeIndex = 0;
    Ref<TutorialZone> activeZone;
};

}  // namespace romp
