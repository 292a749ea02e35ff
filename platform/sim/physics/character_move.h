#pragma once

#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/neighbours.h"

namespace romp {

/// Carries one character along its velocity for one tick, around whatever is in the way.
///
/// Floors push it straight up, so that it keeps its pace on a slope and does not slide; walls push it straight
/// sideways, so that it cannot creep up them; ceilings push it straight down.
class CharacterMove {
public:
    CharacterMove(SimFrame& frame, EntityHandle character, const CharacterMoverConfig& settings,
                  const FixedVector3& heading, CharacterCallbacks* callbacks);

    void Run();

private:
    /// False if the character is no longer there.
    bool Store();
    void Reload();
    SolidCapsule Body() const;
    void Measure();
    bool IsFloor(const Contact& contact) const { return contact.Normal.Y >= flatEnough; }
    bool IsStep(const Contact& contact) const;

    /// Tells the rules of a contact, unless they know. False if they let the character through.
    bool Report(Neighbour& neighbour);
    void ReportTouches();

    void MeetCharactersAndBalls();
    /// False if the character is wedged, and has not moved at all.
    bool Advance(const FixedVector3& motion);
    /// False, leaving the character where it was, if there is no room for it near the end of `motion`.
    bool TryMove(const FixedVector3& motion);
    void PushOut(Neighbour& neighbour);
    void SlideAlong(const FixedVector3& wall);
    bool SettleOnGround();

    SimFrame& frame;
    const EntityHandle character;
    const CharacterMoverConfig& settings;
    const FixedVector3 heading;
    CharacterCallbacks* const callbacks;
    // Copies, because a callback may destroy the character and hand its place in the frame to another entity.
    CharacterMover mover;
    FixedVector3 position;
    const Fixed flatEnough;  ///< The least Y of a floor's normal.
    const Fixed nearGap;     ///< How far boxes and triangles are measured, but for the snap to the ground.
    FixedVector3 lastWall;
    Neighbours neighbours;
};

}  // namespace romp
