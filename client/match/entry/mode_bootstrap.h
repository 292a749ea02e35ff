#pragma once

#include <optional>

#include "client/match/entry/player_character_creator.h"
#include "platform/engine/scene/component.h"

namespace romp {

/// Brings the local player into a level that has no checkpoints.
class ModeBootstrap : public Component {
private:
    void OnCreate() override { creator.emplace(); }
    void OnDestroy() override { creator.reset(); }

    std::optional<PlayerCharacterCreator> creator;
};

class SoccerBootstrap final : public ModeBootstrap {};
class FallingFloorBootstrap final : public ModeBootstrap {};

}  // namespace romp
