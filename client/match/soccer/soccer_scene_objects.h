#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/per_engine.h"
#include "simulation/model/team.h"

// The scene's side of the simulation's components of the same names.
namespace romp::Soccer {

/// Announces a ball's view as it comes and goes.
class SoccerBall final : public Component {
public:
    /// Raised as any ball's view starts. It hides the life-cycle callback of that name, which a ball does not use.
    static inline PerEngine<ObserverList<SoccerBall*>> OnCreate;
    ObserverList<> OnDestroyEvent;

private:
    void Start() override { OnCreate().Raise(this); }
    void OnDestroy() override { OnDestroyEvent.Raise(); }
};

class SoccerGoal final : public Component {
public:
    romp::Team Team = romp::Team::None;  ///< The side that defends it.

    ROMP_FIELDS(Team)
};

}  // namespace romp::Soccer
