/*
 * Checks that colours are read strictly from hex strings, for example 33 as 51/255, or 0.2, with
 * alpha 1 when it is left out.
 */
#include "platform/engine/render/color.h"

#include <gtest/gtest.h>

#include "platform/base/json_read.h"

namespace romp {
namespace {

TEST(Color, ReadsHexWithOrWithoutAlphaAndNothingElse) {
    EXPECT_EQ(ReadJsonAs<Color>(Json::String("#FF0033")), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(ReadJsonAs<Color>(Json::String("#00ff0033")), (Color{0, 1, 0, 0.2f}));
    // Covers wrong lengths, a missing hash, a letter beyond F and a minus sign.
    for (const char* bad : {"", "#", "FF00330", "#FF003", "#FF00G3", "#-F0033", "#FF0033001"}) {
        EXPECT_THROW(ReadJsonAs<Color>(Json::String(bad)), JsonError) << bad;
    }
}

}  // namespace
}  // namespace romp
