/*
 * Hands a message to the dialog in the open scenes, or resolves its texts and logs them when there
 * is none.
 */
#include "meta/services/message_dialog.h"

#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void MessageDialog::ShowLocalized(const LocalizedDialogData& data, std::function<void()> onHide) {
    // onHide is moved only on this path, so the fallback below can still call it.
    if (auto* dialog = Scenes().Find<MessageDialog>()) return dialog->Present(data, std::move(onHide));
    LogUnshown(data.Header.Text(data.HeaderParameters), data.Text.Text(data.TextParameters), onHide);
}

void MessageDialog::LogUnshown(std::string_view headline, std::string_view text, const std::function<void()>& onHide) {
    Log::Warning("{}: {}", headline, text);
    if (onHide) onHide();
}

}  // namespace romp
