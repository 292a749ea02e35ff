#pragma once

#include <stdexcept>

#include "platform/engine/render/effects/ground_decal.h"
#include "simulation/model/team.h"

namespace romp {

/// The circle in its team's colour under a character.
class TeamView final : public Component {
public:
    ROMP_FIELDS(projector, blueTeam, redTeam)

    /// No team hides the circle for good. A value that is no team is refused.
    void SetTeam(Team team) {
        switch (team) {
            case Team::None: return projector->SetEnabled(false);
            case Team::BlueTeam: projector->Material = blueTeam; return;
            case Team::RedTeam: projector->Material = redTeam; return;
        }
        throw std::out_of_range("team");
    }

private:
    Ref<GroundDecal> projector;
    Asset<Material> blueTeam;
    Asset<Material> redTeam;
};

}  // namespace romp
