#pragma once

#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/physics/neighbours.h"
#include "platform/sim/physics/sim_body.h"

namespace romp {

/// Moves one ball for one tick. Characters and other balls strike it first and the level has the last word, so that
/// nothing can squeeze it through a wall.
class BallStep {
public:
    struct Touch {
        ColliderInfo Collider;
        FixedVector3 Normal;  ///< Towards the ball.
        FixedVector3 Point;
    };
    using Touches = InlineVector<Touch, SimBody::MaxTouches>;

    /// Returns the colliders that the ball touched on its way, each once.
    static Touches Run(SimFrame& frame, EntityHandle ball, SimTransform& transform, SimBody& body, Fixed radius);

private:
    BallStep(SimFrame& frame, EntityHandle ball, FixedVector3& position, SimBody& body, Fixed radius);

    void Travel();
    void Measure();
    void Record(const Neighbour& neighbour);
    /// True if the ball met any.
    bool MeetCharactersAndBalls();
    void MeetObstacles();
    /// Bounces off a surface that comes on at `surfaceSpeed`, and returns the speed gained along its normal.
    Fixed Bounce(const FixedVector3& normal, Fixed surfaceSpeed);
    /// `push` is the speed gained along the normal; the harder the ball is pressed, the more it grips.
    void Roll(const FixedVector3& normal, Fixed push);

    SimFrame& frame;
    FixedVector3& position;
    SimBody& body;
    const Fixed radius;
    Neighbours neighbours;
    Touches touches;
};

}  // namespace romp
