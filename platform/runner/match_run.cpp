/*
 * Holds what local and online matches share: the order of an update, the holding back of commands,
 * and the stepping of frames. Update calls Prepare until it succeeds, then lets Advance run ticks,
 * whose events collect in the ledger and are dispatched afterwards. Use must come before anything
 * that touches the simulation or its frames.
 */
#include "platform/runner/match_run.h"

namespace romp {
namespace {

static_assert(MaxPlayers <= MaxRoomPlayers && MaxRecordBytes <= Submission::MaxBytes);

SlotInput ToSlotInput(const RelayedSlot& slot) {
    if (!slot.Present) return {};
    SlotInput input{.Flags = InputFlags::None, .Input = slot.Input.View()};
    if (slot.Input.Repeatable) input.Flags |= InputFlags::Repeatable;
    if (slot.Replaced) input.Flags |= InputFlags::ReplacedByServer;
    // A submission is either player data or a command, and only a command sets a flag.
    if (slot.Submitted && slot.Submitted->IsPlayerData) {
        input.PlayerData = slot.Submitted->Content;
    } else if (slot.Submitted) {
        input.Command = slot.Submitted->Content;
        input.Flags |= InputFlags::Command;
    }
    return input;
}

}  // namespace

void MatchRun::Update(float seconds, bool paused) {
    if (!started) {
        if (!Prepare()) return;
        started = true;
        callbacks->OnGameStarted.Raise();
        // A verified frame past tick 0 means the match was joined while under way.
        if (verified->Number() > 0) callbacks->OnGameResynced.Raise();
    }
    if (!paused) Advance(seconds);
    // Events wait until Advance is done, so their subscribers see the frames as the whole update
    // left them. A paused update still hands out what is queued.
    for (const auto& [event, stage] : ledger.TakeReports()) callbacks->Events.Dispatch(event, stage);
    callbacks->OnUpdateView.Raise();
}

void MatchRun::Send(size_t localPlayer, Submission submission) {
    Outbox& outbox = outboxes[localPlayer];
    // Only commands are held. The first player data passes through, and ReleaseCommands then sends
    // the held ones after it, in the order they were given.
    if (!outbox.HasSentData && !submission.IsPlayerData) return outbox.HeldCommands.push_back(std::move(submission));
    Submit(localPlayers[localPlayer], std::move(submission));
    ReleaseCommands(localPlayer);
}

void MatchRun::ReleaseCommands(size_t localPlayer) {
    Outbox& outbox = outboxes[localPlayer];
    outbox.HasSentData = true;
    for (Submission& held : std::exchange(outbox.HeldCommands, {})) Submit(localPlayers[localPlayer], std::move(held));
}

void MatchRun::Use(std::unique_ptr<Simulation> created) {
    // The frames are created before the simulation is moved from.
    verified = created->CreateFrame();
    previous = created->CreateFrame();
    simulation = std::move(created);
}

void MatchRun::AddLocalPlayer(PlayerSlot player) {
    localPlayers.push_back(player);
    simulation->AddLocalPlayer(player);
}

RawInput MatchRun::PollInput(PlayerSlot player, int tick) const {
    InputRequest request{player, tick};
    callbacks->OnPollInput.Raise(request);
    return request.Answer;
}

void MatchRun::Step(SimFrame& frame, const RelayedTick& tick, bool isVerified) const {
    TickInput input;
    for (size_t slot = 0; slot < input.size(); ++slot) input[slot] = ToSlotInput(tick.Slots[slot]);
    simulation->Step(frame, input, isVerified);
}

void MatchRun::Verify(const RelayedTick& tick) {
    Step(*verified, tick, true);
    ledger.AddVerified(verified->Number(), verified->Events().Raised());
    // Ticks verified during Prepare raise no callback here, but their events stay in the ledger
    // and are dispatched once the match has started.
    if (started) callbacks->OnTickVerified.Raise(*verified);
}

}  // namespace romp
