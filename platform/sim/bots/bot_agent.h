#pragma once

#include <array>

#include "platform/sim/bots/hfsm_root.h"
#include "platform/sim/frame/asset_handle.h"

namespace romp {

/// Makes its entity a bot: where it stands in its behaviour graph.
struct BotAgent {
    AssetRef<HfsmRoot> Root;                             ///< None until the agent is initialised.
    int32_t CurrentState = 0;                            ///< The innermost one.
    std::array<Fixed, HfsmRoot::MaxDepth> StateTimes{};  ///< Seconds in each current state, outermost first.

    ROMP_FIELDS(Root, CurrentState, StateTimes)
    ROMP_PROTOTYPE_FIELDS()

    /// Enters the root's first state.
    void Initialize(SimFrame& frame, EntityHandle bot, const AIContext& context, AssetRef<HfsmRoot> root);

    /// Takes the first transition that fires, asking outer states before inner ones, and then runs the update actions
    /// of the states that the bot is now in, from the outside in.
    void Update(SimFrame& frame, Fixed deltaTime, EntityHandle bot, const AIContext& context);
};

}  // namespace romp
