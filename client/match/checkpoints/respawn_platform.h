#pragma once

#include "client/match/pickups/coin.h"
#include "platform/views/fixed_conversions.h"

namespace romp {

/// A checkpoint as it is seen, with the coin for reaching it.
class RespawnPlatform final : public Component {
public:
    /// In the simulation's numbers, with no rounding for a point that is right on its object of the level.
    FixedVector3 RespawnPoint() const;
    Quaternion RespawnRotation() const { return respawnPoint->Rotation(); }
    /// Its place in the course.
    int Index() const { return index; }
    void SetIndex(int newIndex) { index = newIndex; }

    /// One that was reached in an earlier sitting shows no coin.
    void Initialize(int newIndex, bool isVisited);
    void VisitPoint();

    ROMP_FIELDS(respawnPoint, coin)

private:
    Ref<Transform> respawnPoint;
    Ref<Coin> coin;
    int index = 0;
};

}  // namespace romp
