#pragma once

#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// How much of a module shows: Basic is its main figure, Text adds a second and Full a third.
enum class StatsModuleState { Full, Text, Basic, Background, Off };
ROMP_ENUM(StatsModuleState, Full, Text, Basic, Background, Off)

/// Shows what the app costs, measured over the last half second. It is hidden while no module shows anything.
class StatsOverlay final : public Component {
public:
    StatsModuleState FrameRate = StatsModuleState::Off;
    StatsModuleState Memory = StatsModuleState::Off;
    StatsModuleState Audio = StatsModuleState::Off;
    StatsModuleState Advanced = StatsModuleState::Off;
    Ref<Label> Readout;

    ROMP_FIELDS(FrameRate, Memory, Audio, Advanced, Readout)

    /// Raised when it starts, so that its modules can be set.
    ObserverList<> OnInitialized;

private:
    void Start() override;
    void Update() override;
    std::string Describe() const;

    int frames = 0;
    double elapsed = 0;
    double slowestFrame = 0;
};

}  // namespace romp
