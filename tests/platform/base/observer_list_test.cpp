/*
 * Checks that observers may change or destroy the list that is calling them, and that log messages
 * stay on one line and do not feed back through an observer.
 */
#include "platform/base/observer_list.h"

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace romp {
namespace {

TEST(ObserverList, MayBeChangedAndDestroyedWhileItIsRaised) {
    auto list = std::make_unique<ObserverList<>>();
    std::string heard;
    Subscription first, second, added;
    // This observer goes on using its captures after it has unsubscribed itself, so the list must
    // keep a callable alive until its call returns.
    first = list->Subscribe([&] {
        heard += "1";
        first.Reset();
        second.Reset();
        added = list->Subscribe([&] {
            heard += "+";
            // The list goes away in the middle of a raise, and the subscriptions left over are
            // destroyed after it.
            list.reset();
        });
    });
    second = list->Subscribe([&] { heard += "2"; });
    const Subscription third = list->Subscribe([&] { heard += "3"; });

    list->Raise();
    list->Raise();

    // The first raise gives "13": 2 was removed before its turn, and the observer added meanwhile
    // waits. The second gives "3+".
    EXPECT_EQ(heard, "133+");
}

TEST(Log, AMessageStaysOneLineAndAnObserverThatLogsDoesNotLoop) {
    LogCapture log;
    const Subscription echo = Log::OnMessage().Subscribe([](LogLevel, std::string_view) { Log::Error("echo"); });

    Log::Error("name {}", "a\nb");

    EXPECT_THAT(log.Errors, testing::ElementsAre("name a\\x0ab"));
}

}  // namespace
}  // namespace romp
