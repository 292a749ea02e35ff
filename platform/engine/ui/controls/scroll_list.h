#pragma once

#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// Moves a child that is longer than itself by dragging, flinging or the wheel, and shows how far with a thin bar.
/// Goes with a Mask.
class ScrollList final : public PointerHandler {
public:
    bool Horizontal = false;
    /// False leaves the scrolling to code.
    bool Draggable = true;
    /// A child that fits its content, and is anchored to the top, or to the left when horizontal.
    Ref<Widget> Content;

    ROMP_FIELDS(Horizontal, Draggable, Content)

    /// Canvas units from the start.
    float Position() const { return position; }
    /// Stops whatever motion there is.
    void JumpTo(float units);

    /// Brings an object of the content as near the middle as it can get, at once when `seconds` is 0.
    void CentreOn(SceneObject& item, float seconds = 0, Ease ease = Ease::InOutSine);

    void Adjust(Placement& placement) const override;
    void Paint(Painter& painter, const Placement& placement) override;
    bool WantsDrag(Vector2 direction) const override;
    void OnPointerDown(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { held = false; }
    bool OnWheel(Vector2 notches) override;

private:
    void Update() override;
    /// The way in which the content moves as the position grows.
    Vector2 Forward() const { return Horizontal ? Vector2{-1, 0} : Vector2{0, 1}; }
    float Length(const Rect& rect) const { return rect.Size()[Horizontal ? 0 : 1]; }
    float Overhang() const;

    float position = 0;
    float speed = 0;
    float dragged = 0;  ///< In this frame.
    bool held = false;
    TweenHandle glide;
};

}  // namespace romp
