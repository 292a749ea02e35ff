/*
 * Adds a frame rate switch to the shared panel. A change goes to the overlay at once and into a
 * copy of the statistics settings.
 */
#include "client/front_end/settings/ui_menu_settings.h"

#include "platform/engine/scene/scene_manager.h"

namespace romp {

void UIMenuSettings::OnEnable() {
    SettingsPanel::OnEnable();
    if (!statsController) statsController = Scenes().Find<StatsController>();
    statsSettings = SettingsSystem::GetStatsSettings();
    showFPSToggle->IsOn = statsSettings.ShowFPS;
    ListenWhileEnabled(showFPSToggle->OnValueChanged, &UIMenuSettings::OnShowFPSToggleValueChanged);
}

// Disabling the panel ends up here too, through the base class's virtual call, so one path saves
// all three groups of settings.
void UIMenuSettings::SaveSettings() {
    SettingsSystem::SaveStatsSettings(statsSettings);
    SettingsPanel::SaveSettings();
}

void UIMenuSettings::OnShowFPSToggleValueChanged(bool on) {
    if (statsController) statsController->SetFPSVisibility(on);
    statsSettings.ShowFPS = on;
}

}  // namespace romp
