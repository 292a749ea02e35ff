#pragma once

#include "platform/engine/scene/object_template.h"

namespace romp {

/// Shows an effect wherever the simulation reports a collision. Scenes call it "CollideEffector".
class CollideEffectorView final : public Component {
public:
    ROMP_FIELDS(particles)

    void CreateParticle(Vector3 point) { particles->Instantiate(&Object(), point); }

private:
    void Start() override;

    Asset<ObjectTemplate> particles;
};

}  // namespace romp
