/*
 * Makes the dialog, the dropdown helpers and the footer known to the registry; the dialog's own
 * Register adds the show, hide and toggle operations.
 */
#include "client/front_end/screens/screen_components.h"

#include "client/front_end/screens/ui_dialog.h"
#include "client/front_end/screens/ui_dropdowns.h"
#include "client/front_end/screens/ui_footer.h"

namespace romp {

void RegisterScreenComponents(ComponentRegistry& registry) {
    UIDialog::Register(registry);
    registry.Add<UIDropdownToggle>();
    registry.Add<UIDropdownItemSelectionColor>();
    registry.Add<UIFooter>();
}

}  // namespace romp
