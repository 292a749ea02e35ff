/*
 * Plays a match between two games on one test server and unplugs the guest, to check what a player
 * is told when the connection falters and when it is lost. BadConnection brings both into the
 * match, with the host in the room first and the guest after. A short stall shows a notice that
 * goes away again, while a longer one ends the match with a dialog, and the menu returns once that
 * is dismissed.
 */
#include "client/front_end/room/ui_game.h"
#include "platform/engine/input/input_state.h"
#include "tests/client/front_end/menu_game.h"

namespace romp {
namespace {

using testing::IsEmpty;

/// Two friends some seconds into a match, seen by the guest, whose line is the bad one.
class BadConnection : public testing::Test {
protected:
    void SetUp() override {
        host.EnterRoom("Host");
        guest.EnterRoom("Guest");
        host.Screen.Press("StartButton");
        ASSERT_TRUE(guest.AwaitsMatch());
        guest.RunFor(2);
    }

    /// Whether the notice shows at some moment of the time given.
    bool NoticeWithin(double seconds) {
        // Returns as soon as the notice appears, so expecting false spends the whole time given.
        return guest.RunUntil([&] { return guest.Screen.IsShown("WeakConnection"); }, seconds);
    }

    // Declared before the games, which hold its address: it is built first and destroyed last.
    TestServer server;
    MenuGame host{{.Server = &server}};
    MenuGame guest{{.Server = &server}};
};

TEST_F(BadConnection, TheMatchSaysSoWhileItsTicksHaveStalled) {
    EXPECT_FALSE(NoticeWithin(3)) << "not on a good line";

    guest.Net.Unplugged = true;
    // Together with the next check this places the notice between 0.4 and 1 second after the line
    // fails.
    EXPECT_FALSE(NoticeWithin(0.4));
    ASSERT_TRUE(NoticeWithin(0.6));
    EXPECT_EQ(guest.Screen.TextOf("WeakConnection"), "Weak connection…");
    EXPECT_THAT(guest.Screen.LayoutFaults(), IsEmpty());
    // At most 0.4 + 0.6 + 4 = 5 seconds have passed without a line, and the match must not have
    // been given up.
    guest.RunFor(4);
    EXPECT_TRUE(guest.Screen.IsShown("WeakConnection")) << "for all of a five-second blackout";
    EXPECT_FALSE(host.Screen.IsShown("WeakConnection")) << "the others play on";

    guest.Net.Unplugged = false;
    EXPECT_TRUE(guest.RunUntil([&] { return !guest.Screen.IsShown("WeakConnection"); }, 2));
    EXPECT_FALSE(NoticeWithin(3)) << "once the ticks flow again";
    EXPECT_TRUE(guest.Screen.IsShown("GamePanel"));
    EXPECT_FALSE(guest.Screen.IsShown("DialogWindow"));
}

struct Words {
    const char* Language;
    const char* Headline;
    const char* Cause;
};

// Adds a language to the same fixture, so SetUp brings both players into a match before the test
// changes the language.
class LostConnection : public BadConnection, public testing::WithParamInterface<Words> {};
INSTANTIATE_TEST_SUITE_P(
    InEachLanguage, LostConnection,
    testing::Values(Words{"English", "Disconnected", "The connection was lost: nothing arrived for several seconds."},
                    Words{"Spanish", "Desconectado", "Se perdió la conexión: no llegó nada durante varios segundos."}));

TEST_P(LostConnection, IsExplainedBeforeTheMenuComesBack) {
    Translations().SetLanguage(GetParam().Language);
    // Locks the pointer as play would, so that the dialog has something to release; otherwise its
    // button could not be reached with a mouse.
    UserInput().SetPointerLocked(true);
    guest.Net.Unplugged = true;
    ASSERT_TRUE(guest.Awaits("DialogWindow", 15));
    guest.RunFor(0.4);
    EXPECT_EQ(guest.Screen.TextOf("DialogWindow/Title"), GetParam().Headline);
    EXPECT_EQ(guest.Screen.TextOf("DialogWindow/Message"), GetParam().Cause);
    EXPECT_TRUE(guest.Screen.CanPress("DialogWindow/OkButton"));
    EXPECT_FALSE(UserInput().IsPointerLocked());
    EXPECT_FALSE(DefaultRunner().IsRunning());
    EXPECT_THAT(guest.Screen.LayoutFaults(), IsEmpty());
    // The dialog stands alone: the match is gone, but the menu waits until OK is pressed.
    for (const char* behind : {"MainPanel", "GamePanel", "WeakConnection"}) EXPECT_FALSE(guest.Screen.IsShown(behind));

    guest.Screen.Press("DialogWindow/OkButton");
    guest.Step(2);
    EXPECT_TRUE(guest.IsInMenu());
    EXPECT_TRUE(guest.Screen.CanPress("ReconnectButton"));
    // Read after the match has ended, so the number has to outlast it.
    EXPECT_GT(guest.The<UIGame>().FrameSnapshotNumber(), 60);
}

}  // namespace
}  // namespace romp
