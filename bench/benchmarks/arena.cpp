/*
 * Builds a level from a JSON template and runs a match on it in which a system stands in for the
 * players. CreateArenaSimulation formats the level into an in-memory asset source and appends
 * ArenaDriver to the game's systems. The Arena constructor places the characters and ticks the
 * match 600 times before handing it over. In each tick the driver reads positions from the frame
 * and writes inputs back into it, keeping no state of its own.
 */
#include "bench/benchmarks/arena.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/base/asset_source.h"
#include "platform/sim/frame/sim_transform.h"
#include "platform/sim/math/trigonometry.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/sim/physics/physics_queries.h"
#include "platform/sim/physics/sim_body.h"
#include "simulation/game_model.h"
#include "simulation/match_factory.h"
#include "simulation/model/character_components.h"
#include "simulation/model/globals.h"
#include "simulation/system_setup.h"

namespace romp {
namespace {

// A fmt format string, so the JSON's own braces are doubled and only corner, tiles and side are
// filled in. With 32 tiles a side, corner is -31 and side is 64: tile centres run from -31 to 31
// in steps of 2, and the walls stand 32 from the centre.
constexpr std::string_view LevelFormat = R"({{
    "Assets": {{"CharacterMoverConfig": {{"Runner": {{"MaxSpeed": 6}}}}}},
    "UserAsset": {{"SprintConfig": {{}}}},
    "objects": [
        {{"Position": [{corner}, -0.25, {corner}], "StaticCollider": {{"Shape": {{"Box": [2, 0.5, 2]}}}},
          "Repeat": [{{"Count": {tiles}, "Move": [2, 0, 0]}}, {{"Count": {tiles}, "Move": [0, 0, 2]}}]}},
        {{"Position": [0, 10, {tiles}], "StaticCollider": {{"Shape": {{"Box": [{side}, 20, 1]}}, "Tag": "Wall"}},
          "Repeat": [{{"Count": 4, "Turn": 90}}]}},
        {{"Position": [0, 0.5, -21], "Repeat": [{{"Count": 8, "Move": [0, 0, 6]}}],
          "SimCollider": {{"Shape": {{"Box": [3, 0.5, 3]}}}},
          "Platform": {{"Config": {{"MovementAxis": "X", "MovementAmplitude": 4,
                                    "XMovementCurve": [[0, 0], [1, 1, "Out"], [3, -1, "InOut"], [4, 0, "In"]]}}}}}},
        {{"Position": [8, 2, 8], "Repeat": [{{"Count": 4, "Turn": 90}}], "SimCollider": {{"Shape": {{"Sphere": 1}}}},
          "SimBody": {{"Restitution": 0.6}}, "ForceReceiver": {{"ForceLimit": 5}}}}
    ]}})";

/// Beyond sixteen, characters share the circles, because a wider one would not fit between the walls.
Fixed CircleRadius(int character) { return 4 + 1.5_fx * (character % 16); }

/// Stands in for the players, and casts the two rays of a bot's probes. The game's ledge probe is the third.
class ArenaDriver final : public SimSystem {
public:
    void Update(SimFrame& frame) override {
        int character = 0;
        for (auto [entity, transform, input] : frame.Each<const SimTransform, InputHolder>()) {
            const FixedVector2 outward = transform.Position.XZ().Normalized();
            // How far the character is outside its circle, negative when it is inside.
            const Fixed astray = Dot(transform.Position.XZ(), outward) - CircleRadius(character);
            // Each character jumps every 90 ticks, five ticks before the one with the next lower
            // index: character 0 at 90, character 1 at 85. The index is raised only here, after
            // CircleRadius has used it.
            const bool jump = (frame.Number() + 5 * character++) % 90 == 0;
            // The tangent (-Y, X) drives the character round, and the second term pulls it back to
            // its circle. The pull is clamped to the tangent's length: 0.5 outside gives half a
            // unit inwards, 3 outside gives one.
            input.SetInput(FixedVector2{-outward.Y, outward.X} - outward * Clamp(astray, -1, 1), jump, false);

            const FixedVector3 forward = transform.Forward();
            const FixedVector3 up = FixedVector3::Up();
            // The results go unused, so DoNotOptimize keeps the compiler from dropping the casts.
            benchmark::DoNotOptimize(Raycast(frame, transform.Position + 2 * up + 0.75_fx * forward, -up, 4));
            benchmark::DoNotOptimize(Raycast(frame, transform.Position + 0.5_fx * up, forward, 1));
        }
        if (frame.Number() % 120 != 0) return;
        for (auto [ball, body] : frame.Each<SimBody>()) {
            const Fixed bearing = frame.Random().Next(0_fx, 360_fx);
            // Sine and cosine of one bearing make the horizontal speed 8 in whatever direction the
            // ball is kicked.
            body.Velocity = {8 * Sin(bearing), 5, 8 * Cos(bearing)};
        }
    }
};

std::unique_ptr<Simulation> CreateArenaSimulation(int tilesPerSide) {
    MemoryAssetSource source{&ShippedAssets()};
    source.Add("levels/Arena.json",
               fmt::format(LevelFormat, fmt::arg("tiles", tilesPerSide), fmt::arg("side", 2 * tilesPerSide),
                           fmt::arg("corner", 1 - tilesPerSide)));
    SystemList systems = SystemSetup::CreateSystems();
    systems.push_back(std::make_unique<ArenaDriver>());
    return std::make_unique<Simulation>(GameModel(), LoadLevel(source, AssetRef<SimMap>::FromName("Arena")),
                                        std::move(systems), MatchSetup{});
}

}  // namespace

// The simulation creates the frame, so it must be initialised first, which the order of the
// members in the class ensures.
Arena::Arena(ArenaSize size) : simulation(CreateArenaSimulation(size.TilesPerSide)), frame(simulation->CreateFrame()) {
    for (int character = 0; character < size.Characters; ++character) {
        const EntityHandle entity = frame->Create(AssetRef<EntityTemplate>::FromName("PlayerCharacter"));
        frame->Add<InputHolder>(entity);
        frame->Add<DeathState>(entity);
        frame->Add<RespawnRequest>(entity);
        frame->Add<RespawnPosition>(entity);
        // Steps of 137 degrees, near the golden angle, spread the characters out: the first three
        // start at 0, 137 and 274 degrees on radii 4, 5.5 and 7.
        const Fixed bearing = 137 * character;
        frame->Get<SimTransform>(entity).Position =
            FixedVector3{Sin(bearing), 0, Cos(bearing)} * CircleRadius(character);
        // The level defines Runner with a MaxSpeed of 6, which leaves room above the 5 that
        // IsLively asks of a running character.
        frame->Get<CharacterMover>(entity).Config = AssetRef<CharacterMoverConfig>::FromName("Runner");
    }
    for (int tick = 0; tick < 600; ++tick) Tick();
}

std::unique_ptr<SimFrame> Arena::CopyFrame() const {
    std::unique_ptr<SimFrame> copy = simulation->CreateFrame();
    copy->CopyFrom(*frame);
    return copy;
}

bool Arena::IsLively() const {
    for (auto [entity, transform] : frame->Each<SimTransform>()) {
        // The floor's top lies at height 0, so anything below -1 has left the arena.
        if (transform.Position.Y < -1) return false;
    }
    int running = 0;
    for (auto [character, mover] : frame->Each<CharacterMover>()) running += mover.Velocity.XZ().Length() > 5 ? 1 : 0;
    // Needs more than half: of 16 characters, 9 running will do and 8 will not.
    return MatchState(*frame) == GameState::Running && 2 * running > frame->Each<CharacterMover>().Count();
}

}  // namespace romp
