#pragma once

#include "meta/services/settings_system.h"
#include "platform/engine/ui/stats_overlay.h"

namespace romp {

/// Switches the modules of the statistics overlay on its object. The two last from the first menu on, so that matches
/// have them too.
class StatsController final : public Component {
public:
    /// Applies the stored settings.
    void Initialize() { SetStatsSettings(SettingsSystem::GetStatsSettings()); }
    void SetStatsSettings(StatsSettings settings);

    void SetFPSVisibility(bool on) { overlay->FrameRate = StateFor(on, releaseFPSModuleState); }
    void SetRAMVisibility(bool on) { overlay->Memory = StateFor(on, releaseRAMModuleState); }
    void SetAudioVisibility(bool on) { overlay->Audio = StateFor(on, releaseAudioModuleState); }
    void SetAdvancedVisibility(bool on) { overlay->Advanced = StateFor(on, releaseAdvancedModuleState); }

    ROMP_FIELDS(overlay, releaseFPSModuleState, releaseRAMModuleState, releaseAudioModuleState,
                releaseAdvancedModuleState)

private:
    static inline PerEngine<Ref<StatsController>> instance;

    static StatsModuleState StateFor(bool on, StatsModuleState shown) { return on ? shown : StatsModuleState::Off; }

    void OnCreate() override;

    Ref<StatsOverlay> overlay;
    StatsModuleState releaseFPSModuleState = StatsModuleState::Basic;
    StatsModuleState releaseRAMModuleState = StatsModuleState::Basic;
    StatsModuleState releaseAudioModuleState = StatsModuleState::Basic;
    StatsModuleState releaseAdvancedModuleState = StatsModuleState::Basic;
};

}  // namespace romp
