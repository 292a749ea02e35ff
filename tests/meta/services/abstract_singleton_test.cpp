/*
 * Checks how a singleton component comes to exist, whether created by the first call to Instance
 * or found in a scene, and how long it lasts. Mayor counts its initialisations, which shows
 * whether one was set up twice.
 */
#include "meta/services/abstract_singleton.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace romp {
namespace {

struct Mayor : AbstractSingleton<Mayor> {
    int Initializations = 0;
    void Initialize() override { ++Initializations; }
};

// Asks for the singleton while the scene is still being created. Listed first in the scene, it
// runs before the Mayor's own creation.
struct EarlyCaller : Component {
    void OnCreate() override { Mayor::Instance(); }
};

TEST(AbstractSingleton, IsMadeOnDemandAndAgainOnceDestroyed) {
    TestEngine app;
    const Ref<Mayor> first = Mayor::Instance();
    EXPECT_EQ(first->Object().Name, "Mayor");
    EXPECT_EQ(first->Initializations, 1);

    first->Object().Destroy();
    // The engine step completes the destruction; after it the Ref reads as empty and Instance
    // makes a new Mayor.
    app.Step();

    EXPECT_FALSE(first);
    EXPECT_EQ(Mayor::Instance().Initializations, 1);
}

TEST(AbstractSingleton, TheScenesOwnIsFoundBeforeItsCreationAndOutlastsLaterOnes) {
    TestEngine app;
    app.Register<Mayor>();
    app.Register<EarlyCaller>();
    app.Open(R"([{"EarlyCaller": {}}, {"Name": "Elected", "Mayor": {}}])");

    app.Open(R"([{"Name": "Pretender", "Mayor": {}}])");

    // The early call must find the scene's object instead of making one named "Mayor", and must
    // not lead to a second initialisation. The next scene's Pretender gives way, object and all.
    EXPECT_EQ(Mayor::Instance().Object().Name, "Elected");
    EXPECT_EQ(Mayor::Instance().Initializations, 1);
    EXPECT_THROW(app.Object("Pretender"), std::runtime_error);
}

}  // namespace
}  // namespace romp
