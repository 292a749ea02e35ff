/*
 * Start builds the model once, and a later change of skin dresses that same model again. The first
 * dressing takes the team from the predicted frame, later ones from the verified frame.
 */
#include "client/match/characters/player_character_view.h"

#include "client/match/characters/player_animation_view.h"
#include "client/match/characters/player_character_generator.h"
#include "client/match/characters/team_view.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/sim_events.h"
#include "simulation/model/character_components.h"
#include "simulation/model/events.h"

namespace romp {
namespace {

constexpr Vector3 ModelLift{0, 0.363f, 0};

}  // namespace

void PlayerCharacterView::Start() {
    // Without a game no model is made, so CharacterModel gives none even after the start.
    if (!DefaultRunner().HasGame()) return;
    view = Object().Find<SimEntityView>();
    playerGO = characterModel->Instantiate(&Object());
    // Added to the position the template brings along, not put in its place: a model at a height
    // of 0.1 ends up at 0.463.
    playerGO->GetTransform().SetLocalPosition(playerGO->GetTransform().LocalPosition() + ModelLift);
    // Needs the finished model, as the animation view looks up its animator in it.
    animationView->SetModel(*playerGO);

    const auto* marker = DefaultRunner().Predicted()->TryGet<TeamMarker>(view->Entity());
    if (marker && useTeamCircle) {
        teamCircle->Instantiate(&Object(), GetTransform().Position() + WorldUp).Find<TeamView>()->SetTeam(marker->Team);
    }
    PlayerCharacterGenerator::ApplySkin(view->Entity(), marker && useTeamMaterial ? marker->Team : Team::None,
                                        *playerGO);
    ListenToEvent<EventOnChangeSkin>(*this, [this](const auto& event) { UpdateCharacterView(event.Player); });
}

void PlayerCharacterView::UpdateCharacterView(PlayerSlot player) const {
    const SimFrame* frame = DefaultRunner().Verified();
    const PlayerLink* link = frame ? frame->TryGet<PlayerLink>(view->Entity()) : nullptr;
    // The event names a player and not an entity, so the view compares it with its own link. A bot
    // has no link and keeps its look.
    if (!link || link->Player != player) return;
    const auto* marker = frame->TryGet<TeamMarker>(view->Entity());
    PlayerCharacterGenerator::ApplySkin(view->Entity(), marker ? marker->Team : Team::None, *playerGO);
}

}  // namespace romp
