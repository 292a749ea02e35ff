/*
 * Drives an in-memory internet and the server on it through virtual time, one frame at a time.
 */
#include "tests/support/test_server.h"

namespace romp {

RelaySettings TestServer::Settings() {
    return {.AppId = "romp",
            .AppVersion = "test",
            .Server = std::string{DefaultServerAddress},
            .PlayerTtlInSeconds = 60,
            .EmptyRoomTtlInSeconds = 60};
}

void TestServer::Step() {
    constexpr int UpdatesPerFrame = 7;
    for (int update = 0; update < UpdatesPerFrame; ++update) {
        // 16'667 / 7 is exactly 2381, so the seven advances add up to one whole frame.
        Internet.Advance(FrameTime / UpdatesPerFrame);
        if (Server) Server->Update();
    }
    OnFrame.Raise();
}

void TestServer::Run(NetTime duration) {
    for (const NetTime end = Internet.Now() + duration; Internet.Now() < end;) Step();
}

bool TestServer::RunUntil(const std::function<bool()>& condition, NetTime limit) {
    // The condition is tested before the limit, so one that already holds passes without a step.
    for (const NetTime end = Internet.Now() + limit; !condition(); Step()) {
        if (Internet.Now() >= end) return false;
    }
    return true;
}

}  // namespace romp
