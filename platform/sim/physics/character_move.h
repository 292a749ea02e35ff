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
    /// After a callback: keeps the move on the character's state in the frame while it is there. A callback may
    /// destroy the character and hand its place to another entity; from then on the move works on `detached`, and its
    /// changes go nowhere. So `mover` and `position` are read afresh after anything that may call the rules, and no
    /// reference to what they point at is kept across it.
    void Follow();
    bool IsFollowing() const { return mover != &detached.Mover; }
    /// Before the rules may search the frame, and at the end.
    void NoteMove();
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
    // Worked on where the frame keeps them, so that the rules see each change of the move and the move sees theirs.
    CharacterMover* mover;
    FixedVector3* position;
    struct {
        CharacterMover Mover;
        FixedVector3 Position;
    } detached;
    const Fixed flatEnough;  ///< The least Y of a floor's normal.
    const Fixed nearGap;     ///< How far boxes and triangles are measured, but for the snap to the ground.
    FixedVector3 lastWall;
    Neighbours neighbours;
};

}  // namespace romp
