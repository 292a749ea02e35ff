#pragma once

#include <deque>
#include <map>

#include "platform/net/relay/match_connection.h"
#include "platform/runner/match_run.h"
#include "platform/runner/run_parameters.h"

namespace romp {

/// A match played through the relay. The verified frame follows the confirmed ticks; the predicted frame runs ahead of
/// it on the local player's input and a guess at the others', and is made again whenever a guess was wrong.
class NetworkRun final : public MatchRun {
public:
    NetworkRun(RunCallbacks& listeners, const std::string& clientId, RunParameters runParameters);

    void Stop() override;
    bool HasStartTimedOut() const override;
    float SecondsSinceVerifiedTick() const override;
    const SimFrame& Predicted() const override { return *predicted; }

private:
    bool Prepare() override;
    void Advance(float seconds) override;
    void Submit(PlayerSlot player, Submission submission) override;

    /// Makes the simulation and puts the verified frame at the snapshot, if that is wanted and sound.
    void Build(bool fromSnapshot);
    bool Settle(const MatchJoined& joined);
    void ReportNotices();
    /// False when more have arrived than one update should run.
    bool VerifyArrivedTicks();
    void ReportChecksum();
    RelayedTick Guess(int tick) const;
    void RollBack();
    void PredictUpTo(double position);
    void PredictNextTick();

    RunParameters parameters;
    MatchTerms terms;
    std::optional<MatchConnection> connection;
    bool settled = false;
    bool dropped = false;

    RelayedTick lastConfirmed;
    std::map<int, RawInput> localInputs;  ///< Of the ticks not yet confirmed.
    bool guessedWrong = false;
    NetTime verifiedAt{};  ///< When a tick was last verified, by the connection's age.
    std::unique_ptr<SimFrame> predicted;
    std::unique_ptr<SimFrame> mispredicted;
    std::deque<std::unique_ptr<SimFrame>> checkedFrames;  ///< Those whose checksums the relay may yet dispute.
};

}  // namespace romp
