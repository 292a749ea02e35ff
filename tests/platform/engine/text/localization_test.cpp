/*
 * Checks translation, the remembered language and the refusal of faulty terms, then compares the
 * shipped languages with each other. The first tests add small text files of their own.
 */
#include "platform/engine/text/localization.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/engine/scene/asset.h"
#include "tests/support/json_errors.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::HasSubstr;

TEST(Localization, TranslatesWithParametersAndRemembersTheLanguage) {
    TestEngine app;
    app.Files.Add("text/en/test.json", R"({"test.get": "Get {AMOUNT} {ITEM}", "test.english": "Only here"})");
    app.Files.Add("text/es/test.json", R"({"test.get": "Consigue {AMOUNT} {ITEM}"})");
    // The value given for AMOUNT looks like a parameter itself but must stay as it is, so values
    // are not searched again.
    EXPECT_EQ(Translations().Translate("test.get", {{"AMOUNT", "{ITEM}"}, {"ITEM", "gems"}}), "Get {ITEM} gems");

    Translations().SetLanguage("Spanish");
    // A parameter without a value remains visible, and a term missing in Spanish falls back to the
    // English text.
    EXPECT_EQ(Translations().Translate("test.get", {{"AMOUNT", "5"}}), "Consigue 5 {ITEM}");
    EXPECT_EQ(Translations().Translate("test.english"), "Only here");
    // A newly made Localization has only the stored choice to go by.
    EXPECT_EQ(Localization{}.CurrentLanguageCode(), "es");
}

TEST(Localization, AMisspeltOrRepeatedTermIsRefusedAtLoad) {
    TestEngine app;
    EXPECT_THAT(JsonErrorOf([] { ReadJsonAs<LocalizedString>(Json::String("common.okk")); }),
                HasSubstr("no term \"common.okk\""));

    // All files of a language form one table, so a term may appear in only one of them.
    app.Files.Add("text/es/more.json", R"({"common.ok": "Sí"})");
    EXPECT_THAT(JsonErrorOf([] { TextTable::LoadAsset("es"); }), HasSubstr("defined twice"));
}

/// Every term, alone and with each of its parameters.
std::set<std::string> TermsAndParameters(const TextLanguage& language) {
    // A parameter is joined to its term: "Get {AMOUNT}" under test.get adds test.get{AMOUNT}. With
    // the braces at 4 and 11, the length is 11 + 1 - 4 = 8. As a set, it ignores word order and
    // repeats, which differ between languages.
    std::set<std::string> all;
    for (const auto& [term, text] : TextTable::LoadAsset(language.Code).Texts) {
        all.insert(term);
        for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
            all.insert(term + text.substr(at, text.find('}', at) + 1 - at));
    }
    return all;
}

TEST(Localization, EveryShippedLanguageHasTheSameTermsAndParameters) {
    TestEngine app;
    const auto& languages = TextSettings::Current().Languages;
    // Each language is measured against the first in the settings, so a term missing there shows
    // up as extra in the others.
    for (const TextLanguage& language : languages)
        EXPECT_THAT(TermsAndParameters(language), testing::ContainerEq(TermsAndParameters(languages.front())));
}

}  // namespace
}  // namespace romp
