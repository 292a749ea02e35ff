/*
 * Shows progress twice, as a light picture uncovered by a mask and as a percentage. SetValue jumps
 * to a value, while Animate runs both there from lastValue.
 */
#include "client/match/checkpoint_skin/skin_icon_reveal.h"

#include <algorithm>

#include "client/match/checkpoints/percentage.h"
#include "platform/engine/tween/property_tweens.h"
#include "platform/engine/ui/layout/widget.h"

namespace romp {

void SkinIconReveal::SetSprite(const Sprite& sprite) { darkPart->Sprite = lightPart->Sprite = sprite; }

void SkinIconReveal::SetValue(float targetPercentage) {
    ShowNumber(std::clamp(targetPercentage, 0.f, 1.f));
    // ShowNumber has just stored the clamped value in lastValue, so the picture gets the same one.
    Uncover(lastValue);
}

void SkinIconReveal::Animate(float targetPercentage) {
    const float target = std::clamp(targetPercentage, 0.f, 1.f);
    Tween light = CountTo(lastValue, target, revealDuration, Ease::InOutQuad, [this](float value) { Uncover(value); });
    Tween number = CountTo(lastValue, target, revealDuration, Ease::Linear, [this](float value) { ShowNumber(value); });
    sequence.Stop();
    sequence = PlayTween(*this, Tween::Together({std::move(light), std::move(number)}));
}

void SkinIconReveal::Reset() {
    sequence.Stop();
    lastValue = 0;
    Uncover(0);
}

void SkinIconReveal::Uncover(float progress) {
    // At a height of 200, a progress of 0.25 cuts 150 off the top and leaves the lowest 50 lit.
    lightRectMask->Inset.Top = (1 - progress) * Widget::Of(Object()).Size.y;
}

void SkinIconReveal::ShowNumber(float progress) {
    // Stored at each step, so an Animate that interrupts another starts from the number on show.
    lastValue = progress;
    checkpointsView->SetText(WholePercentage(progress));
}

}  // namespace romp
