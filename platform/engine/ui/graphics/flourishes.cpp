/*
 * Animates the scale or rotation of an object, by tweens or frame by frame.
 */
#include "platform/engine/ui/graphics/flourishes.h"

#include "platform/engine/tween/property_tweens.h"

namespace romp {
namespace {

constexpr float PopFromScale = 0.85f;
constexpr float PopSeconds = 0.22f;

}  // namespace

void PopIn::OnEnable() {
    // Otherwise a pop still running from the last time would compete for the scale.
    pop.Stop();
    GetTransform().SetLocalScale(Vector3{PopFromScale});
    pop = PlayTween(*this, ScaleTo(GetTransform(), Vector3{1}, PopSeconds, Ease::OutBack));
}

void Pulse::Start() {
    // One leg takes half the Period: 0.7 seconds out and 0.7 back for 1.4.
    PlayTween(*this, ScaleTo(GetTransform(), Vector3{Scale}, Period / 2, Ease::InOutSine)
                         .Repeated(Tween::Forever, Repetition::BackAndForth));
}

void Spin::Update() { GetTransform().Turn(WorldForward, -DegreesPerSecond * FrameTime().Delta); }

}  // namespace romp
