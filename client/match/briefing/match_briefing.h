#pragma once

#include <vector>

#include "client/match/characters/player_view_provider.h"

namespace romp {

/// Keeps its object, which says what the mode is about, on the screen until the match is under way.
class MatchBriefing final : public Component {
public:
    ROMP_FIELDS(readingTime)

private:
    void Start() override { StartRoutine(HideOnceRead()); }
    Routine HideOnceRead();

    float readingTime = 5;  ///< Seconds. Someone who joins a running match has this long.
};

/// Shows the objects of the local player's team, and hides those of the other.
class LocalTeamView final : public Component {
public:
    ROMP_FIELDS(playerViewProvider, forBlue, forRed)

private:
    void OnCreate() override;
    void UpdateView(const PlayerView* player) const;

    Ref<PlayerViewProvider> playerViewProvider;
    std::vector<Ref<SceneObject>> forBlue;
    std::vector<Ref<SceneObject>> forRed;
};

}  // namespace romp
