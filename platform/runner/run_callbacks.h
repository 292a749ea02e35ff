#pragma once

#include <span>
#include <string>

#include "platform/base/observer_list.h"
#include "platform/net/relay/relayed_tick.h"
#include "platform/runner/event_dispatcher.h"

namespace romp {

class SimFrame;

/// Asks for one local player's input of one tick. A request left unanswered means that nothing is held.
struct InputRequest {
    PlayerSlot Player;
    int Tick = 0;
    RawInput Answer;

    /// A repeatable input also stands in for later ones that are late.
    template <class GameInput>
    void SetInput(const GameInput& input, bool repeatable = true) {
        Answer = RawInput::Of(Encode(input, RawInput::MaxBytes).value(), repeatable);
    }
};

/// This peer's verified frame was not that of most others.
struct ChecksumError {
    std::string Text;
    std::span<const SimFrame* const> Frames;  ///< This peer's frame of that tick, if it still has it.
};

/// What a runner reports. All of it comes from its Update, except OnGameDestroyed; any observer may shut it down.
struct RunCallbacks {
    /// The frames and the local players exist. Someone who comes late has caught up by now, without events.
    ObserverList<> OnGameStarted;
    /// Follows OnGameStarted when the match was already under way.
    ObserverList<> OnGameResynced;
    /// A run whose game had started is being shut down. The frames can still be read.
    ObserverList<> OnGameDestroyed;

    ObserverList<InputRequest&> OnPollInput;
    ObserverList<const SimFrame&> OnTickVerified;
    /// A rollback changed the predicted frame: here it is before and after, at the same tick, for smoothing.
    ObserverList<const SimFrame&, const SimFrame&> OnPredictionCorrected;
    /// Delivered when all of an update's ticks have run.
    EventDispatcher Events;
    /// Ends every update of a started game, whether or not a tick ran.
    ObserverList<> OnUpdateView;

    /// At most once in a run, which goes on.
    ObserverList<const ChecksumError&> OnChecksumError;
    /// The client is out of the match, for this reason. The run stands still until it is shut down.
    ObserverList<const std::string&> OnPluginDisconnect;
};

}  // namespace romp
