/*
 * Turns each character's input into a move, a jump and a facing, and reacts to what the move
 * touches. Update passes this system to the mover as the receiver of callbacks, which kill,
 * finish, record platform contacts or report pickups. Events tell the client what happened, while
 * signals run the handlers of other rules at once. UpSystem takes over the position of a character
 * that climbs.
 */
#include "simulation/systems/character/movement_system.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/model/character_components.h"
#include "simulation/model/collider_tags.h"
#include "simulation/model/events.h"
#include "simulation/model/globals.h"
#include "simulation/model/level_components.h"
#include "simulation/model/platform_components.h"
#include "simulation/model/signals.h"
#include "simulation/systems/falling_floor/tile_step.h"

namespace romp {
namespace {

bool CanMove(const SimFrame& frame, EntityHandle character) {
    // A character without Health is judged by its death state alone.
    const auto* health = frame.TryGet<Health>(character);
    return !(health && health->Amount <= 0) && !IsCharacterDead(frame, character);
}

void TryJump(SimFrame& frame, EntityHandle character, CharacterMover& mover, PlayerPlatformController& controller) {
    // Every successful jump sets the flag, also one from the ground, which Update clears again
    // while the mover still reports ground. The next jump in the air keeps the flag, so a third
    // needs ground.
    if (!mover.Jump(frame, /*ignoreGrounded=*/!controller.HasDoubleJumped)) return;
    controller.HasDoubleJumped = true;
    if (const auto* link = frame.TryGet<PlayerLink>(character)) {
        frame.Events().Raise(EventPlayerJump{.Player = link->Player});
    }
}

void Kill(SimFrame& frame, EntityHandle character) {
    auto* state = frame.TryGet<DeathState>(character);
    if (!state || state->IsDead) return;
    // The flag is set before the signal because handlers run at once and must find the character
    // dead. It also makes a second deadly touch in the same move do nothing.
    state->IsDead = true;
    frame.Events().Raise(EventOnEntityDeath{.Entity = character});
    frame.Raise(OnEntityDeath{character});
}

bool IsUnderfoot(const SimFrame& frame, EntityHandle character, const SimHit& hit) {
    const CharacterMoverConfig& settings = frame.Get<CharacterMover>(character).Settings(frame);
    // Points from the contact to the mover's centre. A contact straight below gives an angle of 0,
    // one that lies 1 below and 1 aside gives 45 degrees, and one level with the centre a right
    // angle.
    const FixedVector3 normal = frame.Get<SimTransform>(character).Position + settings.Offset - hit.Point;
    return Angle(normal, FixedVector3::Up()) <= settings.MaxSlope;
}

void TouchStaticTrigger(SimFrame& frame, EntityHandle character, const StaticCollider& trigger) {
    if (trigger.Tag == FinishTag) {
        // The component also stops the character: Update gives whoever has it a zero direction.
        if (frame.Add<Finished>(character)) frame.Events().Raise(EventOnEntityFinished{.Entity = character});
    } else if (trigger.Tag == LavaTag) {
        Kill(frame, character);
    } else if (trigger.Tag == RespawnPointTag) {
        if (auto* respawn = frame.TryGet<RespawnPosition>(character)) {
            respawn->SetData(frame, character, trigger.Position, trigger.Rotation);
        }
    }
}

}  // namespace

void MovementSystem::Update(SimFrame& frame) {
    for (auto [character, transform, mover, controller, input] :
         frame.Each<SimTransform, CharacterMover, PlayerPlatformController, InputHolder>()) {
        if (MatchState(frame) != GameState::Running) {
            // No callbacks are passed here, so touches before the start or after the end have no
            // effect on the rules. A finished character below still gets them.
            CharacterMover::Move(frame, character, FixedVector3::Zero());
            continue;
        }
        if (!CanMove(frame, character)) continue;
        if (frame.Has<Finished>(character)) {
            CharacterMover::Move(frame, character, FixedVector3::Zero(), this);
            continue;
        }
        // UpSystem moves the climber along its curve, and a move here would add to that.
        if (controller.ClimbUp) continue;

        const FixedVector3 direction = FixedVector3::FromXZ(input.MoveDirection);
        CharacterMover::Move(frame, character, direction, this);
        if (input.Jump) TryJump(frame, character, mover, controller);
        // The mover still reports ground in the tick of a take-off, so that jump leaves the air jump in hand.
        if (mover.Grounded) controller.HasDoubleJumped = false;
        // A zero direction has no facing, so a character that stops keeps its last one.
        if (direction != FixedVector3::Zero()) transform.Rotation = FixedQuaternion::LookRotation(direction);
    }
}

bool MovementSystem::OnCharacterCollision3D(SimFrame& frame, EntityHandle character, const SimHit& hit) {
    // Tested first, so a deadly platform kills without being recorded as a contact.
    if (hit.UserTag == DeadlyUserTag) {
        Kill(frame, character);
        return true;
    }

    auto& controller = frame.Get<PlayerPlatformController>(character);
    if (!frame.Has<Platform>(hit.Entity)) {
        // Ground that is no platform ends the inherited motion. Touching a platform from the side
        // neither records a contact nor drops the motion.
        controller.DropMotion();
    } else if (IsUnderfoot(frame, character, hit) && !IsCharacterDead(frame, character)) {
        controller.RecordContact(frame, hit.Entity);
    }

    if (hit.Static && hit.Static->Tag == FallingFloorTag) return StepOnTile(frame, character, hit.StaticIndex);
    return true;
}

void MovementSystem::OnCharacterTrigger3D(SimFrame& frame, EntityHandle character, const SimHit& hit) {
    if (hit.Static) {
        TouchStaticTrigger(frame, character, *hit.Static);
    } else if (hit.UserTag == DeadlyUserTag) {
        Kill(frame, character);
    } else if (const auto* coin = frame.TryGet<CoinComponent>(hit.Entity)) {
        // The amount is copied into the event before the signal, whose handlers may remove the
        // pickup.
        frame.Events().Raise(
            EventOnCoinsPickUp{.coinEntityRef = hit.Entity, .characterRef = character, .amount = coin->Amount});
        frame.Raise(OnCoinPickedUp{hit.Entity});
    } else if (const auto* stamina = frame.TryGet<StaminaComponent>(hit.Entity)) {
        frame.Events().Raise(
            EventOnStaminaPickUp{.staminaEntityRef = hit.Entity, .characterRef = character, .amount = stamina->Amount});
        frame.Raise(OnStaminaPickedUp{hit.Entity, character});
    }
}

}  // namespace romp
