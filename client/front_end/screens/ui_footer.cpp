/*
 * Writes the version into the first label found below, even an inactive one, and does nothing if
 * there is none.
 */
#include "client/front_end/screens/ui_footer.h"

#include <fmt/core.h>

#include "platform/engine/ui/graphics/label.h"
#include "platform/sim/sim_version.h"

namespace romp {

void UIFooter::OnCreate() {
    if (Label* label = Object().FindBelow<Label>(Search::IncludeInactive))
        label->SetText(fmt::format("Romp Sim {}", SimVersion));
}

}  // namespace romp
