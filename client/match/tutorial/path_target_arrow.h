#pragma once

#include "platform/engine/scene/object_template.h"

namespace romp {

class PlayerView;
class PlayerViewProvider;

/// Lies level at the player's feet and points to a goal. It is hidden while there is none.
class PathTargetArrow final : public Component {
public:
    void SetPlayer(PlayerView& view);
    void SetTarget(Transform* target);

private:
    void LateUpdate() override { Place(); }
    void Place();

    Ref<PlayerView> playerView;
    Ref<Transform> lookTarget;
};

/// Makes the arrow as soon as there is a local player, and keeps its target until then.
class TutorialPathTargetManager {
public:
    void Initialize();
    void SetTarget(Transform* target);

    ROMP_FIELDS(arrowTemplate, playerViewProvider)

private:
    void CreateArrow(PlayerView* view);

    Asset<ObjectTemplate> arrowTemplate;
    Ref<PlayerViewProvider> playerViewProvider;
    Ref<PathTargetArrow> arrow;
    Ref<Transform> bufferedTarget;
    Subscription awaitingPlayer;
};

}  // namespace romp
