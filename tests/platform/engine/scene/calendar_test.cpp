/*
 * Checks that local times survive being read and written, and that malformed or impossible ones
 * are refused.
 */
#include "platform/engine/scene/calendar.h"

#include <gtest/gtest.h>

namespace romp {
namespace {

TEST(Calendar, ReadsWhatItWritesAndNothingElse) {
    EXPECT_EQ(FormatLocalTime(ParseLocalTime("2028-02-29T23:59:07").value()), "2028-02-29T23:59:07");
    EXPECT_EQ(FormatLocalTime(ParseLocalTime("0001-01-01").value()), "0001-01-01T00:00:00");
    EXPECT_EQ(ParseLocalTime("2028-02-29 23:59:07"), ParseLocalTime("2028-02-29T23:59:07"));

    // 2027 has no 29 February, unlike 2028. Hour 24, a one-digit hour and a signed year are
    // refused too.
    for (const char* text :
         {"", "yesterday", "2027-02-29", "2027-13-01", "2027-01-01 24:00:00", "2027-01-01 1:00:00", "-027-01-01"}) {
        EXPECT_FALSE(ParseLocalTime(text)) << text;
    }
}

}  // namespace
}  // namespace romp
