/*
 * Lets only the instance that becomes the lasting one apply the stored switches, and only once the
 * overlay reports that it is initialised.
 */
#include "client/front_end/settings/stats_controller.h"

#include "meta/services/first_instance.h"

namespace romp {

void StatsController::OnCreate() {
    if (BecomeLastingInstance(*this, instance())) Listen(overlay->OnInitialized, &StatsController::Initialize);
}

void StatsController::SetStatsSettings(StatsSettings settings) {
    SetFPSVisibility(settings.ShowFPS);
    SetRAMVisibility(settings.ShowRAM);
    SetAudioVisibility(settings.ShowAudio);
    SetAdvancedVisibility(settings.ShowAdvanced);
}

}  // namespace romp
