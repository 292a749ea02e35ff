#pragma once

#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/graphics/filled_image.h"

namespace romp {

/// A number in a range, shown as a bar. With a handle the player can drag it; without, it only shows progress.
class Slider final : public Control {
public:
    float Min = 0;
    float Max = 1;
    /// Assigning it tells nobody; SetValue does.
    float Value = 0;
    SceneEvent<float> OnValueChanged;
    Ref<FilledImage> Fill;
    /// A child that travels across the slider's content from its centre; may be none.
    Ref<Widget> Handle;

    ROMP_DERIVED_FIELDS(Control, Min, Max, Value, OnValueChanged, Fill, Handle)

    /// Keeps it in the range.
    void SetValue(float value);

    /// 0 at Min and 1 at Max.
    float Share() const;

    void Prepare() override;
    void Adjust(Placement& placement) const override;
    bool BlocksPointer() const override { return static_cast<bool>(Handle); }
    bool WantsDrag(Vector2) const override { return BlocksPointer(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace romp
