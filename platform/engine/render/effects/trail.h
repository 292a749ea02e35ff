#pragma once

#include <vector>

#include "platform/engine/render/color.h"
#include "platform/engine/render/visual.h"

namespace romp {

/// A ribbon along the way that its object has come, thinning and fading with age.
class Trail final : public Visual {
public:
    bool Emitting = true;
    float Width = 0.5f;
    float Lifetime = 0.35f;
    Color Head;
    Color Tail{1, 1, 1, 0};

    ROMP_FIELDS(Emitting, Width, Lifetime, Head, Tail)

    void Submit(PassBuilder& pass) override;

private:
    struct Point {
        Vector3 Position;
        double Time;
        bool Joined;  ///< To the point before it.
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Point> points;  ///< Oldest first.
    bool wasEmitting = false;
};

}  // namespace romp
