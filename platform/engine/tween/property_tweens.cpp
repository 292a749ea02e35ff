/*
 * Builds tweens for numbers and transforms. Apart from CountTo, each gives ChangeTo a getter,
 * which runs when the tween's turn comes, and a setter, which runs at every step.
 */
#include "platform/engine/tween/property_tweens.h"

#include <cmath>

#include "platform/engine/scene/transform.h"

namespace romp {

Tween CountTo(float from, float to, float seconds, Ease ease, std::function<void(float)> show) {
    return {seconds, ease, [from, to, show = std::move(show)] {
                // Progress may pass 1, and lerp then goes on beyond `to`.
                return [=](float progress) { show(std::lerp(from, to, progress)); };
            }};
}

Tween MoveLocallyTo(Transform& transform, Vector3 localPosition, float seconds, Ease ease) {
    return ChangeTo(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, seconds, ease);
}

Tween RiseTo(Transform& transform, float height, float seconds, Ease ease) {
    const auto get = [](const Transform& moved) { return moved.Position().y; };
    // X and Z are read afresh at each step, so something else can move them meanwhile.
    const auto set = [](Transform& moved, float y) { moved.SetPosition({moved.Position().x, y, moved.Position().z}); };
    return ChangeTo(transform, get, set, height, seconds, ease);
}

Tween ScaleTo(Transform& transform, Vector3 localScale, float seconds, Ease ease) {
    return ChangeTo(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds, ease);
}

Tween TurnTo(Transform& transform, Vector3 degrees, float seconds, Ease ease) {
    const auto get = [](const Transform& turned) {
        // A pitch or roll just short of 0 reads as nearly 360, and would unwind through a somersault.
        const Vector3 angles = ToEuler(turned.Rotation());
        // 359 becomes -1, so a turn to 0 covers one degree. Y is left as it was read, and the
        // target is not reduced either, which keeps whole turns.
        return Vector3{std::remainder(angles.x, 360.0f), angles.y, std::remainder(angles.z, 360.0f)};
    };
    const auto set = [](Transform& turned, Vector3 angles) { turned.SetRotation(FromEuler(angles)); };
    return ChangeTo(transform, get, set, degrees, seconds, ease);
}

}  // namespace romp
