/*
 * Feeds made-up frame times to a QualityGovernor and checks when its quality falls and that Reset
 * restores it.
 */
#include "platform/engine/render/quality_governor.h"

#include <gtest/gtest.h>

namespace romp {
namespace {

TEST(QualityGovernor, GivesWayToASlowMachineButNotToStalls) {
    QualityGovernor governor{true};
    const RenderQuality best = governor.Quality();
    const auto run = [&](int frames, double rate) {
        for (int frame = 0; frame < frames; ++frame) governor.CountFrame(1 / rate);
        return governor.Quality();
    };

    // Five frames of a whole second, then thirty at 60 a second, must not add up to a slow machine
    // even after fifty rounds.
    for (int stall = 0; stall < 50; ++stall) {
        run(5, 1);
        EXPECT_EQ(run(30, 60), best);
    }
    EXPECT_EQ(run(500, 28), (RenderQuality{0, true, 1024}));
    EXPECT_EQ(run(500, 5), (RenderQuality{0, false, 0}));
    governor.Reset();
    EXPECT_EQ(governor.Quality(), best);
}

}  // namespace
}  // namespace romp
