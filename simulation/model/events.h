#pragma once

#include <optional>
#include <string_view>

#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/frame/frame_events.h"
#include "platform/sim/math/fixed_vector.h"
#include "simulation/model/team.h"

// How the rules talk to the client: `frame.Events().Raise(EventOnEntityDeath{.Entity = entity})`.
// Ids 11 and 13 to 21 are reserved.

namespace romp {

struct EventOnEntityFinished : PredictedEvent<0> {
    EntityHandle Entity;

    ROMP_FIELDS(Entity)
};

struct EventOnCoinsPickUp : SyncedEvent<1> {
    EntityHandle coinEntityRef;
    EntityHandle characterRef;
    int32_t amount = 0;

    ROMP_FIELDS(coinEntityRef, characterRef, amount)
};

/// In the tile events, `triggerIndex` is the tile's static collider in the map.
struct EventOnFallingFloorTileStartDamaging : SyncedEvent<2> {
    int32_t triggerIndex = 0;
    int32_t StepCount = 0;
    EntityHandle SteppedEntityRef;

    ROMP_FIELDS(triggerIndex, StepCount, SteppedEntityRef)
};

struct EventOnFallingFloorTileDamage : SyncedEvent<3> {
    int32_t triggerIndex = 0;
    int32_t StepCount = 0;

    ROMP_FIELDS(triggerIndex, StepCount)
};

struct EventOnFallingFloorTileStartDestroying : SyncedEvent<4> {
    int32_t triggerIndex = 0;
    int32_t StepCount = 0;
    EntityHandle SteppedEntityRef;

    ROMP_FIELDS(triggerIndex, StepCount, SteppedEntityRef)
};

struct EventOnFallingFloorTileDestroy : SyncedEvent<5> {
    int32_t triggerIndex = 0;

    ROMP_FIELDS(triggerIndex)
};

struct EventOnStaminaPickUp : SyncedEvent<6> {
    EntityHandle staminaEntityRef;
    EntityHandle characterRef;
    Fixed amount;

    ROMP_FIELDS(staminaEntityRef, characterRef, amount)
};

struct EventOnCharacterFalling : SyncedEvent<7> {
    EntityHandle characterRef;

    ROMP_FIELDS(characterRef)
};

struct EventOnCharacterLanded : SyncedEvent<8> {
    EntityHandle characterRef;

    ROMP_FIELDS(characterRef)
};

struct EventOnStaminaValueChanged : PredictedEvent<9> {
    EntityHandle entity;
    Fixed NormalizedStamina;  ///< 0 to 1.

    ROMP_FIELDS(entity, NormalizedStamina)
};

struct EventOnEntityDeath : PredictedEvent<10> {
    EntityHandle Entity;

    ROMP_FIELDS(Entity)
};

struct EventPlayerJump : PredictedEvent<12> {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
    PlayerSlot Recipient() const { return Player; }
};

/// The new skin is in the player's `RuntimePlayer`.
struct EventOnChangeSkin : SyncedEvent<22> {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
};

struct EventOnSoccerBallGoal : PredictedEvent<23> {
    Team GoalTeam = Team::None;  ///< The side that conceded.
    uint32_t BlueTeamPoints = 0;
    uint32_t RedTeamPoints = 0;

    ROMP_FIELDS(GoalTeam, BlueTeamPoints, RedTeamPoints)
};

struct EventCollideEffect : PredictedEvent<24> {
    FixedVector3 Point;

    ROMP_FIELDS(Point)
};

/// The match's time ran out. A mode that ends the match early does not raise it.
struct EventOnGameEnded : SyncedEvent<25> {
    ROMP_FIELDS()
};

struct EventOnGameTimerTick : PredictedEvent<26> {
    int32_t CurrentValue = 0;  ///< Whole seconds left; negative when the match has no time limit.

    ROMP_FIELDS(CurrentValue)
};

struct EventOnStartingTimerTick : PredictedEvent<27> {
    int32_t CurrentValue = 0;  ///< 3, 2, 1, 0.

    ROMP_FIELDS(CurrentValue)
};

struct EventOnGameWin : SyncedEvent<28> {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
    PlayerSlot Recipient() const { return Player; }
};

struct EventOnGameLoose : SyncedEvent<29> {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
    PlayerSlot Recipient() const { return Player; }
};

/// The player's data has arrived, so its client may now ask for a character.
struct EventLocalPlayerDataSet : PredictedEvent<30> {
    PlayerSlot Player;

    ROMP_FIELDS(Player)
    PlayerSlot Recipient() const { return Player; }
};

struct EventRespawnPositionChanged : PredictedEvent<31> {
    FixedVector3 newPosition;

    ROMP_FIELDS(newPosition)
};

struct EventOnRespawnEntity : PredictedEvent<32> {
    EntityHandle Entity;

    ROMP_FIELDS(Entity)
};

struct EventOnVisitNewRespawnPoint : PredictedEvent<33> {
    PlayerSlot player;
    FixedVector3 visitedPoint;

    ROMP_FIELDS(player, visitedPoint)
    PlayerSlot Recipient() const { return player; }
};

using GameEvents =
    TypeList<EventOnEntityFinished, EventOnCoinsPickUp, EventOnFallingFloorTileStartDamaging,
             EventOnFallingFloorTileDamage, EventOnFallingFloorTileStartDestroying, EventOnFallingFloorTileDestroy,
             EventOnStaminaPickUp, EventOnCharacterFalling, EventOnCharacterLanded, EventOnStaminaValueChanged,
             EventOnEntityDeath, EventPlayerJump, EventOnChangeSkin, EventOnSoccerBallGoal, EventCollideEffect,
             EventOnGameEnded, EventOnGameTimerTick, EventOnStartingTimerTick, EventOnGameWin, EventOnGameLoose,
             EventLocalPlayerDataSet, EventRespawnPositionChanged, EventOnRespawnEntity, EventOnVisitNewRespawnPoint>;

/// The name of the event type with that id; none outside 0 to 33.
std::optional<std::string_view> GetEventType(int id);

/// -1 for an event that has no parent.
int GetParentEventID(int id);

}  // namespace romp
