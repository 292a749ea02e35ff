/*
 * Runs the phone's side of the ad box against a master server in the same process, over a network
 * held in memory. The host's frames drive both sides, so a test waits by running the host, which
 * steps the app too. The box's time stays 0 until a reply has been accepted, and the tests read it
 * as the sign of that.
 */
#include "meta/ad_box/ads_box_behaviour.h"

#include <gtest/gtest.h>

#include "meta/ad_box/ad_box_codes.h"
#include "meta/ad_box/server/box_module.h"
#include "platform/services/master_connection.h"
#include "tests/support/meta_app.h"
#include "tests/support/test_server.h"

namespace romp {
namespace {

/// The game at its menu on a phone that reaches the host's master server, stepped with the host's frames.
struct PhoneGame {
    explicit PhoneGame(TestServer& host) : Network{host.Internet} {
        App.Get().AddService(
            std::make_unique<MasterConnection>(Network, UserKey::Generate(), TestServer::Settings().Addresses()));
        App.OpenMenu();
        Frames = host.OnFrame.Subscribe([this] { App.Step(); });
    }

    MemoryNetwork Network;
    MetaApp App;
    // Declared last, so it is destroyed first and no host frame can step an App that is gone.
    Subscription Frames;
};

TEST(AdsBoxBehaviour, LearnsTheBoxTimeOnceTheServerCanBeReached) {
    TestServer host;
    host.Server.reset();
    PhoneGame phone{host};
    MetaApp& app = phone.App;
    AdsBoxBehaviour& box = app.The<AdsBoxBehaviour>();
    box.GetAdsBox();
    host.Run(std::chrono::seconds{30});
    EXPECT_EQ(box.time, 0);

    host.Server.emplace(host.Machine, NetServerOptions{});
    host.Server->Master().AddModule<ProfilesModule>(":memory:");
    host.Server->Master().AddModule<BoxModule>();
    box.GetAdsBox();
    ASSERT_TRUE(host.RunUntil([&] { return box.time != 0; }));

    // A new profile counts from time 0, so what is left is one box and the difference of the two clocks.
    const auto now = std::chrono::floor<std::chrono::seconds>(app.Date.Now).time_since_epoch().count();
    // With the phone's clock 100 seconds ahead of the server's, this expects 1900.
    EXPECT_NEAR(box.time, 30 * 60 + now - host.Machine.UnixSeconds(), 1);

    // Zeroed so that the wait below can end only on a new answer.
    box.time = 0;
    const Subscription opening = app.Get().Service<MasterConnection>().SendRequest(
        AdBoxCodes::OpenAdsBox, std::bind_front(&AdsBoxBehaviour::OnOpenAdsBox, &box));
    EXPECT_TRUE(host.RunUntil([&] { return box.time != 0; })) << "having opened a box, it asks again";
}

TEST(AdsBoxBehaviour, ReadsNoReplyThatHoldsMoreThanAMessageMay) {
    TestServer host;
    bool answered = false;
    host.Server->Master().RegisterHandler(AdBoxCodes::GetAdsBox, [&](const IncomingRequest& message) {
        StringDictionary reply{{{"delta", "0"}, {"count", "0"}, {"boxmin", "30"}}};
        // The three entries would do as a reply by themselves. The empty ones added here take it
        // one past the limit, so its size is the one reason to refuse it.
        reply.Entries.resize(MaxMessageElements + 1);
        message.Respond(ResponseStatus::Success, reply);
        answered = true;
    });
    PhoneGame phone{host};
    MetaApp& app = phone.App;
    AdsBoxBehaviour& box = app.The<AdsBoxBehaviour>();
    box.GetAdsBox();
    ASSERT_TRUE(host.RunUntil([&] { return answered; }));
    // Gives the reply time to arrive, or the 0 below would prove nothing.
    host.Run(std::chrono::seconds{1});
    EXPECT_EQ(box.time, 0);
}

}  // namespace

}  // namespace romp
