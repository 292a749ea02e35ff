#pragma once

#include <cstddef>

namespace romp {

/// What a picture may cost.
struct RenderQuality {
    int Samples = 4;           ///< For smooth edges; 0 is none.
    bool FilterEdges = false;  ///< Smooths the finished picture instead, which is rougher and cheaper.
    int ShadowMapSize = 2048;  ///< For the sun's shadows; 0 is none.

    bool operator==(const RenderQuality&) const = default;
};

/// Starts from the best quality for the kind of GPU, and gives some up when frames keep coming late.
class QualityGovernor {
public:
    explicit QualityGovernor(bool softwareRasteriser) : software(softwareRasteriser) {}

    RenderQuality Quality() const;
    void CountFrame(double seconds);
    /// Tries the best again, as is worth doing when there is something else to draw.
    void Reset() { *this = QualityGovernor{software}; }

private:
    bool software;
    std::size_t step = 0;
    int lateness = 0;  ///< Late frames less timely ones, never below zero.
};

}  // namespace romp
