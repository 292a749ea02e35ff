/*
 * Checks which names a server gives for itself, from the address it listens on, the port it really
 * got and the names published for it.
 */
#include "platform/net/transport/server_names.h"

#include <gmock/gmock.h>

namespace romp {
namespace {

using testing::Contains;
using testing::Not;

TEST(ServerNames, AreWherePlayersCanReachTheServer) {
    const std::vector<std::string> published{"play.example.org:7420"};

    // Port 0 asks the system for a free port, so the names have to carry the actual one, 5000.
    EXPECT_THAT(ServerNames("127.0.0.1:0", 5000, {}), testing::ElementsAre("127.0.0.1:5000", "localhost:5000"));
    EXPECT_THAT(ServerNames("192.168.1.20:7420", 7420, published),
                testing::ElementsAre("play.example.org:7420", "192.168.1.20:7420"));

    // A player may dial the address that a listening name stands for.
    EXPECT_THAT(ServerNames("localhost:7420", 7420, {}), testing::IsSupersetOf({"localhost:7420", "127.0.0.1:7420"}));

    // This address means all interfaces and is no destination to dial.
    const auto everywhere = ServerNames("0.0.0.0:7420", 7420, {});
    EXPECT_THAT(everywhere, Contains("127.0.0.1:7420"));
    EXPECT_THAT(everywhere, Not(Contains("0.0.0.0:7420")));
}

}  // namespace
}  // namespace romp
