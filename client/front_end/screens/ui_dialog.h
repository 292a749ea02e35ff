#pragma once

#include "client/front_end/screens/ui_screen.h"
#include "meta/services/message_dialog.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// The modal dialog for errors and notices; a scene gets one from the template "ui/Dialog". See also ShowLocalized.
class UIDialog final : public UIScreen<UIDialog>, public MessageDialog {
public:
    Ref<Label> Headline;
    Ref<Label> Text;

    ROMP_DERIVED_FIELDS(UIScreenBase, Headline, Text)

    /// Shows the texts as they stand, unless the dialog is already open: then this message and its action are dropped.
    /// `onHide` runs when the dialog is closed. With no dialog the message is logged, and `onHide` runs at once.
    static void Show(std::string_view headline, std::string_view text, std::function<void()> onHide = {});

    void OnHideScreen(bool first) override;

private:
    void Present(const LocalizedDialogData& data, std::function<void()> action) override;
    void Open(std::function<void()> action);

    std::function<void()> onHide;
};

}  // namespace romp
