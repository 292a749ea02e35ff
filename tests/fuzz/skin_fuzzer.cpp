// A peer's skin arrives as JSON text, which must either be refused with a JsonError or give a look that can be sent on.

#include "meta/customisation/saved_character_data.h"
#include "platform/base/json_write.h"
#include "tests/fuzz/fuzzer.h"

namespace romp {
namespace {

std::string Rewritten(std::string_view text) {
    return WriteJson(SavedCharacterData::Read(Json::Parse(text, "skin"))).Dump();
}

void Receive(const std::string& text) {
    std::string look;
    try {
        look = Rewritten(text);
    } catch (const JsonError& error) {
        return Require(std::string_view{error.what()}.starts_with("skin"));
    }
    Require(Rewritten(look) == look);
}

}  // namespace

void Fuzz(ByteView input) {
    const std::string text{input.begin(), input.end()};
    Receive(text);
    // Chance alone would seldom get as far as a part's fields.
    const SavedPartData part;
    ForEachField(part, [&](std::string_view name, const auto&) {
        Receive(R"({"Parts":[{")" + std::string{name} + R"(":)" + text + "}]}");
    });
}

}  // namespace romp
