/*
 * Plays a match tick by tick: random players choose input from the current frame, the simulation
 * advances it, and an observer gathers the figures for the report.
 */
#include "tools/match/headless_match.h"

#include "simulation/match_factory.h"
#include "tools/match/rollback_check.h"

namespace romp {

MatchReport HeadlessMatch::Play(const AssetSource& assets) const {
    const auto simulation = CreateSimulation(
        {Seed, AssetRef<SimMap>::FromName(Level), AssetRef<SimulationConfig>::FromName("DefaultSimulation")}, assets);
    const auto frame = simulation->CreateFrame();
    RandomPlayers players{Players, Seed, Hostile};
    RollbackCheck rollback{*simulation, Rollback};
    MatchObserver observer;

    while (frame->Number() < Ticks) {
        const RecordedTick input = players.Play(*frame);
        // Either branch advances the frame exactly once. A depth of 0 must stay out of the
        // rollback check, which needs at least one remembered tick.
        if (Rollback > 0) {
            rollback.Step(*frame, input);
        } else {
            simulation->Step(*frame, input.View());
        }
        observer.Observe(*frame);
    }
    return observer.Report(*frame);
}

}  // namespace romp
