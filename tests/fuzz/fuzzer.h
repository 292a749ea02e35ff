#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/base/bit_stream.h"
#include "platform/base/log.h"

namespace romp {

/// Each fuzzer defines this.
void Fuzz(ByteView input);

/// Ends the run with a crash, which is how a fuzzer reports a broken promise.
inline void Require(bool promise) {
    if (!promise) std::abort();
}

/// One step of a fuzzer's input: a byte that says what to do, a length, and the bytes to do it with.
struct FuzzStep {
    uint8_t Choice = 0;
    ByteView Content;

    /// False when the input is used up.
    bool TakeFrom(ByteView& input) {
        if (input.size() < 2) return false;
        Choice = input[0];
        Content = input.subspan(2, std::min<size_t>(input[1], input.size() - 2));
        input = input.subspan(2 + Content.size());
        return true;
    }
};

}  // namespace romp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    romp::Log::Mute();
    romp::Fuzz({data, size});
    return 0;
}
