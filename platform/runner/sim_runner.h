#pragma once

#include <memory>
#include <span>

#include "platform/runner/run_callbacks.h"
#include "platform/runner/run_parameters.h"
#include "platform/sim/frame/sim_model.h"

namespace romp {

class MatchRun;

/// Runs matches, one at a time, alone or online behind one interface. It outlives its runs, and so do subscriptions to
/// it: they can be made before a run starts.
class SimRunner : public RunCallbacks {
public:
    SimRunner() = default;
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    /// Shuts down any earlier run. The game starts in a later Update: offline the next, online once the relay has
    /// answered. Throws what `CreateSimulation` throws.
    void Start(const std::string& clientId, RunParameters parameters);
    /// Online it leaves the match, but not the room.
    void Shutdown();
    /// Call it every rendered frame. Online it goes by the relay's clock, not by `seconds`.
    void Update(float seconds);

    /// From Start to Shutdown.
    bool IsRunning() const { return run != nullptr; }
    /// From OnGameStarted to Shutdown. At other times there are no frames and no local players.
    bool HasGame() const;
    bool HasGameStartTimedOut() const;
    /// How long the verified frame has not moved on, online; a struggling connection shows here first. 0 without a
    /// game, and offline.
    float SecondsSinceVerifiedTick() const;

    /// While set, no tick runs here. An online match goes on meanwhile, and is caught up with afterwards.
    bool IsPaused = false;

    /// What every peer agrees on. Frames are valid until the next Update, and null without a game.
    const SimFrame* Verified() const;
    /// What to show: the newest frame, which a rollback may still change.
    const SimFrame* Predicted() const;
    /// The tick before the predicted one.
    const SimFrame* Previous() const;
    /// How far from the previous frame to the predicted one to draw, 0 to 1.
    float InterpolationFraction() const;

    std::span<const PlayerSlot> LocalPlayers() const;
    bool IsLocal(PlayerSlot player) const;

    /// Data and commands take effect in order, one per tick, and are never predicted. A player's commands wait until
    /// the player's data has been sent, or has failed to be. What cannot be sent is dropped with a warning.
    template <class Record>
    void SendPlayerData(PlayerSlot player, const Record& record) {
        Send(PlaceOf(player), true, Encode(record, MaxRecordBytes));
    }

    /// For the first local player, who need not be known yet.
    template <class Command>
    void SendCommand(const Command& command) {
        Send(0, false, EncodeCommand(command));
    }

    template <class Command>
    void SendCommand(PlayerSlot player, const Command& command) {
        Send(PlaceOf(player), false, EncodeCommand(command));
    }

private:
    template <class Command>
    std::optional<Bytes> EncodeCommand(const Command& command) const {
        return run ? Model().Commands.Encode(command) : std::nullopt;
    }

    const SimModel& Model() const;
    std::optional<size_t> PlaceOf(PlayerSlot player) const;
    void Send(std::optional<size_t> localPlayer, bool isPlayerData, std::optional<Bytes> content);

    std::shared_ptr<MatchRun> run;  ///< Shared with an update in progress, whose observers may shut it down.
    bool shuttingDown = false;
};

}  // namespace romp
