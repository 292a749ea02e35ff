#pragma once

#include "client/front_end/settings/settings_panel.h"
#include "client/front_end/settings/stats_controller.h"
#include "platform/engine/ui/controls/toggle.h"

namespace romp {

/// The menu's settings window, which also has the switch for the frame rate.
class UIMenuSettings final : public SettingsPanel {
public:
    void SaveSettings() override;

    ROMP_DERIVED_FIELDS(SettingsPanel, showFPSToggle, statsController)

private:
    void OnEnable() override;
    void OnShowFPSToggleValueChanged(bool on);

    Ref<Toggle> showFPSToggle;
    Ref<StatsController> statsController;  ///< With none, the first that can be found.
    StatsSettings statsSettings;
};

}  // namespace romp
