/*
 * Two views that follow the state of a match: one hides its object after a wait, the other
 * switches two lists of objects by team.
 */
#include "client/match/briefing/match_briefing.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_host.h"
#include "simulation/model/globals.h"

namespace romp {

Routine MatchBriefing::HideOnceRead() {
    co_await Seconds(readingTime);
    // HasGame is tested first, as the verified frame is dereferenced right after it.
    while (!DefaultRunner().HasGame() || MatchState(*DefaultRunner().Verified()) < GameState::Running)
        co_await NextFrame();
    Object().SetActive(false);
}

void LocalTeamView::OnCreate() {
    Listen(playerViewProvider->OnPlayerViewChanged, &LocalTeamView::UpdateView);
    // The provider may already have its player, and the listener hears only of later changes. With
    // no player the team is None, which hides both lists.
    UpdateView(playerViewProvider->PlayerView());
}

void LocalTeamView::UpdateView(const PlayerView* player) const {
    const Team team = player ? player->Team : Team::None;
    for (const Ref<SceneObject>& object : forBlue) object->SetActive(team == Team::BlueTeam);
    for (const Ref<SceneObject>& object : forRed) object->SetActive(team == Team::RedTeam);
}

}  // namespace romp
