/*
 * Registers the engine's UI component types in one call, from canvas, widget and layout to
 * graphics, controls, the stats overlay and the touch input. A few entries also pair a text name
 * with a member function through Operation. The name is a separate string, so renaming the method
 * leaves it as it was.
 */
#include "platform/engine/ui/ui_components.h"

#include "platform/engine/scene/component_registry.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/controls/dropdown.h"
#include "platform/engine/ui/controls/language_setter.h"
#include "platform/engine/ui/controls/scroll_list.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/graphics/effects.h"
#include "platform/engine/ui/graphics/flourishes.h"
#include "platform/engine/ui/graphics/panel.h"
#include "platform/engine/ui/graphics/picture.h"
#include "platform/engine/ui/layout/layout.h"
#include "platform/engine/ui/stats_overlay.h"
#include "platform/engine/ui/touch/look_area.h"
#include "platform/engine/ui/touch/touch_controls.h"

namespace romp {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>();
    registry.Add<Widget>();
    registry.Add<Layout>();

    registry.Add<Panel>();
    registry.Add<Picture>();
    registry.Add<FilledImage>();
    registry.Add<Label>();
    registry.Add<Mask>();
    registry.Add<FadeGroup>();
    registry.Add<Outline>();
    registry.Add<PopIn>();
    registry.Add<Pulse>();
    registry.Add<Spin>();

    registry.Add<Button>();
    registry.Add<Toggle>();
    registry.Add<Slider>();
    registry.Add<Dropdown>().Operation("Close", &Dropdown::Close);
    registry.Add<TextInput>();
    registry.Add<ScrollList>();
    registry.Add<LanguageSetter>().Operation("Apply", &LanguageSetter::Apply);

    registry.Add<StatsOverlay>();

    registry.Add<TouchStick>();
    registry.Add<HoldButton>();
    registry.Add<LookArea>();
    // The look value is private and absent from ROMP_FIELDS, so SetLook is the one way to write
    // it. The stick and the two buttons are fields, which TouchControls reads afresh at each
    // query.
    registry.Add<TouchControls>().Operation("SetLook", &TouchControls::SetLook);
}

}  // namespace romp
