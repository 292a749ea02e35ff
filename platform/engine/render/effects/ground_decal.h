#pragma once

#include "platform/engine/render/material.h"
#include "platform/engine/render/stamp.h"
#include "platform/engine/render/visual.h"
#include "platform/engine/scene/asset.h"

namespace romp {

/// A stamp on the first solid Model straight below its object, turned the way the object faces. Left as it is, it is
/// the soft shadow of something that moves.
class GroundDecal final : public Visual {
public:
    romp::Stamp Stamp = romp::Stamp::Shadow;
    Asset<romp::Material> Material;  ///< Its Paint is the colour; without one, that of a shadow.
    float Size = 1.2f;
    float Reach = 20;  ///< It shrinks and fades as the ground gets further, and is gone beyond this.

    ROMP_FIELDS(Stamp, Material, Size, Reach)

    void Submit(PassBuilder& pass) override;
};

}  // namespace romp
