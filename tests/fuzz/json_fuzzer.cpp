// A peer's skin arrives as JSON text, which must either parse or be refused with a JsonError.

#include "platform/base/json.h"
#include "tests/fuzz/fuzzer.h"

namespace romp {

void Fuzz(ByteView input) {
    try {
        Json::Parse(std::string{input.begin(), input.end()}, "skin");
    } catch (const JsonError& error) {
        Require(std::string_view{error.what()}.starts_with("skin"));
    }
}

}  // namespace romp
