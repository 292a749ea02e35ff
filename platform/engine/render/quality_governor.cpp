#include "platform/engine/render/quality_governor.h"

#include <algorithm>
#include <array>

namespace romp {
namespace {

struct QualityStep {
    RenderQuality Quality;
    double LeastFrameRate;
};

// In software, multisampling costs more than all the rest of a frame, so it goes first and readily.
constexpr std::array Steps{QualityStep{{}, 38},
                           QualityStep{{.Samples = 0, .FilterEdges = true, .ShadowMapSize = 1024}, 24},
                           QualityStep{{.Samples = 0, .ShadowMapSize = 0}, 0}};

/// More than the frames that loading a scene or compiling a shader holds up.
constexpr int Patience = 20;

constexpr int LargestSoftwareShadowMap = 1024;

}  // namespace

RenderQuality QualityGovernor::Quality() const {
    RenderQuality quality = Steps[step].Quality;
    if (software) quality.ShadowMapSize = std::min(quality.ShadowMapSize, LargestSoftwareShadowMap);
    return quality;
}

void QualityGovernor::CountFrame(double seconds) {
    const bool late = seconds * Steps[step].LeastFrameRate > 1;
    lateness = std::max(lateness + (late ? 1 : -1), 0);
    if (lateness < Patience) return;
    ++step;
    lateness = 0;
}

}  // namespace romp
