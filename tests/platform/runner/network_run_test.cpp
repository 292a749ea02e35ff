/*
 * Plays whole matches between several clients and one server in a single process, over links of
 * chosen quality, and checks that the peers agree on the outcome. A test builds its match through
 * the fixture: peers enter a room, start their runs, and time moves on only when the test steps or
 * runs the server. Handlers on the server's frame event change the inputs while it runs. Scores
 * are then read from verified frames, which the peers must share, while predicted frames show what
 * one peer guessed ahead. Ticks come at sixty a second, so 20 s should verify about 1200.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <random>

#include "tests/platform/runner/counting_game.h"
#include "tests/support/checksum_log.h"
#include "tests/support/test_client.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using Game = CountingGame;

// Its handlers hold this object's address, so a peer must stay where it was built.
struct Peer : TestClient {
    using TestClient::TestClient;

    // Needs a local player, as front() on an empty list is undefined. A spectator has none, and
    // tests read the slot before they disconnect a peer.
    PlayerSlot Slot() const { return Runner.LocalPlayers().front(); }
    Game::Score ScoreOf(PlayerSlot player) const { return Game::ScoreOf(Runner.Verified(), player); }
    bool SeesConnected(PlayerSlot player) const { return Runner.Verified()->IsPlayerConnected(player); }

    CountingPlayer Player{Runner};
    std::vector<std::string> ChecksumErrors;
    // Declared after the list it fills, so it is destroyed first and cannot call into a dead
    // vector.
    Subscription Errors = Runner.OnChecksumError.Subscribe([this](const ChecksumError& error) {
        EXPECT_EQ(error.Frames.size(), 1);
        ChecksumErrors.push_back(error.Text);
    });
};

/// Every peer is on a poor link, and all must agree on every verified tick.
struct OnlineRun : testing::Test {
    explicit OnlineRun(const NetServerOptions& options = {}, LinkQuality quality = PoorLink)
        : server{options}, link{quality} {}

    // The reference stays good while more peers enter, because a deque does not move its elements
    // when it grows at the end. A function that returns a value cannot use ASSERT, so a failed
    // entry is reported and the test goes on.
    Peer& Enter() {
        Peer& peer = peers.emplace_back(server, link);
        EXPECT_TRUE(peer.EnterAnyRoom());
        checksums.Watch(peer.Runner);
        return peer;
    }

    // Also returns without failure when the run is refused, so a caller that needs a game has to
    // check for one. A failed ASSERT here leaves only this helper, not the test.
    void Play(Peer& peer, RunParameters parameters = Game::Parameters()) {
        peer.StartRun(std::move(parameters));
        ASSERT_TRUE(server.RunUntil([&] { return peer.Runner.HasGame() || peer.DropReason; }));
    }

    /// Each has a seed of its own, so they agree only if the master's holds.
    void StartMatch(int players) {
        // Everyone is in the room before the first run starts, and the first to enter is the
        // master.
        for (int count = 0; count < players; ++count) Enter();
        for (int index = 0; index < players; ++index) peers[index].StartRun(Game::Parameters(index));
        server.Run(3s);
    }

    Subscription ChangeInputAtRandom(unsigned oneFrameIn) {
        return server.OnFrame.Subscribe([this, oneFrameIn] {
            for (Peer& peer : peers) {
                // Steps are 0, 1 or 2, and a draw may repeat the current one. The generator has a
                // fixed seed and is shared by the peers, so adding a draw or a peer shifts every
                // later value.
                if (random() % oneFrameIn == 0) peer.Player.Step = static_cast<int8_t>(random() % 3);
            }
        });
    }

    /// Cuts a peer off until it notices. Returns what it would resume with.
    RunParameters Drop(Peer& peer) {
        peer.Machine.Unplugged = true;
        EXPECT_TRUE(server.RunUntil([&] { return peer.Disconnected.has_value(); }));
        RunParameters parameters = Game::Parameters();
        // The frame and its tick have to be taken together, and before Shutdown ends the run that
        // holds them.
        parameters.FrameData = peer.Runner.Verified()->Serialize();
        parameters.InitialFrame = peer.VerifiedTick();
        peer.Runner.Shutdown();
        // Still unplugged, so the others play on for a second without this peer.
        server.Run(1s);
        peer.Machine.Unplugged = false;
        return parameters;
    }

    // Gives the peer two seconds to catch up before comparing. Eight verified ticks are about 130
    // ms, which leaves room for the links to deliver at different moments.
    void ExpectInStep(const Peer& peer, const Peer& other) {
        server.Run(2s);
        EXPECT_NEAR(peer.VerifiedTick(), other.VerifiedTick(), 8);
        EXPECT_NEAR(peer.Runner.Predicted()->Number(), other.Runner.Predicted()->Number(), 5);
    }

    // Peers are built from the server and the link, so both are declared before them and outlive
    // them.
    TestServer server;
    LinkQuality link;
    std::deque<Peer> peers;
    ChecksumLog checksums;
    std::mt19937 random{3};
};

/// 300 ms round trip, ±50 ms, 20% loss.
struct OnABadLink : OnlineRun {
    OnABadLink() : OnlineRun{{}, BadLink} {}
};

// A minute of play at 60 frames a second. The second peer is watched frame by frame, since its own
// input must show in its prediction without a trip to the server.
TEST_F(OnlineRun, SixPeersAgreeLoseNoCommandAndSeeTheirOwnInputAtOnce) {
    StartMatch(6);
    const Subscription input = ChangeInputAtRandom(10);
    int replaced = 0;
    const Subscription flags = peers[0].Runner.OnTickVerified.Subscribe([&](const SimFrame& frame) {
        for (const Peer& peer : peers)
            replaced += IsFlagSet(frame.GetPlayerInputFlags(peer.Slot()), InputFlags::ReplacedByServer);
    });

    constexpr int Frames = 3600, Commands = Frames / 3;
    for (int frame = 0, sent = 0; frame < Frames; ++frame) {
        const int tickBefore = peers[1].Runner.Predicted()->Number();
        // Read before the step, because the random input handler may change it during the step.
        const int8_t held = peers[1].Player.Step;
        server.Step();
        // A frame may pass without a new tick, and then there is no new input to look for.
        if (peers[1].Runner.Predicted()->Number() > tickBefore) {
            ASSERT_EQ(Game::ScoreOf(peers[1].Runner.Predicted(), peers[1].Slot()).Step, held);
        }
        ASSERT_EQ(peers[1].Runner.Previous()->Number() + 1, peers[1].Runner.Predicted()->Number());
        // Allows 0, 1 or 2 new ticks in a frame, so a prediction that jumps or runs backwards
        // fails.
        ASSERT_NEAR(peers[1].Runner.Predicted()->Number() - tickBefore, 1, 1) << "time runs evenly";
        ASSERT_LT(peers[1].Runner.Predicted()->Number() - peers[1].VerifiedTick(), 24);
        // Every thirtieth frame sends a batch of ten, numbered on from the last: 1 to 10 at frame
        // 0, 11 to 20 at frame 30. The last batch, at frame 3570, ends at 1200, which is the
        // expected total.
        for (; frame % 30 == 0 && sent < (frame + 30) / 3; ++sent) {
            for (Peer& peer : peers) peer.Runner.SendCommand(Game::CommandCount{sent + 1});
        }
    }
    server.Run(2s);

    // 216 of some 21,600 inputs, so about one in a hundred may come too late.
    EXPECT_LT(replaced, 6 * Frames / 100);
    for (const Peer& peer : peers) {
        EXPECT_GT(peer.VerifiedTick(), Frames);
        EXPECT_EQ(peers[0].ScoreOf(peer.Slot()).Commands, Commands);
        EXPECT_EQ(peers[0].ScoreOf(peer.Slot()).BadCommands, 0);
        EXPECT_THAT(peer.ChecksumErrors, testing::IsEmpty());
    }
}

TEST_F(OnlineRun, EachEventIsRaisedOnceAndThenConfirmedOrCancelled) {
    StartMatch(2);
    const PlayerSlot other = peers[1].Slot();
    // Multisets, because a plain set would hide an event raised twice.
    std::map<EventStage, std::multiset<int>> sums;
    std::vector<Subscription> subscriptions;
    for (const EventStage stage : {EventStage::Raised, EventStage::Confirmed, EventStage::Cancelled}) {
        subscriptions.push_back(peers[0].Runner.Events.Subscribe<Game::EventStepped>(
            [&sums, stage](const Game::EventStepped& event) { sums[stage].insert(event.Sum); }, stage));
    }
    int overshoot = 0;
    subscriptions.push_back(
        peers[0].Runner.OnPredictionCorrected.Subscribe([&](const SimFrame& before, const SimFrame& after) {
            EXPECT_EQ(before.Number(), after.Number());
            // Both frames are the same tick, before and after the correction. The largest surplus
            // is how many steps were guessed that did not happen.
            overshoot = std::max(overshoot, Game::ScoreOf(&before, other).Sum - Game::ScoreOf(&after, other).Sum);
        }));

    peers[1].Player.Step = 1;
    server.Run(1s);
    peers[1].Player.Step = 0;
    server.Run(2s);

    // The first peer went on guessing that the other was stepping, until it heard otherwise.
    ASSERT_GT(overshoot, 0);
    const int steps = peers[0].ScoreOf(other).Sum;
    const auto range = [](int first, int last) {
        std::multiset<int> numbers;
        for (int number = first; number <= last; ++number) numbers.insert(number);
        return numbers;
    };
    // With 60 real steps and an overshoot of 8, sums 1 to 68 are raised, 1 to 60 confirmed and 61
    // to 68 cancelled. Each raised event thus ends in exactly one of the two other stages.
    EXPECT_EQ(sums[EventStage::Raised], range(1, steps + overshoot));
    EXPECT_EQ(sums[EventStage::Confirmed], range(1, steps));
    EXPECT_EQ(sums[EventStage::Cancelled], range(steps + 1, steps + overshoot));
}

TEST_F(OnlineRun, ADroppedPlayerGetsTheSlotBackWithOrWithoutASoundSnapshot) {
    StartMatch(2);
    const Subscription input = ChangeInputAtRandom(10);
    Peer& player = peers[1];
    const PlayerSlot slot = player.Slot();
    int resyncs = 0, disconnects = 0;
    const Subscription resynced = player.Runner.OnGameResynced.Subscribe([&] { ++resyncs; });

    // The snapshot is left whole, then emptied, then cut short by one byte. The player must get
    // back into step each time, so a damaged snapshot may not end the run.
    const std::function<void(RunParameters&)> mishaps[] = {
        [](RunParameters&) {},
        [](RunParameters& parameters) { parameters.FrameData.clear(); },
        [](RunParameters& parameters) { parameters.FrameData.pop_back(); },
    };
    for (const auto& mishap : mishaps) {
        RunParameters parameters = Drop(player);
        EXPECT_FALSE(peers[0].SeesConnected(slot));
        mishap(parameters);
        ASSERT_TRUE(player.AwaitRoom(player.Client->ReconnectAndRejoin()));
        Play(player, parameters);

        ExpectInStep(player, peers[0]);
        EXPECT_EQ(player.Slot(), slot);
        EXPECT_TRUE(peers[0].SeesConnected(slot));
        EXPECT_EQ(peers[0].ScoreOf(slot).Disconnects, ++disconnects);
    }
    // One for each return, damaged snapshot or not.
    EXPECT_EQ(resyncs, 3);
}

TEST_F(OnlineRun, ALatecomerCatchesUpWithTenMinutesWithinThreeSecondsAndHearsNoneOfThem) {
    StartMatch(2);
    const Subscription input = ChangeInputAtRandom(20);
    // Sent long before the latecomer enters, so its event lies in the past. The latecomer must
    // find the command in the score, yet hear no event for it.
    peers[0].Runner.SendCommand(Game::CommandCount{1});
    server.Run(10min);

    Peer& late = Enter();
    int oldEvents = 0;
    // Subscribed before the run starts, or events raised while catching up would be missed and the
    // check would prove nothing.
    const Subscription events = late.Runner.Events.Subscribe<Game::EventCounted>([&](const auto&) { ++oldEvents; });
    const NetTime asked = server.Internet.Now();
    Play(late);

    EXPECT_LT(server.Internet.Now() - asked, 3s);
    ExpectInStep(late, peers[0]);
    EXPECT_EQ(late.ScoreOf(peers[0].Slot()).Commands, 1);
    EXPECT_EQ(oldEvents, 0);
}

TEST_F(OnlineRun, TheMatchOutlivesItsMasterAndIgnoresASpectator) {
    StartMatch(2);
    Peer& spectator = Enter();
    RunParameters watching = Game::Parameters();
    watching.Mode = RunMode::Spectating;
    Play(spectator, watching);
    EXPECT_TRUE(spectator.Runner.LocalPlayers().empty());
    // Taken while the master still has a local player.
    const PlayerSlot master = peers[0].Slot();

    peers[0].Client->Disconnect();
    ExpectInStep(spectator, peers[1]);
    spectator.Client->Disconnect();
    const int before = peers[1].VerifiedTick();
    server.Run(2s);

    EXPECT_TRUE(peers[1].Client->IsMasterClient());
    EXPECT_NEAR(peers[1].VerifiedTick(), before + 120, 8);
    // Goes through every slot, so a disconnect wrongly charged to the spectator would show up
    // wherever it landed.
    for (int index = 0; index < MaxPlayers; ++index) {
        const PlayerSlot slot = PlayerSlot::FromIndex(index);
        EXPECT_EQ(peers[1].ScoreOf(slot).Disconnects, slot == master ? 1 : 0);
    }
}

TEST_F(OnlineRun, ANewcomerTakesTheSlotOfSomeoneWhoLeftForGood) {
    StartMatch(6);
    const PlayerSlot freed = peers[3].Slot();
    peers[3].Client->Disconnect();
    server.Run(1s);

    Peer& newcomer = Enter();
    Play(newcomer);

    EXPECT_EQ(newcomer.Slot(), freed);
}

// Twenty seconds is longer than the silence that gets a peer dropped in the fifteen-second dark
// spell below. The fallback acknowledgements cover the whole frozen span: they start before the
// freeze and stop just before it ends.
TEST_F(OnlineRun, APauseOfTwentySecondsCostsNoEventAndHoldsUpNobody) {
    StartMatch(2);
    const Subscription input = ChangeInputAtRandom(2);
    Peer& paused = peers[1];
    int counted = 0;
    const Subscription events = paused.Runner.Events.Subscribe<Game::EventCounted>([&](const auto&) { ++counted; });
    const int before = peers[0].VerifiedTick();

    paused.Client->StartFallbackAcknowledgements();
    paused.Frozen = true;
    // Sent while the peer is frozen, so its event can only be heard after the pause.
    peers[0].Runner.SendCommand(Game::CommandCount{1});
    server.Run(20s);
    EXPECT_NEAR(peers[0].VerifiedTick(), before + 1200, 8);
    EXPECT_TRUE(
        IsFlagSet(peers[0].Runner.Verified()->GetPlayerInputFlags(paused.Slot()), InputFlags::ReplacedByServer));
    paused.Client->StopFallbackAcknowledgements();
    paused.Frozen = false;

    ExpectInStep(paused, peers[0]);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(peers[0].ScoreOf(paused.Slot()).Disconnects, 0);
}

TEST_F(OnlineRun, AStalledPeerWaitsAtThePredictionLimitAndRecovers) {
    StartMatch(2);
    const Subscription input = ChangeInputAtRandom(10);
    Peer& stalled = peers[1];

    stalled.Machine.Unplugged = true;
    server.Run(4s);
    // Compares with the default limit, so it holds while the game's own parameters leave that
    // limit alone.
    EXPECT_EQ(stalled.Runner.Predicted()->Number(), stalled.VerifiedTick() + RunParameters{}.MaxPredictedTicks);
    // Four seconds are 240 ticks. The other peer must have gone on for over 200 of them.
    EXPECT_GT(peers[0].VerifiedTick(), stalled.VerifiedTick() + 200);
    stalled.Machine.Unplugged = false;

    ExpectInStep(stalled, peers[0]);
    EXPECT_EQ(peers[0].ScoreOf(stalled.Slot()).Disconnects, 0);
}

TEST_F(OnlineRun, WhenTheServerDiesEveryoneIsToldAndKeepsAFrame) {
    StartMatch(2);

    // Unplugged first, so nothing sent while the server is destroyed can reach the peers, and they
    // find out by timeout.
    server.Machine.Unplugged = true;
    server.Server.reset();
    server.Run(ConnectionTimeout + 1s);

    for (const Peer& peer : peers) {
        EXPECT_EQ(peer.Disconnected, DisconnectCause::TimedOut);
        EXPECT_GT(peer.VerifiedTick(), 0);
    }
}

TEST_F(OnlineRun, OnlyThePeerWhoseFrameDiffersIsReportedAndOnlyOnce) {
    StartMatch(3);
    // The frames are about to differ on purpose, which the fixture's own comparison would not
    // accept.
    checksums.Stop();

    // The sum carries over into later frames, so every later checksum of this peer differs as
    // well, yet one report is expected.
    ++const_cast<SimFrame*>(peers[2].Runner.Verified())->Global<Game::Scores>().Of[0].Sum;
    server.Run(8s);

    EXPECT_THAT(peers[0].ChecksumErrors, testing::IsEmpty());
    EXPECT_THAT(peers[1].ChecksumErrors, testing::IsEmpty());
    EXPECT_EQ(peers[2].ChecksumErrors.size(), 1);
}

TEST_F(OnlineRun, TheStartWaitsForTheMasterButNotLongForAnyoneElse) {
    // Declarators are evaluated from left to right, so the master is the first to enter.
    Peer &master = Enter(), &eager = Enter();
    Enter();

    eager.StartRun(Game::Parameters());
    server.Run(9s);
    EXPECT_FALSE(eager.Runner.HasGame() || eager.Runner.HasGameStartTimedOut());
    server.Run(2s);
    EXPECT_TRUE(eager.Runner.HasGameStartTimedOut());

    // The third peer has not started its run, and the master's game must begin without it.
    Play(master);
    EXPECT_FALSE(master.Runner.HasGameStartTimedOut());
}

TEST_F(OnlineRun, SettingsThatThisGameCannotServeEndTheRunWithAReason) {
    StartMatch(1);
    Peer& older = Enter();
    RunParameters parameters = Game::Parameters(99);
    // Stands in for a peer that knows only its own settings. The match began with those made from
    // 0, these are made from 99, so creating the simulation throws. The exception must end up as a
    // drop reason instead of escaping.
    parameters.CreateSimulation = [own = parameters.Config](ByteView config, int players) {
        if (!std::ranges::equal(config, own)) throw std::invalid_argument("no such map");
        return Game::Parameters().CreateSimulation(config, players);
    };

    Play(older, parameters);

    EXPECT_TRUE(older.DropReason);
    EXPECT_FALSE(older.Runner.HasGame());
}

struct OnlineRunWithShortHistory : OnlineRun {
    OnlineRunWithShortHistory() : OnlineRun{{.Limits = {.MaxHistoryBytes = 20'000}}} {}
};

TEST_F(OnlineRunWithShortHistory, TakesNoNewcomersButStillASnapshot) {
    StartMatch(2);
    const Subscription input = ChangeInputAtRandom(5);
    ASSERT_TRUE(server.RunUntil([&] { return !peers[0].Client->CurrentRoom()->IsOpen; }, 5min));
    Peer& player = peers[1];

    TestClient newcomer{server};
    // A failed connection would satisfy this too, so the refusal code below pins down the reason.
    EXPECT_FALSE(newcomer.Connect() &&
                 newcomer.AwaitRoom(newcomer.Client->JoinRoom(player.Client->CurrentRoom()->Name)));
    EXPECT_EQ(newcomer.Refusal, ReturnCode::RoomClosed);

    const RunParameters withSnapshot = Drop(player);
    ASSERT_TRUE(player.AwaitRoom(player.Client->ReconnectAndRejoin()));
    Play(player);
    // Takes the reason out as it compares. Left in place, it would end the wait in the next Play
    // at once.
    EXPECT_EQ(std::exchange(player.DropReason, {}), "The match has run too long to be joined");
    Play(player, withSnapshot);
    ExpectInStep(player, peers[0]);
}

TEST_F(OnABadLink, InputAtSeventeenFramesASecondArrivesInTimeAndTheTicksCostLittle) {
    StartMatch(6);
    // Some frames take twice as long as others.
    const Subscription frames = server.OnFrame.Subscribe([this] {
        // 40 to 79 ms, about 60 on average, which gives the seventeen frames a second.
        for (Peer& peer : peers) peer.FrameTime = std::chrono::milliseconds{40 + random() % 40};
    });
    const Subscription input = ChangeInputAtRandom(10);
    // Every stick turns all the time, so every tick's input differs from the one before.
    const Subscription aim = server.OnFrame.Subscribe([this] {
        for (size_t index = 0; index < peers.size(); ++index) {
            Peer& peer = peers[index];
            // One turn takes about 314 ticks, and the index sets each peer's stick at another
            // angle.
            const double angle = 0.02 * peer.Runner.Predicted()->Number() + static_cast<double>(index);
            peer.Player.AimX = std::llround(65536 * std::cos(angle));
            peer.Player.AimY = std::llround(65536 * std::sin(angle));
        }
    });
    // The start of the match is left out of the counts.
    server.Run(5s);
    int inputs = 0, replaced = 0;
    const Subscription flags = peers[0].Runner.OnTickVerified.Subscribe([&](const SimFrame& frame) {
        for (const Peer& peer : peers) {
            ++inputs;
            replaced += IsFlagSet(frame.GetPlayerInputFlags(peer.Slot()), InputFlags::ReplacedByServer);
        }
    });
    const uint64_t sentBefore = server.Server->SentBytes();

    constexpr auto Played = 60s;
    server.Run(Played);

    EXPECT_GT(inputs, 6 * 3500);
    EXPECT_LT(replaced, inputs / 50) << "98% arrive in time";
    // Every datagram also has about 48 bytes of headers, and a client gets some 70 of them a second.
    const double perClientPerSecond = double(server.Server->SentBytes() - sentBefore) / 6 / (Played / 1s);
    // Headers take 3360 of the 10,000 bytes, so the payload has to stay below 6640 a second for
    // each client.
    EXPECT_LT(perClientPerSecond + 70 * 48, 10'000);
    for (const Peer& peer : peers) EXPECT_THAT(peer.ChecksumErrors, testing::IsEmpty());
}

TEST_F(OnABadLink, APlayerDarkForFiveSecondsStandsStillAndComesBackButOneDarkForFifteenIsDroppedAndTold) {
    StartMatch(2);
    Peer& dark = peers[1];
    const PlayerSlot slot = dark.Slot();
    dark.Player.Step = 1;
    server.Run(2s);

    dark.Machine.GoDark(5s);
    // Lets input that was already on its way run out. From here on the sum must stand still
    // although the stick is held, so missing input may not repeat the last step.
    server.Run(1s);
    const int sum = peers[0].ScoreOf(slot).Sum;
    server.Run(4s);
    EXPECT_EQ(peers[0].ScoreOf(slot).Sum, sum) << "the others see it standing still";
    EXPECT_GT(dark.Runner.SecondsSinceVerifiedTick(), 4.5);
    EXPECT_LT(peers[0].Runner.SecondsSinceVerifiedTick(), 0.5);
    ExpectInStep(dark, peers[0]);
    EXPECT_LT(dark.Runner.SecondsSinceVerifiedTick(), 0.5);
    EXPECT_FALSE(dark.Disconnected);
    EXPECT_EQ(peers[0].ScoreOf(slot).Disconnects, 0);

    dark.Machine.GoDark(15s);
    server.Run(15s);
    EXPECT_EQ(dark.Disconnected, DisconnectCause::TimedOut);
    EXPECT_FALSE(peers[0].Disconnected);
    EXPECT_EQ(peers[0].ScoreOf(slot).Disconnects, 1);
}

TEST_F(OnABadLink, ADarkSpellOfTwoSecondsInAnyPhaseDropsNobody) {
    Peer& master = Enter();
    // Built by hand, since Enter would join a room at once and the first dark spell belongs to the
    // connecting phase.
    Peer& dark = peers.emplace_back(server, link);
    checksums.Watch(dark.Runner);
    const auto darkFor2s = [&] { dark.Machine.GoDark(2s); };

    darkFor2s();
    ASSERT_TRUE(dark.Connect()) << "connecting";
    dark.Client->Disconnect();
    server.Run(1s);
    // An old cause left here would end the wait below before the new connection is up.
    dark.Disconnected.reset();
    ASSERT_TRUE(dark.Client->Connect(TestServer::Settings(), "Tester"));
    // A little more than one round trip of this link, so the spell falls inside the handshake.
    server.Run(400ms);
    darkFor2s();
    ASSERT_TRUE(server.RunUntil([&] { return dark.Client->IsConnected() || dark.Disconnected; }));
    ASSERT_TRUE(dark.EnterAnyRoom()) << "in the handshake";
    darkFor2s();
    server.Run(3s);
    ASSERT_TRUE(dark.Client->InRoom()) << "in the waiting room";

    master.StartRun(Game::Parameters());
    dark.StartRun(Game::Parameters());
    darkFor2s();
    ASSERT_TRUE(server.RunUntil([&] { return dark.Runner.HasGame() || dark.Runner.HasGameStartTimedOut(); }));
    EXPECT_FALSE(dark.Runner.HasGameStartTimedOut()) << "loading";
    server.Run(2s);
    darkFor2s();
    server.Run(2s);
    ExpectInStep(dark, master);

    EXPECT_FALSE(master.Disconnected || dark.Disconnected || dark.DropReason);
    EXPECT_EQ(master.ScoreOf(dark.Slot()).Disconnects, 0);
    EXPECT_THAT(master.Heard, testing::Not(testing::Contains("left 2")));
}

}  // namespace
}  // namespace romp
