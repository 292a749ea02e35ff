#pragma once

#include "platform/engine/render/effects/ground_decal.h"
#include "simulation/model/team.h"

namespace romp {

/// The circle in its team's colour under a character.
class TeamView final : public Component {
public:
    ROMP_FIELDS(projector, blueTeam, redTeam)

    /// No team hides the circle for good.
    void SetTeam(Team team) {
        if (team == Team::None) return projector->SetEnabled(false);
        projector->Material = team == Team::BlueTeam ? blueTeam : redTeam;
    }

private:
    Ref<GroundDecal> projector;
    Asset<Material> blueTeam;
    Asset<Material> redTeam;
};

}  // namespace romp
