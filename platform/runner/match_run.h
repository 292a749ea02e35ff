#pragma once

#include <memory>
#include <vector>

#include "platform/runner/event_ledger.h"
#include "platform/runner/run_callbacks.h"
#include "platform/sim/frame/simulation.h"

namespace romp {

/// One match as one peer runs it. What differs between playing alone and online is where its ticks come from.
class MatchRun {
public:
    virtual ~MatchRun() = default;

    void Update(float seconds, bool paused);
    /// No callback is raised afterwards, even by an update in progress.
    virtual void Stop() { callbacks = &unheard; }
    /// For the local player at this place of LocalPlayers. Commands wait until that player's data has gone.
    void Send(size_t localPlayer, Submission submission);
    /// The player's data could not be sent. The commands that wait for it go now, and later ones at once: the
    /// simulation refuses what needs the data, but a command that does not is never held up for ever.
    void ReleaseCommands(size_t localPlayer);

    bool HasStarted() const { return started; }
    virtual bool HasStartTimedOut() const { return false; }
    virtual float SecondsSinceVerifiedTick() const { return 0; }
    const SimModel& Model() const { return simulation->Model(); }
    const std::vector<PlayerSlot>& LocalPlayers() const { return localPlayers; }
    const SimFrame& Verified() const { return *verified; }
    virtual const SimFrame& Predicted() const = 0;
    const SimFrame& Previous() const { return *previous; }
    float Fraction() const { return fraction; }

protected:
    explicit MatchRun(RunCallbacks& listeners) : callbacks{&listeners} {}

    /// Does what must be done before the game can start. True once it can.
    virtual bool Prepare() = 0;
    virtual void Advance(float seconds) = 0;
    virtual void Submit(PlayerSlot player, Submission submission) = 0;

    /// Makes the verified and the previous frame anew.
    void Use(std::unique_ptr<Simulation> created);
    void AddLocalPlayer(PlayerSlot player);
    RawInput PollInput(PlayerSlot player, int tick) const;
    void Step(SimFrame& frame, const RelayedTick& tick, bool isVerified) const;
    /// Runs the tick on the verified frame, and reports it.
    void Verify(const RelayedTick& tick);

    RunCallbacks* callbacks;
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<SimFrame> verified;
    std::unique_ptr<SimFrame> previous;
    EventLedger ledger;
    float fraction = 1;

private:
    struct Outbox {
        bool HasSentData = false;
        std::vector<Submission> HeldCommands;
    };

    RunCallbacks unheard;
    std::vector<PlayerSlot> localPlayers;
    std::array<Outbox, MaxPlayers> outboxes;
    bool started = false;
};

}  // namespace romp
