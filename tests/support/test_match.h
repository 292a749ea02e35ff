#pragma once

#include <deque>
#include <functional>

#include "platform/base/asset_source.h"
#include "platform/sim/frame/sim_transform.h"
#include "simulation/game_model.h"
#include "simulation/match_factory.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/globals.h"
#include "tests/support/real_numbers.h"

namespace romp {

/// A level's JSON in pieces. Each is a comma-separated list, without its brackets.
struct TestLevel {
    std::string Objects;
    std::string Rules;  ///< Members of the GameInitData, besides its SprintConfig.
    std::string Assets;

    /// The shipped assets with this level laid over them as "Test".
    MemoryAssetSource AsSource() const;
};

/// A floor of 200 by 200 whose top is at height 0, with more objects on it.
TestLevel FlatGround(const std::string& objects = "", const std::string& rules = "", const std::string& assets = "");

class TestMatch;

/// Plays one slot of a `TestMatch`. What it holds down stays down.
class TestPlayer {
public:
    TestPlayer(TestMatch& match, PlayerSlot slot) : match(&match), slot(slot) {}

    TestPlayer& Hold(InputButtons buttons);
    TestPlayer& Release() { return Hold({}); }
    /// Presses for one tick.
    TestPlayer& Tap(InputButtons buttons);
    TestPlayer& Steer(FixedVector2 direction);
    TestPlayer& Wait(int ticks);
    TestPlayer& Teleport(FixedVector3 position);
    /// From the next tick on.
    TestPlayer& SetPresent(bool present);

    /// These go out with the next tick.
    TestPlayer& SendData(Bytes record);
    TestPlayer& SendBytes(Bytes command);
    template <class Command>
    TestPlayer& Send(const Command& command) {
        return SendBytes(*GameModel().Commands.Encode(command));
    }

    PlayerSlot Slot() const { return slot; }
    /// The character that was made for the player, even if a bot has it now; none before the spawn.
    EntityHandle Character() const;
    FixedVector3 Position() const { return Get<SimTransform>().Position; }
    template <class Component>
    Component& Get() const;

private:
    TestMatch* match;
    PlayerSlot slot;
};

/// A match with the whole system list and no network: every tick is verified and every player local.
class TestMatch {
public:
    explicit TestMatch(const TestLevel& level, int32_t seed = 1);
    /// On a shipped level.
    explicit TestMatch(std::string_view level, int32_t seed = 1);
    TestMatch(const AssetSource& source, std::string_view level, int32_t seed = 1);

    /// Takes the next slot, without running a tick.
    TestPlayer Connect();
    /// Sends the player's data and asks for a character, which takes two ticks.
    TestPlayer Spawn(TestPlayer player);
    TestPlayer Join() { return Spawn(Connect()); }
    /// Connects the players together, spawns them, says they are ready and waits for the match to run.
    std::vector<TestPlayer> Start(int playerCount);

    void Run(int ticks);
    /// False if the condition is still not met after that many ticks.
    bool RunUntil(const std::function<bool()>& condition, int maxTicks = 600);

    SimFrame& Frame() { return *frame; }
    Simulation& Rules() { return *simulation; }

    /// All that have been raised so far.
    template <class Event>
    std::vector<Event> Events() const {
        std::vector<Event> matching;
        for (const SimEvent& event : events) {
            if (event.Id == Event::Id) matching.push_back(event.As<Event>());
        }
        return matching;
    }
    template <class Event>
    int Count() const {
        return static_cast<int>(Events<Event>().size());
    }

    /// The first entity with the component.
    template <class Component>
    EntityHandle First() {
        return frame->Each<Component>().First();
    }

private:
    friend class TestPlayer;

    struct Seat {
        bool Present = true;
        InputButtons Buttons{};
        FixedVector2 Direction;
        Bytes PlayerData;
        std::deque<Bytes> Commands;
    };

    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<SimFrame> frame;
    std::vector<Seat> seats;
    std::vector<SimEvent> events;
};

template <class Component>
Component& TestPlayer::Get() const {
    return match->Frame().Get<Component>(Character());
}

}  // namespace romp
