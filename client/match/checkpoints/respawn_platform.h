#pragma once

#include "client/match/pickups/coin.h"

namespace romp {

/// A checkpoint as it is seen, with the coin for reaching it.
class RespawnPlatform final : public Component {
public:
    Vector3 RespawnPoint() const { return respawnPoint->Position(); }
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
