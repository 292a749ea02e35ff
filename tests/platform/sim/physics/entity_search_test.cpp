#include <vector>

#include "platform/sim/physics/solid_search.h"
#include "tests/platform/sim/physics/playground.h"

namespace romp {
namespace {

/// What a search near `region` must find: every entity's collider whose solid's box overlaps it, looked at one by one.
std::vector<EntityHandle> EveryEntityNear(const SimFrame& frame, const SimBounds& region) {
    std::vector<EntityHandle> near;
    for (auto [entity, transform, collider] : frame.Each<SimTransform, SimCollider>()) {
        const Solid solid{collider.Shape, transform.Position, transform.Rotation};
        if (collider.Enabled && solid.Bounds().Overlaps(region)) near.push_back(entity);
    }
    return near;
}

std::vector<EntityHandle> EntitiesFoundNear(const SimFrame& frame, const SimBounds& region) {
    std::vector<EntityHandle> found;
    ForEachEntitySolidIn(frame, region, AllLayers, {},
                         [&](const ColliderInfo& info, const Solid&) { found.push_back(info.Entity); });
    return found;
}

// However the rules move, reshape, make and remove entities, and however far out they put them, a search finds the
// same entities, in the same order, as looking at each.
TEST(EntitySearch, FindsWhatLookingAtEveryEntityFinds) {
    Playground ground{"{}"};
    SimFrame& frame = *ground.Frame;
    SimRandom random{19};
    const auto somewhere = [&] { return random.Next(0, 20) == 0 ? AwkwardVector(random) : RandomVector(random, 60); };
    const auto someShape = [&] {
        const Fixed size = random.Next(0, 20) == 0 ? WorldLimit : random.Next(0.1_fx, 4_fx);
        switch (random.Next(0, 3)) {
            case 0: return SimShape::Sphere(size, RandomVector(random, 1));
            case 1: return SimShape::Capsule(random.Next(0.1_fx, 1_fx), size);
            default: return SimShape::Box({size, random.Next(0.1_fx, 4_fx), size}, RandomVector(random, 1));
        }
    };
    // Handles that a restored snapshot has made stale stay in the list: the frame ignores them.
    std::vector<EntityHandle> entities;
    for (int made = 0; made < 150; ++made) entities.push_back(ground.AddKinematic(somewhere(), {someShape()}));
    Bytes snapshot = frame.Serialize();

    for (int round = 0; round < 2000 && !testing::Test::HasFailure(); ++round) {
        const EntityHandle some = entities[random.Next(0, static_cast<int>(entities.size()))];
        switch (random.Next(0, 9)) {
            case 0:
                if (auto* transform = frame.TryGet<SimTransform>(some)) {
                    transform->Position = somewhere();
                    transform->Rotation = FixedQuaternion::FromEuler(RandomVector(random, 180));
                }
                break;
            case 1:
                if (auto* collider = frame.TryGet<SimCollider>(some)) collider->Shape = someShape();
                break;
            case 2:
                // As a rule that searches from each entity, and then moves it on.
                for (auto [entity, transform] : frame.Each<SimTransform>()) {
                    EntitiesFoundNear(frame, {transform.Position, transform.Position});
                    transform.Position += RandomVector(random, 3);
                }
                break;
            case 3: frame.Remove<SimCollider>(some); break;
            case 4: frame.Set(some, SimCollider{someShape()}); break;
            case 5:
                frame.Destroy(some);
                std::ranges::replace(entities, some, ground.AddKinematic(somewhere(), {someShape()}));
                break;
            case 6: snapshot = frame.Serialize(); break;
            case 7: ASSERT_TRUE(frame.Deserialize(snapshot)); break;
            default:
                // A write through a reference taken before a search is seen, if it is a short one.
                if (auto* transform = frame.TryGet<SimTransform>(some)) {
                    EntitiesFoundNear(frame, {transform->Position, transform->Position});
                    transform->Position += RandomVector(random, EntityGrid::Slack / 2);
                }
        }
        const FixedVector3 corner = random.Next(0, 20) == 0 ? AwkwardVector(random) : RandomVector(random, 70);
        const SimBounds region =
            SimBounds::Between(corner, corner + RandomVector(random, random.Next(0, 10) == 0 ? 200 : 8));
        ASSERT_EQ(EntitiesFoundNear(frame, region), EveryEntityNear(frame, region)) << "round " << round;
    }
}

// However the grid was filled before, an entity is found after a move shorter than the grid's slack that it never
// heard of, and a turned box is found where its rounded box overlaps a search, though that lies beyond its reach.
TEST(EntitySearch, FindsWhatTheGridCouldMiss) {
    Playground ground{"{}"};
    SimFrame& frame = *ground.Frame;
    const EntityHandle ball = ground.AddKinematic({}, {SimShape::Sphere(1)});
    EntitiesFoundNear(frame, {{}, {}});
    frame.Get<SimTransform>(ball).Position.X = 0.999_fx;
    SimTransform& unnoted = frame.Get<SimTransform>(ball);
    EntitiesFoundNear(frame, {{}, {}});
    unnoted.Position.X += EntityGrid::Slack;
    EXPECT_EQ(EntitiesFoundNear(frame, {{2.1_fx, 0, 0}, {2.15_fx, 0, 0}}), std::vector{ball});

    const auto raw = [](int64_t x, int64_t y, int64_t z) {
        return FixedVector3{Fixed::FromRaw(x), Fixed::FromRaw(y), Fixed::FromRaw(z)};
    };
    const SimShape shape = SimShape::Box(raw(261191, 259422, 235178), raw(-30317, -26630, 57726));
    const FixedQuaternion turn = FixedQuaternion::FromEuler(raw(-2645271, 3538620, 6172922));
    const EntityHandle box = ground.AddKinematic({20, 0, 20}, {shape});
    frame.Get<SimTransform>(box).Rotation = turn;
    const SimBounds bounds = Solid{shape, {20, 0, 20}, turn}.Bounds();
    ASSERT_GT(bounds.High.X, Fixed{20} + shape.Reach);
    EXPECT_EQ(EntitiesFoundNear(frame, {{bounds.High.X, bounds.Low.Y, bounds.Low.Z},
                                        {bounds.High.X + 1, bounds.High.Y, bounds.High.Z}}),
              std::vector{box});
}

// A write that the grid cannot see, through a reference taken before a search, is seen from the next tick on however
// far it moved the entity.
TEST(EntitySearch, SeesAnUnnotedWriteFromTheNextTick) {
    Playground ground{"{}"};
    SimFrame& frame = *ground.Frame;
    const EntityHandle entity = ground.AddKinematic({}, {SimShape::Sphere(1)});
    SimTransform& transform = frame.Get<SimTransform>(entity);
    ASSERT_EQ(EntitiesFoundNear(frame, {{}, {}}), std::vector{entity});
    const FixedVector3 far{30, 0, 30};
    transform.Position = far;

    ground.Run(1);
    EXPECT_EQ(EntitiesFoundNear(frame, {far, far}), std::vector{entity});
}

}  // namespace
}  // namespace romp
