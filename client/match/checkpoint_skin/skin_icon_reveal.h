#pragma once

#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/graphics/effects.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// A skin's icon that is lit from the bottom up as a progress goes from 0 to 1. Its widget has a fixed size.
class SkinIconReveal final : public Component {
public:
    void SetSprite(const Sprite& sprite);
    void SetValue(float targetPercentage);
    void Animate(float targetPercentage);
    /// Darkens it, and leaves the text as it is.
    void Reset();

    ROMP_FIELDS(darkPart, lightPart, lightRectMask, checkpointsView, revealDuration)

private:
    void OnCreate() override { Uncover(0); }
    void OnDisable() override { sequence.Finish(); }
    void Uncover(float progress);
    void ShowNumber(float progress);

    Ref<Picture> darkPart;
    Ref<Picture> lightPart;
    Ref<Mask> lightRectMask;
    Ref<Label> checkpointsView;
    float revealDuration = 2.5f;  ///< Seconds.
    float lastValue = 0;
    TweenHandle sequence;
};

}  // namespace romp
