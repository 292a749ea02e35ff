/*
 * Checks how scene and template files become objects: how names in them turn into references, how
 * events call operations, and how faults are reported. The fixture registers two component types
 * and adds small settings and template files. Most tests then open a scene written inline and look
 * at the objects it made, while the last only checks scenes that must be refused.
 */
#include <gmock/gmock.h>

#include "platform/engine/render/color.h"
#include "platform/engine/scene/object_template.h"
#include "platform/engine/scene/scene_event.h"
#include "tests/support/json_errors.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::HasSubstr;

struct BulbConfig {
    int Watts = 0;
    Asset<BulbConfig> Spare;

    ROMP_FIELDS(Watts, Spare)
};

// Level and CreatedAt are left out of ROMP_FIELDS, so a scene file cannot set them. What the tests
// read there comes from an operation or from OnCreate.
struct Lamp : Component {
    Color Tint;
    Asset<BulbConfig> Bulb;
    Ref<Transform> Aim;
    float Level = 0;
    Vector3 CreatedAt{0};

    void Dim(float level) { Level = level; }
    void Off() { Level = 0; }
    void OnCreate() override { CreatedAt = GetTransform().Position(); }

    ROMP_FIELDS(Tint, Bulb, Aim)
};

struct Dimmer : Component {
    Ref<Lamp> Target;
    Asset<ObjectTemplate> Extra;
    SceneEvent<> OnPress;
    SceneEvent<float> OnTurn;

    ROMP_FIELDS(Target, Extra, OnPress, OnTurn)
};

class SceneFile : public testing::Test {
protected:
    // Types and operations are registered before a scene is opened, because files refer to them by
    // name. Loop names itself as its spare, and Leaky names an object that it does not contain.
    // Both are there for the fault cases and do no harm until something uses them.
    SceneFile() {
        app.Register<Lamp>().Operation("Dim", &Lamp::Dim).Operation("Off", &Lamp::Off);
        app.Register<Dimmer>();
        app.Files.Add("settings/Bright.json", R"({"Watts": 100})");
        app.Files.Add("settings/Loop.json", R"({"Spare": "Loop"})");
        app.Files.Add("templates/Leaky.json", R"({"Dimmer": {"Target": "Outside"}})");
        app.Files.Add("templates/Room.json", R"({"Children": [
            {"Name": "Wall", "Dimmer": {"Target": "Light", "OnTurn": "Lamp.Dim"}},
            {"Name": "Light", "Position": [0, 3, 0], "Lamp": {"Bulb": "Bright", "Tint": "#FF000080"}}]})");
    }

    TestEngine app;
};

// Both copies of Room contain a Light, so a name inside a template has to be looked up within its
// own copy. From outside, a path such as Attic/Light picks one of them.
TEST_F(SceneFile, EachUseOfATemplateRefersToItsOwnObjects) {
    app.Open(R"([{"Template": "Room", "Name": "Hall"}, {"Template": "Room", "Name": "Attic"},
                 {"Name": "Fuses", "Dimmer": {"Target": "Attic/Light", "Enabled": false}}])");
    Lamp* hall = app.Object("Hall").FindBelow<Lamp>();
    Lamp* attic = app.Object("Attic").FindBelow<Lamp>();

    EXPECT_EQ(app.Object("Hall").FindBelow<Dimmer>()->Target.Get(), hall);
    EXPECT_EQ(app.Object("Attic").FindBelow<Dimmer>()->Target.Get(), attic);
    EXPECT_EQ(app.Object("Fuses").Find<Dimmer>()->Target.Get(), attic);
    EXPECT_FALSE(app.Object("Fuses").Find<Dimmer>()->IsRunning());
    // Objects are made anew for each copy, but the settings asset is shared: both lamps refer to
    // the same Bright.
    EXPECT_EQ(hall->Bulb, attic->Bulb);
    EXPECT_EQ(hall->Bulb->Watts, 100);
    EXPECT_EQ(hall->Tint, (Color{1, 0, 0, 128 / 255.0f}));
}

TEST_F(SceneFile, EventsCallOperationsByNameAndSkipWhatIsGone) {
    // The raw string needs a delimiter of its own, since an operation with an argument puts a
    // closing parenthesis right before a quote, which would end a plain one.
    app.Open(R"json([{"Name": "Light", "Lamp": {}}, {"Name": "Sign", "Active": false},
        {"Dimmer": {"OnTurn": "Lamp.Dim", "OnPress": ["Light:Lamp.Dim(0.5)", "Sign:SetActive(true)", "Light:Destroy"]}}])json");

    // Lamp.Dim is written without an argument here, so it receives the raised value, 0.3. In
    // OnPress the file supplies 0.5 itself.
    app.The<Dimmer>().OnTurn.Raise(0.3f);
    EXPECT_EQ(app.The<Lamp>().Level, 0.3f);

    const Ref<Lamp> lamp = app.The<Lamp>();
    app.The<Dimmer>().OnPress.Raise();
    // The same event has already called Destroy on the light, yet the lamp can still be read. The
    // reference becomes empty only with the next step.
    EXPECT_EQ(lamp->Level, 0.5f);
    EXPECT_TRUE(app.Object("Sign").IsActive());

    app.Step();
    EXPECT_FALSE(lamp);
    app.The<Dimmer>().OnPress.Raise();
}

TEST_F(SceneFile, ACopyOfATemplateIsInPlaceBeforeItIsCreated) {
    app.Open(R"([{"Name": "House", "Position": [5, 0, 0], "Dimmer": {"Extra": "Room"}}])");
    // Loading a template as an asset must not put its objects into the scene, not even inactive
    // ones.
    EXPECT_EQ(Scenes().Find<Lamp>(Search::IncludeInactive), nullptr);

    SceneObject& room = app.The<Dimmer>().Extra->Instantiate(&app.Object("House"), Vector3{1, 0, 2});

    EXPECT_EQ(room.Path(), "House/Room");
    // The position given to Instantiate is in world space: (1, 0, 2) plus the light's own (0, 3,
    // 0). Relative to House, x would be 6. Since OnCreate took the value, the copy was already
    // placed when it ran.
    EXPECT_EQ(room.FindBelow<Lamp>()->CreatedAt, Vector3(1, 3, 2));
}

TEST_F(SceneFile, AFaultIsReportedAtLoadWithItsPlace) {
    // Each entry pairs a faulty object with text that the error must contain. Messages that end in
    // a colon pin down only the place, not the wording of the reason. Leaky fails although the
    // scene does have an object called Outside, because a template sees only its own objects.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lmap": {}})", "objects[1].Lmap: no component named \"Lmap\""},
        {R"({"Lamp": {"Tnit": 1}})", "objects[1].Lamp.Tnit: unknown field"},
        {R"({"Lamp": {"Tint": "red"}})", "objects[1].Lamp.Tint: "},
        {R"({"Position": [1, 2]})", "objects[1].Position: "},
        {R"({"Lamp": {"Aim": "Nowhere"}})", "objects[1].Lamp.Aim: no Transform at \"Nowhere\""},
        {R"({"Dimmer": {"Target": "."}})", "objects[1].Dimmer.Target: no Lamp at \".\""},
        {R"({"Lamp": {"Bulb": "Dull"}})", "settings/Dull.json"},
        {R"({"Lamp": {"Bulb": "Loop"}})", "\"Loop\" refers to itself"},
        {R"({"Dimmer": {"Extra": "Leaky"}})", "templates/Leaky.json: Dimmer.Target: no Lamp at \"Outside\""},
        {R"({"Dimmer": {"OnPress": "Lamp.Burn"}})", "OnPress: Lamp has no operation \"Burn\""},
        {R"({"Dimmer": {"OnPress": "Lamp.Dim"}})", "OnPress: bad argument"},
        {R"x({"Dimmer": {"OnPress": "Lamp.Dim(true)"}})x", "OnPress: bad argument"},
        {R"x({"Dimmer": {"OnPress": "Lamp.Off(1)"}})x", "OnPress: the operation takes no argument"},
        {R"({"Dimmer": {"OnTurn": "Outside:SetActive"}})", "OnTurn: an object offers"},
    };
    for (const auto& [object, message] : cases) {
        // Outside takes index 0, which is why the faults are reported at objects[1].
        app.AddScene("Bad", std::string{R"([{"Name": "Outside", "Lamp": {}}, )"} + object + "]");
        EXPECT_THAT(JsonErrorOf([] { Scenes().Check("Bad"); }),
                    testing::AllOf(HasSubstr("scenes/Bad.json"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace romp
