#pragma once

#include <functional>

#include "platform/engine/scene/geometry.h"
#include "platform/engine/tween/tween.h"

namespace romp {

class Transform;

/// Hands `show` the numbers from `from` to `to`.
Tween CountTo(float from, float to, float seconds, Ease ease, std::function<void(float)> show);

/// Changes a value of `target`, starting from what `get(target)` gives when the tween's turn comes, by
/// calling `set(target, value)`. It does nothing once the target is destroyed.
template <typename Target, typename Value, typename Get, typename Set>
Tween ChangeTo(Target& target, Get get, Set set, Value to, float seconds, Ease ease) {
    return {seconds, ease, [=, target = Ref<Target>{target}]() -> Tween::Step {
                const Value from = target ? std::invoke(get, *target) : to;
                return [=](float progress) {
                    if (target) std::invoke(set, *target, from * (1 - progress) + to * progress);
                };
            }};
}

Tween MoveLocallyTo(Transform& transform, Vector3 localPosition, float seconds, Ease ease = Ease::Linear);

/// Changes only the world position's Y.
Tween RiseTo(Transform& transform, float height, float seconds, Ease ease = Ease::Linear);

Tween ScaleTo(Transform& transform, Vector3 localScale, float seconds, Ease ease = Ease::Linear);

/// Turns through the whole angle to these world Euler angles, so {0, 720, 0} is two turns.
Tween TurnTo(Transform& transform, Vector3 degrees, float seconds, Ease ease = Ease::Linear);

}  // namespace romp
