/*
 * Checks JSON from three sides: records read and written through their field lists, the wording
 * and location of errors, and templates expanded into plain JSON. Errors are compared as text
 * because they have to lead a person to the value to correct, so a change of wording in the
 * readers shows up here. The template tests share a small set of in-memory assets, and a new
 * JsonTemplates is made for each expansion.
 */
#include <gmock/gmock.h>

#include "platform/base/json_read.h"
#include "platform/base/json_templates.h"
#include "platform/base/json_write.h"
#include "tests/support/json_errors.h"

namespace romp {
namespace {

using testing::HasSubstr;

// The values are neither from zero nor consecutive, so a written 5 can only be the value of Large
// and not its position.
enum class Size { Small = 1, Large = 5 };
ROMP_ENUM(Size, Small, Large)

struct Crate {
    Size Kind = Size::Small;
    uint8_t Count = 3;
    float Weight = 1;
    ROMP_FIELDS(Kind, Count, Weight)
};

struct Cart {
    std::string Name;
    std::vector<Crate> Crates;
    ROMP_FIELDS(Name, Crates)
};

TEST(Json, ARecordIsWrittenInFieldOrderWithDefaultsForWhatWasLeftOut) {
    const Json json =
        Json::Parse(R"({"Crates": [{"Weight": 0.1, "Kind": "Large"}, {}], "Name": "a\"b", "New": 1})", "");

    // With RecordJson the unknown member "New" is passed over, while the plain read in the next
    // test refuses "Nmae". An enum is read by name but written as its number, and the float 0.1
    // comes out in its short form, not as 0.10000000149.
    EXPECT_EQ(WriteJson(ReadJsonAs<Cart>(json, RecordJson{})).Dump(),
              R"({"Name":"a\"b","Crates":[{"Kind":5,"Count":3,"Weight":0.1},{"Kind":1,"Count":3,"Weight":1.0}]})");
}

TEST(Json, ErrorsNameTheFileAndTheValue) {
    // The values sit just past a rule: 256 is one more than a uint8_t holds, and 1e300 fits a
    // double but not a float. The last two fail while the text is parsed, so parsing has to happen
    // inside the lambda below.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Crates": [{}, {"Count": 256}]})", "cart.json: Crates[1].Count: expected a whole number from 0 to 255"},
        {R"({"Crates": [{"Kind": "Huge"}]})", "cart.json: Crates[0].Kind: \"Huge\" is not one of Small, Large"},
        {R"({"Crates": [{"Weight": 1e300}]})", "cart.json: Crates[0].Weight: is out of range"},
        {R"({"Name": 4})", "cart.json: Name: expected a text, found a number"},
        {R"({"Nmae": ""})", "cart.json: Nmae: unknown field"},
        {R"({"Name": "", "Name": ""})", "cart.json: Name: is given twice"},
        {"{\n oops", "cart.json: parse error at line 2"},
        {std::string(100000, '['), "cart.json: is nested too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(JsonErrorOf([&] { ReadJsonAs<Cart>(Json::Parse(bad.first, "cart.json")); }), HasSubstr(bad.second));
    }
}

class Templates : public testing::Test {
protected:
    Templates() {
        // "Parameters" gives the defaults, "$Tag" stands for one argument, and "$...Inside"
        // spreads a list into the list around it. Big passes its own Size on to Box, and Loop
        // reaches itself through a child.
        assets.Add("templates/Box.json", R"({"Parameters": {"Size": 1, "Tag": null, "Inside": []}, "Tag": "$Tag",
            "Shape": {"Size": "$Size", "Solid": true}, "Children": [{"Name": "Lid", "Open": false}, "$...Inside"]})");
        assets.Add("templates/Big.json", R"({"Template": "Box", "With": {"Size": 9}})");
        assets.Add("templates/Loop.json", R"({"Children": [{"Template": "Loop"}]})");
    }

    Json Expand(std::string_view text) { return JsonTemplates{assets}.Expand(Json::Parse(text, "scene.json")); }

    MemoryAssetSource assets;
};

TEST_F(Templates, ArgumentsAreSubstitutedAndOverridesMerged) {
    // Big sets Size to 9 in Box. The null override then removes Solid, Lid is matched by its name
    // and changed in place, and Toy matches nothing and is appended. Tag is left out since its
    // argument is null.
    EXPECT_EQ(Expand(R"({"Template": "Big", "Shape": {"Solid": null},
                         "Children": [{"Name": "Lid", "Open": true}, {"Name": "Toy"}]})")
                  .Dump(),
              R"({"Shape":{"Size":9},"Children":[{"Name":"Lid","Open":true},{"Name":"Toy"}]})");
    // Lid and the two spread objects make three; an unspread list would give two.
    EXPECT_EQ(Expand(R"({"Template": "Box", "With": {"Inside": [{}, {}]}})").At("Children").Items().size(), 3U);
}

TEST_F(Templates, MistakesPointAtWhereTheyWereWritten) {
    EXPECT_EQ(JsonErrorOf([&] { Expand(R"([{"Template": "Bxo"}])"); }),
              "scene.json: [0].Template: no template named \"Bxo\"");
    EXPECT_EQ(JsonErrorOf([&] { Expand(R"({"Template": "Box", "With": {"Szie": 2}})"); }),
              "scene.json: With.Szie: template \"Box\" has no such parameter");
    // The wrong type is noticed only when the expanded value is read, yet the error points to the
    // argument in the scene, not to "$Size" in the template. A substituted value therefore has to
    // keep the place it came from.
    EXPECT_EQ(JsonErrorOf(
                  [&] { Expand(R"({"Template": "Box", "With": {"Size": "x"}})").At("Shape").At("Size").AsInteger(); }),
              "scene.json: With.Size: expected a number, found a text");
    EXPECT_THAT(JsonErrorOf([&] { Expand(R"({"Template": "Loop"})"); }), HasSubstr("contains itself"));
}

}  // namespace
}  // namespace romp
