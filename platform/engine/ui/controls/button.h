#pragma once

#include <vector>

#include "platform/engine/ui/controls/control.h"

namespace romp {

/// Sinks while it is held, and acts when it is let go.
class Button : public Control {
public:
    /// Raised before the player's click on any button takes effect, also when that one is not interactable.
    static inline PerEngine<ObserverList<Button&>> OnAnyClick;

    SceneEvent<> OnClick;
    /// Keys that click it, as long as nothing covers it.
    std::vector<Key> Shortcuts;

    ROMP_DERIVED_FIELDS(Control, OnClick, Shortcuts)

    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerClick() override;
    bool WasShortcutPressed() const override;

protected:
    /// What a click does besides raising OnClick, and before that.
    virtual void Act() {}
    void Update() override { AnimatePress(held && Interactable); }

private:
    bool held = false;
};

}  // namespace romp
