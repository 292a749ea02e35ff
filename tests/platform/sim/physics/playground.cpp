/*
 * Turns pieces of level JSON into a running `Simulation` and gathers what it reports. `Rules` is a
 * system inside that simulation: it moves the characters and copies signals into the lists of the
 * `Playground`, while a character's own hits come back through the callbacks that `Playground`
 * implements. Tests add entities to `Frame`, then call `Run`, which steps that same frame.
 */
#include "tests/platform/sim/physics/playground.h"

#include <fmt/core.h>

#include "platform/base/asset_source.h"
#include "platform/sim/frame/model_builder.h"

namespace romp {

class Playground::Rules final : public SimSystem,
                                public Handles<OnCollision3D, OnCollisionEnter3D, OnTriggerEnter3D, OnWaypointReached> {
public:
    // The simulation owns this object and the `Playground` owns the simulation, so the reference
    // holds as long as the `Playground` stays in place. Its const `Frame` pointer rules out a
    // move.
    explicit Rules(Playground& ground) : ground(ground) {}

    void Update(SimFrame& frame) override {
        for (auto [entity, mover] : frame.Each<CharacterMover>())
            CharacterMover::Move(frame, entity, ground.Heading, &ground);
    }
    // Unlike `Hits`, these lists are not cleared by `Run`; they grow over all ticks until a test
    // clears them.
    void Handle(SimFrame&, const OnCollision3D& signal) override { ground.Collisions.push_back(signal); }
    void Handle(SimFrame&, const OnCollisionEnter3D& signal) override { ground.CollisionEntries.push_back(signal); }
    void Handle(SimFrame&, const OnTriggerEnter3D& signal) override { ground.TriggerEntries.push_back(signal); }
    void Handle(SimFrame&, const OnWaypointReached& signal) override {
        ground.WaypointsReached.push_back(signal.Reached);
    }

private:
    Playground& ground;
};

namespace {

std::unique_ptr<Simulation> Simulate(const std::string& objects, const std::string& navigation,
                                     const std::string& assets, std::unique_ptr<SimSystem> rules) {
    // Built once, at the first call, and shared by every playground of the process.
    static const SimModel model = ModelBuilder{}.Model;
    MemoryAssetSource source;
    // Doubled braces are literal ones to fmt. The objects are pasted between brackets, so they
    // must be a comma-separated list without brackets of its own.
    source.Add("levels/Playground.json",
               fmt::format(R"({{"Assets": {}, "Navigation": {}, "objects": [{}]}})", assets, navigation, objects));
    SystemList systems;
    systems.push_back(std::make_unique<PhysicsSystem>());
    systems.push_back(std::make_unique<NavigationSystem>());
    systems.push_back(std::move(rules));
    return std::make_unique<Simulation>(model,
                                        AssetDatabase::Load(model, source, AssetRef<SimMap>::FromName("Playground")),
                                        std::move(systems), MatchSetup{});
}

}  // namespace

std::string AndBox(std::string_view position, std::string_view size, std::string_view rotation) {
    // The arguments go in as position, rotation, size, which is not the order of the parameters.
    // All three are text, so a swap would still compile.
    return fmt::format(R"(, {{"Position": [{}], "Rotation": [{}], "StaticCollider": {{"Shape": {{"Box": [{}]}}}}}})",
                       position, rotation, size);
}

// Members are built in the order they are declared: the lists and `OnHit`, then `simulation`, then
// `Frame`, which needs the simulation.
Playground::Playground(const std::string& objects, const std::string& navigation, const std::string& assets)
    : simulation(Simulate(objects, navigation, assets, std::make_unique<Rules>(*this))),
      Frame(simulation->CreateFrame()) {}

EntityHandle Playground::AddCharacter(const FixedVector3& position) {
    const EntityHandle entity = AddKinematic(position, {SimShape::Capsule(0.4_fx, 1.5_fx)});
    Frame->Add<CharacterMover>(entity);
    return entity;
}

EntityHandle Playground::AddBall(const FixedVector3& position, const FixedVector3& velocity, Fixed radius) {
    const EntityHandle entity = AddKinematic(position, {SimShape::Sphere(radius)});
    Frame->Add(entity, SimBody{.Velocity = velocity});
    return entity;
}

EntityHandle Playground::AddKinematic(const FixedVector3& position, const SimCollider& collider) {
    const EntityHandle entity = Frame->Create();
    Frame->Add(entity, SimTransform{position});
    Frame->Add(entity, collider);
    return entity;
}

void Playground::Run(int ticks, const std::function<void()>& afterEach) {
    // An ASSERT inside `afterEach` leaves only that function, so the loop has to look for the
    // failure itself.
    for (int tick = 0; tick < ticks && !testing::Test::HasFatalFailure(); ++tick) {
        SCOPED_TRACE(testing::Message{} << "tick " << Frame->Number() + 1);
        Hits.clear();
        simulation->Step(*Frame, {});
        afterEach();
    }
}

bool Playground::OnCharacterCollision3D(SimFrame&, EntityHandle character, const SimHit& hit) {
    Hits.push_back(hit);
    // The hit is recorded before `OnHit` is asked, so it is kept even if the answer is false.
    return OnHit(character, hit);
}

void Playground::OnCharacterTrigger3D(SimFrame& frame, EntityHandle character, const SimHit& hit) {
    // `OnHit` is called for triggers too, but its answer is dropped.
    OnCharacterCollision3D(frame, character, hit);
}

}  // namespace romp
