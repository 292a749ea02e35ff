#pragma once

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/asset_handle.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/frame/fixed_string.h"
#include "platform/sim/frame/player_slot.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/math/fixed_quaternion.h"
#include "simulation/model/team.h"

namespace romp {

struct CharacterEventsConfig;
struct ClipData;
struct ForceApplicatorConfig;

/// The player that the character was made for.
struct PlayerID {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
};

/// Present while a player controls the character; it goes when a bot takes over.
struct PlayerLink {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
};

/// The character that the player controls, of which there is at most one.
EntityHandle CharacterOf(const SimFrame& frame, PlayerSlot player);

/// What the character's player or bot wants in this tick.
struct InputHolder {
    bool Jump = false;           ///< Pressed this tick.
    bool Sprint = false;         ///< Held.
    FixedVector2 MoveDirection;  ///< X along the world's X, Y along the world's Z; of any length.

    ROMP_FIELDS(Jump, Sprint, MoveDirection)
    ROMP_PROTOTYPE_FIELDS()

    void SetInput(FixedVector2 moveDirection, bool jump, bool sprint) { *this = {jump, sprint, moveDirection}; }
};

struct NickNameHolder {
    FixedString NickName;

    ROMP_FIELDS(NickName)
};

struct DeathState {
    bool IsDead = false;

    ROMP_FIELDS(IsDead)
};

/// A character without a `DeathState` cannot die. Inline, since several rules ask it of every character each tick.
inline bool IsCharacterDead(const SimFrame& frame, EntityHandle character) {
    const auto* state = frame.TryGet<DeathState>(character);
    return state && state->IsDead;
}

/// The character has reached the finish, and stands still until it respawns.
struct Finished {
    ROMP_FIELDS()
};

struct RespawnRequest {
    bool IsActive = false;

    ROMP_FIELDS(IsActive)
};

/// Where the character comes back.
struct RespawnPosition {
    FixedVector3 position;
    FixedVector3 prevPosition;
    FixedQuaternion rotation;

    ROMP_FIELDS(position, prevPosition, rotation)

    void SetDataWithoutNotification(FixedVector3 newPosition, FixedQuaternion newRotation);
    /// Also raises the event and the signal when the position changes.
    void SetData(SimFrame& frame, EntityHandle character, FixedVector3 newPosition, FixedQuaternion newRotation);
};

/// The next respawn is at a random start point.
struct RespawnAtRandomRespawnPointComp {
    ROMP_FIELDS()
};

/// The checkpoints that a player's character has touched.
struct VisitedRespawnPointsStorage {
    FrameSet<FixedVector3> visitedRespawns;

    ROMP_FIELDS(visitedRespawns)
    ROMP_NO_PROTOTYPE
};

/// Whether the mover was on the ground when last looked at.
struct CheckIsGround {
    bool IsGround = false;

    ROMP_FIELDS(IsGround)
};

struct CharacterEventsController {
    bool IsFalling = false;
    AssetRef<CharacterEventsConfig> Config;

    ROMP_FIELDS(IsFalling, Config)
    ROMP_PROTOTYPE_FIELDS(Config)
};

enum class MovementState : int32_t { Walking = 0, Running = 1, Sprinting = 2 };
ROMP_ENUM(MovementState, Walking, Running, Sprinting)

/// Sprint state of one character.
struct SprintController {
    MovementState State = MovementState::Walking;
    Fixed PreviousStamina;  ///< As last reported to the client.
    Fixed Stamina;          ///< 0 to SprintConfig::MaxStamina.

    ROMP_FIELDS(State, PreviousStamina, Stamina)
    ROMP_PROTOTYPE_FIELDS(Stamina)
};

struct TeamMarker {
    romp::Team Team{};

    ROMP_FIELDS(Team)
};

struct Damage {
    bool IsDiscrete = false;
    EntityHandle Origin;
    EntityHandle Target;
    Fixed Amount;

    ROMP_FIELDS(IsDiscrete, Origin, Target, Amount)
};

struct Health {
    FrameList<Damage> DamageToAbsorb;
    Fixed Amount;  ///< At 0 or less the character does not move.
    Fixed Scores;
    Fixed Time;

    ROMP_FIELDS(DamageToAbsorb, Amount, Scores, Time)
};

/// Times the animation that the attack button starts.
struct QAnimationState {
    bool IsAnimating = false;
    AssetRef<ClipData> AttackAnimation;
    Fixed TimeLapsed;

    ROMP_FIELDS(IsAnimating, AttackAnimation, TimeLapsed)
};

/// The character pushes the `ForceReceiver` bodies that it touches.
struct ForceApplicator {
    AssetRef<ForceApplicatorConfig> Config;

    ROMP_FIELDS(Config)
};

}  // namespace romp
