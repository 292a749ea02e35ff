/*
 * Checks how scenes are loaded, activated, unloaded and cancelled over several frames. The fixture
 * opens a small Menu and prepares a Level too large to load in one step, so that tests can act
 * halfway through. It also records each change of the active scene in order.
 */
#include <gmock/gmock.h>

#include "tests/support/json_errors.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::ElementsAre;

struct Brick : Component {
    std::string SceneAtCreation;
    void OnCreate() override { SceneAtCreation = Scenes().ActiveSceneName(); }
};

class SceneLoading : public testing::Test {
protected:
    SceneLoading() {
        app.Register<Brick>();
        std::string bricks = R"({"Brick": {}})";
        // One brick is already in the text, so the loop adds 999 to make a thousand.
        for (int count = 1; count < 1000; ++count) bricks += R"(, {"Brick": {}})";
        app.AddScene("Level", "[" + bricks + "]");
        app.Open(R"([{"Name": "Button"}, {"Name": "Services", "Children": [{"Name": "Wallet"}]}])", "Menu");
    }

    TestEngine app;
    std::vector<std::string> activated;
    // Member initialisers run before the constructor's body, so the opening of Menu is recorded
    // too. Being declared last, the subscription is destroyed before the list it writes to.
    Subscription watching =
        Scenes().OnActiveSceneChanged.Subscribe([this](const std::string& name) { activated.push_back(name); });
};

TEST_F(SceneLoading, AHeldSceneLoadsUnseenAndThenReplacesAllButWhatIsKept) {
    const Ref<SceneObject> button = app.Object("Button");
    const Ref<SceneObject> wallet = app.Object("Wallet");
    Scenes().KeepAcrossScenes(*wallet);

    const auto load = Scenes().Load("Level");
    load->AllowActivation = false;
    app.Step();
    EXPECT_THAT(load->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    app.Step(20);
    // While activation is held back, progress stops at exactly 0.9, and even a search that
    // includes inactive objects finds no brick.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes().Find<Brick>(Search::IncludeInactive), nullptr);
    EXPECT_TRUE(button);

    load->AllowActivation = true;
    app.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(button);
    EXPECT_TRUE(wallet);
    // The active scene's name must change before the new objects are created, so that OnCreate
    // sees Level and not Menu.
    EXPECT_EQ(app.The<Brick>().SceneAtCreation, "Level");
    EXPECT_THAT(activated, ElementsAre("Menu", "Level"));
}

TEST_F(SceneLoading, ASceneBesideAnotherIsActiveUntilItIsUnloadedWithWhatItMade) {
    Scenes().Load("Level", LoadMode::Additive);
    ASSERT_TRUE(app.RunUntil([] { return Scenes().IsOpen("Level"); }));
    // New objects belong to the active scene, which is Level by now, so Spark goes when Level is
    // unloaded.
    const Ref<SceneObject> spark = Scenes().CreateObject("Spark");

    Scenes().Unload("Level");
    app.Step();

    EXPECT_FALSE(spark);
    EXPECT_TRUE(app.Object("Button").IsActiveInHierarchy());
    EXPECT_THAT(activated, ElementsAre("Menu", "Level", "Menu"));
}

TEST_F(SceneLoading, ACancelledLoadNeverOpens) {
    const auto load = Scenes().Load("Level");
    app.Step();
    // One step leaves the load unfinished, so this cancels it midway. The 20 steps that follow
    // would otherwise be enough to open it.
    load->Cancel();
    app.Step(20);
    EXPECT_EQ(Scenes().ActiveSceneName(), "Menu");
}

TEST_F(SceneLoading, ASourceCanSupplyASceneAndAMissingOneIsFatal) {
    // A source answers nullopt for a name it does not know, which leaves the scene to be found
    // elsewhere.
    Scenes().AddSource([](const std::string& name) {
        return name == "Made" ? std::optional{Json::Parse(R"({"objects": [{"Tag": "Goal"}]})", name)} : std::nullopt;
    });
    Scenes().Load("Made");
    EXPECT_TRUE(app.RunUntil([] { return Scenes().FindTagged("Goal") != nullptr; }));

    Scenes().Load("Lost");
    // Load itself only queues the request. The error for a missing file comes out of the step that
    // works on it.
    EXPECT_THAT(JsonErrorOf([&] { app.Step(); }), testing::HasSubstr("scenes/Lost.json"));
}

}  // namespace
}  // namespace romp
