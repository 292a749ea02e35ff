#pragma once

#include "tests/client/match/small_match.h"

namespace romp {

/// A straight course with all of a course's screens: ten checkpoints, the first at 12 and then one every 8.5, and the
/// finish. Lava runs along its left.
class SmallCourse : public SmallMatch {
public:
    explicit SmallCourse(const TestGameOptions& options = {}, const std::string& moreObjects = "");

    /// Each of these holds a key until it has got there.
    void RunToCheckpoint(int count);
    void Fall() { HoldUntilShown(Key::A, "RespawnWindow"); }
    void RunToFinish();

    void HoldUntilShown(Key key, std::string_view window);
    /// Through the settings.
    void Leave();
    void AwaitMenu();

    int Coins();
    int Xp();
    std::string Progress() { return Screen.TextOf("Visits") + " " + Screen.TextOf("Share"); }
};

}  // namespace romp
