/*
 * Drops the face at once on a press, and lets it rise again over RiseSeconds when the press ends.
 */
#include "platform/engine/ui/controls/control.h"

#include "platform/engine/ui/graphics/panel.h"

namespace romp {
namespace {

constexpr float RiseSeconds = 0.1f;

}  // namespace

void Control::AnimatePress(bool down) {
    if (Panel* face = Object().Find<Panel>())
        face->Pressed = down ? 1 : Approach(face->Pressed, 0, FrameTime().Delta / RiseSeconds);
}

}  // namespace romp
