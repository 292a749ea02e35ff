#pragma once

#include "platform/engine/ui/layout/widget.h"

namespace romp {

class Painter;

/// Base of the components that take part in their object's Widget. Every frame is laid out and painted afresh from
/// their public fields, so those may simply be assigned. Parents are painted before children, and the elements of
/// one object in their order.
class UiElement : public Component {
public:
    const Placement& Placed() const { return Widget::Of(Object()).Placed(); }

    /// Before each layout: brings the objects below in line with this one's fields.
    virtual void Prepare() {}

    /// Canvas units that the element needs.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    virtual Insets ExtraPadding() const { return {}; }

    /// Changes how the widget, and with it all below, appears.
    virtual void Adjust(Placement& /*placement*/) const {}

    virtual void Paint(Painter& /*painter*/, const Placement& /*placement*/) {}

    /// Whether a press on the widget stops here, rather than reaching what lies under it.
    virtual bool BlocksPointer() const { return false; }
};

}  // namespace romp
