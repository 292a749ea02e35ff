/*
 * Builds the starting frame of a match and moves frames forward by one tick at a time. The
 * constructor checks the setup and runs the systems' hooks on one kept frame, of which
 * `CreateFrame` hands out copies. `Step` takes in the input of the slots before it updates the
 * enabled systems in list order.
 */
#include "platform/sim/frame/simulation.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/sim/assets/simulation_config.h"

namespace romp {
namespace {

FrameContext MakeContext(const SimModel& model, const AssetDatabase& assets, const SystemList& systems,
                         FrameSignals& signals, const MatchSetup& setup) {
    // Static because the context keeps a reference to it after this call returns.
    static const SimulationConfig defaults;
    const SimulationConfig* config = setup.Config ? assets.Find(setup.Config) : &defaults;
    if (!config) throw std::invalid_argument("The match names an unknown simulation configuration");
    if (setup.PlayerCount < 0 || setup.PlayerCount > MaxPlayers) throw std::invalid_argument("Bad player count");
    if (systems.size() > MaxSystems) throw std::invalid_argument("Too many systems");
    // The quotient is cut: at a `TickRate` of 60 a tick is 65536 / 60 = 1092 raw steps, so 60
    // ticks add up to 65520, just under a second.
    return {model, assets, *config, systems, signals, Fixed{1} / config->TickRate, setup.PlayerCount};
}

}  // namespace

// The context refers to `systems` and `signals`, and the first frame to the context, so the class
// must go on declaring them in this order.
Simulation::Simulation(const SimModel& model, std::shared_ptr<const AssetDatabase> matchAssets, SystemList matchSystems,
                       const MatchSetup& setup)
    : assets(std::move(matchAssets)),
      systems(std::move(matchSystems)),
      context(MakeContext(model, *assets, systems, signals, setup)),
      firstFrame(context, setup.Seed) {
    for (size_t place = 0; place < systems.size(); ++place) RunSystem(firstFrame, place, &SimSystem::OnInit);
    for (size_t place = 0; place < systems.size(); ++place) {
        if (firstFrame.IsSystemEnabled(static_cast<int>(place))) RunSystem(firstFrame, place, &SimSystem::OnEnabled);
    }
}

std::unique_ptr<SimFrame> Simulation::CreateFrame() const {
    auto frame = std::make_unique<SimFrame>(context, 0);
    frame->CopyFrom(firstFrame);
    return frame;
}

void Simulation::Step(SimFrame& frame, const TickInput& input, bool verified) {
    frame.events.BeginTick(++frame.state.Number, verified, localPlayers);
    // A write through a reference that was taken before a search goes unnoted; this bounds how long the grid can
    // miss it to the rest of its tick.
    frame.entities.NoteEveryEntity();
    for (int slot = 0; slot < context.PlayerCount; ++slot) TakeInput(frame, PlayerSlot::FromIndex(slot), input[slot]);

    // The setting is read at each system's turn, so disabling a later system stops it in this same
    // tick.
    for (size_t place = 0; place < systems.size(); ++place) {
        if (frame.IsSystemEnabled(static_cast<int>(place))) RunSystem(frame, place, &SimSystem::Update);
    }
    // A command lasts for one tick; left here, it would be found again in the next.
    for (std::any& command : frame.commands) command.reset();
}

void Simulation::TakeInput(SimFrame& frame, PlayerSlot player, const SlotInput& input) const {
    const int slot = player.Index();
    // Flags that fail the check become `None` as a whole; their declared bits are not kept.
    frame.state.PlayerFlags[slot] = IsDeclared(input.Flags) ? input.Flags : InputFlags::None;
    context.Model.ApplyInput(frame, slot, input.Input);

    if (!input.Command.empty()) {
        frame.commands[slot] = context.Model.Commands.Decode(input.Command);
        if (!frame.commands[slot].has_value())
            Log::Warning("A command of player {} is malformed and was dropped", slot);
    }
    // Handlers run before the higher slots are taken in, so those still show their old flags and
    // no command.
    if (!input.PlayerData.empty() && frame.SetPlayerData(player, input.PlayerData))
        frame.Raise(OnPlayerDataSet{player});
}

// What the system changed before it threw stays in the frame, and the next system runs on that.
void Simulation::RunSystem(SimFrame& frame, size_t place, void (SimSystem::*operation)(SimFrame&)) const {
    // A rule that fails does so on every peer at the same point, so the match can go on in step.
    try {
        (*systems[place].*operation)(frame);
    } catch (const std::exception& error) {
        Log::Error("System {} failed in tick {}: {}", place, frame.Number(), error.what());
    }
}

}  // namespace romp
