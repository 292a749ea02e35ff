/*
 * Runs an online match with prediction and rollback. The connection delivers confirmed ticks,
 * which advance the verified frame; the predicted frame runs ahead of it on guessed inputs and is
 * replayed from the verified one when a guess was wrong. Prepare first agrees on the terms and
 * catches up with the match. After that, each Advance verifies, corrects, predicts and flushes, in
 * that order.
 */
#include "platform/runner/network_run.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/sim/assets/simulation_config.h"

namespace romp {
namespace {

/// Keeps the app drawing and the connection serviced while a long match is replayed.
constexpr int MaxVerifiedTicksPerUpdate = 1000;
constexpr size_t KeptCheckedFrames = 4;

}  // namespace

NetworkRun::NetworkRun(RunCallbacks& listeners, const std::string& clientId, RunParameters runParameters)
    : MatchRun{listeners}, parameters{std::move(runParameters)} {
    terms = {.PlayerCount = parameters.PlayerCount, .Map = parameters.Map, .Config = parameters.Config};
    Build(!parameters.FrameData.empty());
    // The join request needs the frame that Build has just made, as its number tells the server
    // where this client can start.
    connection.emplace(parameters.Client,
                       JoinMatch{clientId, terms, verified->Number(), parameters.Mode == RunMode::Spectating});
}

void NetworkRun::Stop() {
    MatchRun::Stop();
    connection->Leave();
}

bool NetworkRun::HasStartTimedOut() const {
    return !connection->Joined() && !dropped && connection->Age() > parameters.StartTimeout;
}

float NetworkRun::SecondsSinceVerifiedTick() const {
    return dropped ? 0 : std::chrono::duration<float>{connection->Age() - verifiedAt}.count();
}

void NetworkRun::Build(bool fromSnapshot) {
    auto created = parameters.CreateSimulation(terms.Config, terms.PlayerCount);
    predicted = created->CreateFrame();
    mispredicted = created->CreateFrame();
    Use(std::move(created));
    terms.TickRate = simulation->Config().TickRate;
    if (!fromSnapshot) return;
    // The predicted frame serves as scratch space here, so a snapshot that does not fit leaves the
    // verified frame at its start.
    if (predicted->Deserialize(parameters.FrameData) && predicted->Number() == parameters.InitialFrame) {
        verified->CopyFrom(*predicted);
    } else {
        Log::Warning("The snapshot does not fit this match, which is replayed from its start instead");
    }
}

bool NetworkRun::Prepare() {
    ReportNotices();
    const std::optional<MatchJoined>& joined = connection->Joined();
    if (dropped || !joined) return false;
    // The exchange makes Settle run once, although Prepare is called on every update until the
    // match starts.
    if (!std::exchange(settled, true) && !Settle(*joined)) {
        dropped = true;
        connection->Leave();
        callbacks->OnPluginDisconnect.Raise("The match was started with settings that this game does not have");
        return false;
    }

    // Catching up may take several updates, since each verifies a limited number of ticks. The
    // number is tested again afterwards, because running out of arrived ticks does not mean that
    // the confirmed tick was reached.
    const bool caughtUp = verified->Number() >= joined->ConfirmedTick ||
                          (VerifyArrivedTicks() && verified->Number() >= joined->ConfirmedTick);
    connection->Flush();
    if (!caughtUp) return false;
    verifiedAt = connection->Age();
    // Only the verified frame was stepped while catching up, so the other two are brought level
    // before the first prediction.
    predicted->CopyFrom(*verified);
    previous->CopyFrom(*verified);
    return true;
}

bool NetworkRun::Settle(const MatchJoined& joined) {
    // The server's terms win over those this client proposed, and the simulation is built again to
    // match them.
    if (joined.Terms != terms || joined.StartTick != verified->Number()) {
        terms = joined.Terms;
        try {
            Build(joined.StartTick > 0);
        } catch (const std::exception& error) {
            Log::Error("The match cannot be set up: {}", error.what());
            return false;
        }
    }
    // Checked again because Build sets the tick rate from the configuration itself and can fall
    // back to the start of the match when the snapshot does not fit.
    if (joined.Terms != terms || joined.StartTick != verified->Number()) return false;
    if (joined.Slot) AddLocalPlayer(PlayerSlot::FromIndex(*joined.Slot));
    return true;
}

void NetworkRun::Advance(float /*seconds*/) {
    ReportNotices();
    if (dropped) return;
    const bool upToDate = VerifyArrivedTicks();
    // When confirmed ticks have overtaken the prediction there is nothing to replay, so both
    // frames jump to the verified one.
    if (verified->Number() > predicted->Number()) {
        predicted->CopyFrom(*verified);
        previous->CopyFrom(*verified);
    } else if (guessedWrong) {
        RollBack();
    }
    guessedWrong = false;

    const std::optional<double> position = connection->AdvanceClock();
    fraction = 1;
    // While confirmed ticks may still be waiting, predicting would build on an old frame, so it is
    // left for a later update.
    if (position && upToDate) PredictUpTo(*position);
    connection->Flush();
}

void NetworkRun::Submit(PlayerSlot, Submission submission) { connection->Submit(std::move(submission)); }

void NetworkRun::ReportNotices() {
    if (const auto mismatch = connection->TakeMismatch()) {
        std::vector<const SimFrame*> frames;
        // The list stays empty when the frame of that tick is no longer kept.
        for (const auto& frame : checkedFrames) {
            if (frame->Number() == mismatch->Tick) frames.push_back(frame.get());
        }
        const auto text = fmt::format("The checksum of tick {} is {:016x} here and {:016x} on other peers",
                                      mismatch->Tick, mismatch->Own, mismatch->Others);
        Log::Warning("{}", text);
        callbacks->OnChecksumError.Raise({text, frames});
    }
    if (const auto reason = connection->TakeDropReason()) {
        dropped = true;
        callbacks->OnPluginDisconnect.Raise(*reason);
    }
}

bool NetworkRun::VerifyArrivedTicks() {
    for (int count = 0; count < MaxVerifiedTicksPerUpdate; ++count) {
        const RelayedTick* tick = connection->TakeTick();
        if (!tick) return true;
        if (tick->Tick <= connection->Joined()->ConfirmedTick) {
            // What happened before this client came is history, not news.
            Step(*verified, *tick, true);
        } else {
            // The guess must be made before lastConfirmed and localInputs change below, because
            // Guess reads both.
            guessedWrong = guessedWrong || tick->Slots != Guess(tick->Tick).Slots;
            Verify(*tick);
            ReportChecksum();
        }
        lastConfirmed = *tick;
        localInputs.erase(tick->Tick);
        verifiedAt = connection->Age();
    }
    // The limit was reached, so more ticks may be waiting.
    return false;
}

void NetworkRun::ReportChecksum() {
    // The others reported an old tick long ago, and the relay has forgotten what they said.
    const bool recent = connection->ReceivedTick() - verified->Number() < terms.TickRate;
    if (!recent || verified->Number() % parameters.ChecksumInterval != 0) return;
    connection->ReportChecksum(verified->Number(), verified->Checksum());
    // New frames enter at the front until four are kept. Each is filled and rotated to the back,
    // which leaves the oldest in front to be overwritten next: with checksums at ticks 60, 120,
    // 180 and 240, tick 300 replaces 60.
    if (checkedFrames.size() < KeptCheckedFrames) checkedFrames.push_front(simulation->CreateFrame());
    checkedFrames.front()->CopyFrom(*verified);
    std::ranges::rotate(checkedFrames, checkedFrames.begin() + 1);
}

RelayedTick NetworkRun::Guess(int tick) const {
    RelayedTick guess{.Tick = tick};
    for (int slot = 0; slot < terms.PlayerCount; ++slot) {
        const RelayedSlot& known = lastConfirmed.Slots[slot];
        // The other players are assumed to go on as in the last confirmed tick.
        guess.Slots[slot] = {.Present = known.Present, .Replaced = known.Replaced, .Input = known.Input.Repeated()};
    }
    // The input polled for this tick replaces the assumption, so a replay uses what the local
    // player really did. Settle adds at most one local player, so the front one is the owner.
    if (const auto own = localInputs.find(tick); own != localInputs.end()) {
        guess.Slots[LocalPlayers().front().Index()] = {.Present = true, .Input = own->second};
    }
    return guess;
}

void NetworkRun::RollBack() {
    // The swap keeps the wrong frame, both as the tick to replay up to and for the callback. From
    // verified tick 10 to a mispredicted 13, ticks 11 to 13 run again, and the previous frame is
    // taken at 12.
    std::swap(predicted, mispredicted);
    predicted->CopyFrom(*verified);
    while (predicted->Number() < mispredicted->Number()) {
        if (predicted->Number() + 1 == mispredicted->Number()) previous->CopyFrom(*predicted);
        PredictNextTick();
    }
    callbacks->OnPredictionCorrected.Raise(*mispredicted, *predicted);
}

void NetworkRun::PredictUpTo(double position) {
    // With the clock at 105.4, verified tick 100 and a limit of 8, prediction reaches 105 and the
    // fraction is 0.4. With a limit of 3 it stops at 103, and the fraction is clamped to 1.
    const double reachable = std::min<double>(std::floor(position), verified->Number() + parameters.MaxPredictedTicks);
    while (predicted->Number() < reachable) {
        const int tick = predicted->Number() + 1;
        // The input is stored before the tick is predicted, because Guess looks it up there, and
        // it stays until the tick is confirmed.
        for (const PlayerSlot player : LocalPlayers())
            connection->AddInput(tick, localInputs[tick] = PollInput(player, tick));
        previous->CopyFrom(*predicted);
        PredictNextTick();
    }
    fraction = static_cast<float>(std::clamp(position - predicted->Number(), 0.0, 1.0));
}

void NetworkRun::PredictNextTick() {
    Step(*predicted, Guess(predicted->Number() + 1), false);
    // Replayed ticks pass through here too; the ledger drops the events it already knows.
    ledger.AddPredicted(predicted->Events().Raised());
}

}  // namespace romp
