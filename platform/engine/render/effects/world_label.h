#pragma once

#include <string>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/visual.h"
#include "platform/engine/text/text_layout.h"

namespace romp {

/// Outlined text centred on its object. It always faces the camera, however the object is turned.
class WorldLabel final : public Visual {
public:
    std::string Text;     ///< Marked up as for ParseRichText, without icons: pass a player's name through PlainText.
    float Height = 0.3f;  ///< Of one em, in world units.
    Color Tint;
    float FadeDistance = 35;  ///< It is gone by this far from the camera.

    ROMP_FIELDS(Text, Height, Tint, FadeDistance)

    void Submit(PassBuilder& pass) override;

private:
    std::string laidOutText;
    TextBlock block;
    std::vector<QuadVertex> corners;
};

}  // namespace romp
