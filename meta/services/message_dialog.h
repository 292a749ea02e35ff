#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/text/localization.h"

namespace romp {

/// A message for the player. What it leaves empty stays as the dialog last had it.
struct LocalizedDialogData {
    LocalizedString Header;
    LocalizedString Text;
    romp::TextParameters HeaderParameters;
    romp::TextParameters TextParameters;
};

/// The modal dialog, as the meta-game sees it. A component of the client implements it.
class MessageDialog {
public:
    using LocalizedDialogData = romp::LocalizedDialogData;

    /// Shows a message in the dialog of the open scenes, in place of any that is there. `onHide` runs when the
    /// player closes it. With no dialog the message is logged, and `onHide` runs at once.
    static void ShowLocalized(const LocalizedDialogData& data, std::function<void()> onHide = {});

protected:
    ~MessageDialog() = default;

    virtual void Present(const LocalizedDialogData& data, std::function<void()> onHide) = 0;

    /// What becomes of a message when there is no dialog to show it in.
    static void LogUnshown(std::string_view headline, std::string_view text, const std::function<void()>& onHide);
};

}  // namespace romp
