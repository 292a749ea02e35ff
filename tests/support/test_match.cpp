/*
 * Runs a simulation directly, tick by tick, with input from seats held in memory. A `TestPlayer`
 * is a light handle of match and slot: its methods change that player's seat or the frame, and
 * return the player so that calls can be chained. `Run` turns the seats into the input of each
 * tick and collects the events raised. Waiting on one player advances the whole match.
 */
#include "tests/support/test_match.h"

#include <fmt/core.h>

#include "simulation/model/runtime_player.h"

namespace romp {
namespace {

// Lets an optional part follow another in a JSON list: empty text adds nothing, and `X` becomes `,
// X`.
std::string WithComma(const std::string& list) { return list.empty() ? list : ", " + list; }

}  // namespace

MemoryAssetSource TestLevel::AsSource() const {
    MemoryAssetSource source{&ShippedAssets()};
    // Doubled braces are literal ones for `fmt`. `Rules` follows a fixed entry, so it needs the
    // leading comma, while `Assets` and `Objects` each fill their own brackets.
    source.Add("levels/Test.json",
               fmt::format(R"({{"Assets": {{{}}}, "UserAsset": {{"SprintConfig": {{}}{}}}, "objects": [{}]}})", Assets,
                           WithComma(Rules), Objects));
    return source;
}

TestLevel FlatGround(const std::string& objects, const std::string& rules, const std::string& assets) {
    const std::string floor = R"({"Position": [0, -1, 0], "StaticCollider": {"Shape": {"Box": [200, 2, 200]}}})";
    return {floor + WithComma(objects), rules, assets};
}

TestPlayer& TestPlayer::Hold(InputButtons buttons) {
    // Stays in force for every later tick until it is changed.
    match->seats[slot.Index()].Buttons = buttons;
    return *this;
}

TestPlayer& TestPlayer::Tap(InputButtons buttons) {
    const InputButtons held = match->seats[slot.Index()].Buttons;
    // Buttons already held stay down: tapping B while holding A gives one tick of both, then A
    // alone.
    return Hold(held | buttons).Wait(1).Hold(held);
}

TestPlayer& TestPlayer::Steer(FixedVector2 direction) {
    match->seats[slot.Index()].Direction = direction;
    return *this;
}

TestPlayer& TestPlayer::Wait(int ticks) {
    match->Run(ticks);
    return *this;
}

TestPlayer& TestPlayer::Teleport(FixedVector3 position) {
    // Written straight into the frame, without passing through input or a tick.
    Get<SimTransform>().Position = position;
    return *this;
}

TestPlayer& TestPlayer::SetPresent(bool present) {
    // An absent player's seat is skipped, so its queued commands and data wait until it is present
    // again.
    match->seats[slot.Index()].Present = present;
    return *this;
}

TestPlayer& TestPlayer::SendData(Bytes record) {
    match->seats[slot.Index()].PlayerData = std::move(record);
    return *this;
}

TestPlayer& TestPlayer::SendBytes(Bytes command) {
    // One command leaves the queue per tick, so three queued at once take three ticks.
    match->seats[slot.Index()].Commands.push_back(std::move(command));
    return *this;
}

EntityHandle TestPlayer::Character() const {
    for (auto [character, id] : match->Frame().Each<PlayerID>()) {
        if (id.Player == slot) return character;
    }
    // An empty handle when the player has no character in the current frame.
    return {};
}

TestMatch::TestMatch(const TestLevel& level, int32_t seed) : TestMatch(level.AsSource(), "Test", seed) {}

TestMatch::TestMatch(std::string_view level, int32_t seed) : TestMatch(ShippedAssets(), level, seed) {}

TestMatch::TestMatch(const AssetSource& source, std::string_view level, int32_t seed)
    : simulation(CreateSimulation({.Seed = seed, .Map = AssetRef<SimMap>::FromName(level)}, source)),
      frame(simulation->CreateFrame()) {}

TestPlayer TestMatch::Connect() {
    // Slots follow the order of connecting, from 0, and index `seats`.
    const PlayerSlot slot = PlayerSlot::FromIndex(static_cast<int>(seats.size()));
    seats.emplace_back();
    simulation->AddLocalPlayer(slot);
    return {*this, slot};
}

TestPlayer TestMatch::Spawn(TestPlayer player) {
    const RuntimePlayer data{AssetRef<EntityTemplate>::FromName("PlayerCharacter"), "Tester", "{}"};
    // The player's data goes in a tick before the spawn command, so each spawn moves the match on
    // by two ticks.
    return player.SendData(*RuntimePlayer::ToByteArray(data))
        .Wait(1)
        .Send(CommandSpawnPlayerCharacter{player.Slot()})
        .Wait(1);
}

std::vector<TestPlayer> TestMatch::Start(int playerCount) {
    std::vector<TestPlayer> players;
    // Everyone connects before the first spawn, and nobody reports ready until all have been
    // through `Spawn`.
    for (int count = 0; count < playerCount; ++count) players.push_back(Connect());
    for (const TestPlayer& player : players) Spawn(player);
    for (TestPlayer& player : players) player.Send(CommandPlayerIsReady{player.Slot()});
    RunUntil([this] { return MatchState(*frame) == GameState::Running; });
    return players;
}

void TestMatch::Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        TickInput input;
        // Owns the bytes that the input only views, until the step is done. A deque is used
        // because adding to its end leaves earlier elements where they are.
        std::deque<Bytes> sent;
        const auto keep = [&sent](Bytes bytes) -> ByteView { return sent.emplace_back(std::move(bytes)); };
        for (size_t slot = 0; slot < seats.size(); ++slot) {
            Seat& seat = seats[slot];
            if (!seat.Present) continue;
            input[slot].Flags = InputFlags::Repeatable;
            input[slot].Input = keep(Input::Holding(seat.Buttons, seat.Direction).ToByteArray());
            // Taken out of the seat, so a record is handed over once and later ticks carry empty
            // data.
            input[slot].PlayerData = keep(std::exchange(seat.PlayerData, {}));
            if (seat.Commands.empty()) continue;
            input[slot].Command = keep(std::move(seat.Commands.front()));
            seat.Commands.pop_front();
        }
        simulation->Step(*frame, input);
        // Copied after every step, so `events` builds up over the whole run.
        const std::span<const SimEvent> raised = frame->Events().Raised();
        events.insert(events.end(), raised.begin(), raised.end());
    }
}

bool TestMatch::RunUntil(const std::function<bool()>& condition, int maxTicks) {
    for (int tick = 0; tick < maxTicks && !condition(); ++tick) Run(1);
    // Asked once more, since the last tick allowed may be the one that fulfils it.
    return condition();
}

}  // namespace romp
