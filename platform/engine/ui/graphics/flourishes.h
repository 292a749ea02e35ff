#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/tween/tween.h"

namespace romp {

/// Springs its object up to full size whenever it is shown.
class PopIn final : public Component {
private:
    void OnEnable() override;

    TweenHandle pop;
};

/// Lets its object swell and shrink, to draw the eye.
class Pulse final : public Component {
public:
    float Scale = 1.05f;
    float Period = 1.4f;  ///< Seconds.

    ROMP_FIELDS(Scale, Period)

private:
    void Start() override;
};

/// Turns its widget clockwise without end.
class Spin final : public Component {
public:
    float DegreesPerSecond = 360;

    ROMP_FIELDS(DegreesPerSecond)

private:
    void Update() override;
};

}  // namespace romp
