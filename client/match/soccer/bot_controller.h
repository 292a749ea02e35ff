#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Moves its object round behind a ball and then at it, by transforms alone. It has no part in the simulation.
class BotController final : public Component {
public:
    ROMP_FIELDS(ball, enemyGoal, offsetDistance, movementSpeed, avoidanceDistance, isInPosition)

    void MoveTowards(Vector3 target);

private:
    void Update() override;
    bool IsAt(Vector3 point) const;

    Ref<Transform> ball;
    Ref<Transform> enemyGoal;
    float offsetDistance = 1.5f;
    float movementSpeed = 5;  ///< Units per second.
    float avoidanceDistance = 2;
    bool isInPosition = false;
};

}  // namespace romp
