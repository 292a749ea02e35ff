/*
 * Checks the geometry under the physics: rays and capsules against single solids, the grid that
 * finds static boxes, and the reading of static colliders from JSON. Most tests take random
 * samples and compare two ways to the same answer, such as a direct result against a slow search,
 * or a box against the same box turned. Counters of hits and touches make sure that the samples
 * reached the case in question.
 */
#include <gmock/gmock.h>

#include "platform/base/json_read.h"
#include "platform/sim/physics/neighbours.h"
#include "platform/sim/physics/static_world.h"
#include "tests/support/json_errors.h"
#include "tests/support/real_numbers.h"

namespace romp {
namespace {

// The touch test below picks boxes and the triangle from this list by index, so a new solid
// belongs at the end.
std::vector<Solid> SampleSolids() {
    // The slab is thinner than the capsules are tall, so that they can reach past it above and below at once.
    return {Solid{SimShape::Box({3, 1, 2}), {0, 0, 0}, {}},
            Solid{SimShape::Box({3, 0.6_fx, 2}), {0, 0.5_fx, 0}, {}},
            Solid{SimShape::Box({3, 0.5_fx, 2}, {0, 0.5_fx, 0}), {0, 0, 0}, FixedQuaternion::FromEuler({25, 40, 70})},
            Solid{SimShape::Sphere(1.5_fx), {0, 0, 0}, {}},
            Solid{SimShape::Capsule(0.8_fx, 3), {0, -1, 0}, {}},
            Solid{SolidTriangle{{{{-2, -1, -2}, {2, 0, -1}, {0, 1, 3}}}}}};
}

// A capsule without height or radius is a point, so its gap is the distance to the surface,
// negative inside. The reach of 100 is far more than the samples need; a shorter one could leave
// no contact to dereference.
Fixed GapToPoint(const Solid& solid, const FixedVector3& point) { return solid.ContactWith({point, 0, 0}, 100)->Gap; }

TEST(Solid, RaysAndContactsAgreeOnWhereTheSurfaceIs) {
    SimRandom random{5};
    for (const Solid& solid : SampleSolids()) {
        int hits = 0;
        for (int sample = 0; sample < 600; ++sample) {
            const SimRay ray{RandomVector(random, 3), RandomVector(random, 1).Normalized(), 4};
            const std::optional<RayEntry> entry = solid.Cast(ray);
            if (GapToPoint(solid, ray.Origin) < 0) {
                ASSERT_FALSE(entry) << "a ray does not hit what it starts inside";
                continue;
            }
            const Fixed clear = entry ? entry->Distance : ray.Length;
            // Walks the ray in steps of 0.1 up to the hit, or to its end without one. A point
            // inside the solid on the way means that the ray met the surface too late or missed
            // it.
            for (Fixed at = 0; at < clear; at += 0.1_fx) ASSERT_GT(Real(GapToPoint(solid, ray.At(at))), -0.003);
            if (!entry) continue;
            ++hits;
            // One unit out along the normal from the point of entry, the gap must be 1. This fails
            // if the point is off the surface, and also if the normal is tilted or points inwards.
            ASSERT_NEAR(Real(GapToPoint(solid, ray.At(entry->Distance) + entry->Normal)), 1, 0.003);
        }
        EXPECT_GT(hits, 20);
    }
}

TEST(Solid, APointAlongARayIsRoundedAsAnyProductIs) {
    SimRandom random{8};
    for (int sample = 0; sample < 1000; ++sample) {
        const SimRay ray{RandomVector(random, WorldLimit), RandomVector(random, 1).Normalized(), WorldLimit};
        const Fixed distance = random.Next(-WorldLimit, WorldLimit);
        // Compared without a tolerance: `At` must give the same bits as the plain product and sum,
        // for distances behind the origin too.
        ASSERT_EQ(ray.At(distance), ray.Origin + ray.Direction * distance);
    }
}

TEST(Solid, ARayAlongAnAxisMeetsAnUnturnedBoxAtTheExactDistance) {
    SimRandom random{9};
    const FixedVector3 axes[] = {FixedVector3::Right(), -FixedVector3::Right(),  FixedVector3::Up(),
                                 -FixedVector3::Up(),   FixedVector3::Forward(), -FixedVector3::Forward()};
    for (int sample = 0; sample < 300; ++sample) {
        const FixedVector3 direction = axes[sample % 6];
        const FixedVector3 halfSize{random.Next(0.1_fx, 3), random.Next(0.1_fx, 3), random.Next(0.1_fx, 3)};
        const FixedVector3 center = RandomVector(random, 5);
        // The size is twice a drawn half size, so that halving it loses no bit and the faces lie
        // exactly where the test expects them.
        const Solid box{SimShape::Box(2 * halfSize), center, {}};
        const Fixed gap = random.Next(0, 4);
        // Anywhere on the face that the ray comes to, edges included.
        FixedVector3 origin =
            center + FixedVector3{random.Next(-halfSize.X, halfSize.X), random.Next(-halfSize.Y, halfSize.Y),
                                  random.Next(-halfSize.Z, halfSize.Z)};
        // The dot product picks the half size along the ray's axis. With a half size of 1.5, a ray
        // straight down and a gap of 2, `along` is 3.5: the origin is 3.5 above the centre and the
        // face is met after 2.
        const Fixed along = Dot(halfSize, Abs(direction)) + gap;
        for (int axis = 0; axis < 3; ++axis) {
            if (direction[axis] != 0) origin[axis] = center[axis] - direction[axis] * along;
        }
        // With a gap of 0 the ray starts on the face and must still hit, at distance 0.
        const std::optional<RayEntry> entry = box.Cast({origin, direction, gap + 1});
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->Distance, gap);
        ASSERT_EQ(entry->Normal, -direction);
        // A ray shorter by the smallest step must miss, so the end of a ray is exact as well.
        ASSERT_FALSE(box.Cast({origin, direction, gap - Fixed::FromRaw(1)})) << "falls short by a step";
    }
}

// A box turned half about Y is the same box, but a ray meets it the long way, along every axis.
TEST(Solid, ARayStraightUpOrDownMeetsAnUnturnedBoxAsItMeetsTheSameBoxTurned) {
    SimRandom random{13};
    const FixedQuaternion halfTurn{0, 1, 0, 0};
    // Exactly one, a step below it, two steps above it, and no movement at all: directions that
    // are almost of unit length must give the same result as on the turned box, too.
    const Fixed speeds[] = {1, 1 - Fixed::FromRaw(1), 1 + Fixed::FromRaw(2), 0};
    int hits = 0;
    for (int sample = 0; sample < 2000; ++sample) {
        const FixedVector3 halfSize{random.Next(0_fx, 3), random.Next(0_fx, 3), random.Next(0_fx, 3)};
        const FixedVector3 center = RandomVector(random, 5);
        const Solid box{SimShape::Box(2 * halfSize), center, {}};
        const Solid turned{SimShape::Box(2 * halfSize), center, halfTurn};
        // From above, below and inside, beside the box, and within a step of its sides and of its faces.
        FixedVector3 offset{random.Next(-halfSize.X, halfSize.X), random.Next(-8_fx, 8),
                            random.Next(-halfSize.Z, halfSize.Z)};
        // Doubling the offset carries many of the rays past the sides, where they must miss.
        if (sample % 3 == 0) offset = offset * 2;
        // Picks a side or the middle, then shifts by one raw step or none. For a half size of 1.5
        // this gives 1.5 itself and the values just inside and just outside it.
        if (sample % 5 == 0) offset.X = halfSize.X * random.Next(-1, 2) + Fixed::FromRaw(random.Next(-1, 2));
        if (sample % 7 == 0) offset.Z = halfSize.Z * random.Next(-1, 2) + Fixed::FromRaw(random.Next(-1, 2));
        if (sample % 11 == 0) offset.Y = halfSize.Y * random.Next(-1, 2) + Fixed::FromRaw(random.Next(-1, 2));
        const Fixed speed = speeds[sample % 4];
        Fixed length = random.Next(0_fx, 8);
        // And rays up from below that end on the face they come to.
        if (sample % 4 == 0 && sample % 3 == 1) {
            offset.Y = -halfSize.Y - random.Next(0_fx, 4);
            // With a half height of 1 and a draw of 2.5, the ray starts at -3.5 and is 2.5 long,
            // so it ends on the lower face at -1.
            length = -halfSize.Y - offset.Y;
        }
        const FixedVector3 origin = center + offset;
        const SimRay ray{origin, {0, sample % 2 == 0 ? speed : -speed, 0}, length};
        const std::optional<RayEntry> entry = box.Cast(ray);
        const std::optional<RayEntry> expected = turned.Cast(ray);
        // Whether there is a hit at all has to agree first, since the results are dereferenced
        // below.
        ASSERT_EQ(entry.has_value(), expected.has_value()) << "sample " << sample;
        if (!entry) continue;
        ++hits;
        ASSERT_EQ(entry->Distance, expected->Distance) << "sample " << sample;
        ASSERT_EQ(entry->Normal, expected->Normal) << "sample " << sample;
    }
    EXPECT_GT(hits, 200);
}

TEST(Solid, ACapsuleIsAsNearAsTheNearestSphereAlongIt) {
    SimRandom random{6};
    for (const Solid& solid : SampleSolids()) {
        for (int sample = 0; sample < 300; ++sample) {
            SolidCapsule capsule{RandomVector(random, 3), 1, 0.4_fx};
            Fixed nearest = Fixed::MaxValue();
            // 1/64 is a whole number of raw steps, so the sweep takes in both ends of the
            // capsule's axis exactly, 65 points in all.
            for (Fixed up = 0; up <= 1; up += 1_fx / 64) {
                nearest = Min(nearest, GapToPoint(solid, capsule.Base + FixedVector3{0, up, 0}));
            }
            const Contact contact = *solid.ContactWith(capsule, 100);
            // Once the axis itself enters the solid, the deepest single point no longer tells how
            // far the whole capsule has to move, so only the check below applies there.
            if (nearest > 0.02_fx) {
                ASSERT_NEAR(Real(contact.Gap), Real(nearest - capsule.Radius), 0.005);
            }
            // The gap is signed: -0.3 moves the capsule 0.3 out along the normal, and 0.5 moves it
            // that far in until it touches. Either way it must not end up inside.
            capsule.Base -= contact.Normal * contact.Gap;
            ASSERT_GT(Real(solid.ContactWith(capsule, 100)->Gap), -0.005) << "the normal leads out";
        }
    }
}

TEST(Solid, ABoxOrTriangleWithinATouchIsFoundWithinTheTouchReach) {
    const std::vector<Solid> sample = SampleSolids();
    // The boxes and the triangle of the samples, and a wide, slightly tilted box whose surface is
    // far from its centre.
    const Solid solids[] = {
        sample[0], sample[1], sample[2], sample[5],
        Solid{SimShape::Box({400, 0.5_fx, 300}), {0, 0, 0}, FixedQuaternion::FromEuler({3, 10, 0})}};
    SimRandom random{9};
    for (const Solid& solid : solids) {
        int touches = 0;
        for (int sample = 0; sample < 2000; ++sample) {
            // One capsule in eight is much larger than the rest, since `TouchReach` depends on the
            // radius.
            const Fixed radius = sample % 8 == 0 ? random.Next(1, 60) : random.Next(0.1_fx, 1);
            SolidCapsule capsule{RandomVector(random, 4), random.Next(0, 2), radius};
            // Brought to within rounding of a touch, where it decides.
            const Contact start = *solid.ContactWith(capsule, 1000);
            const Fixed wanted = TouchGap + Fixed::FromRaw(random.Next(-100, 100));
            // Moves along the normal by the difference: from a gap of 2 to a wanted 0.01 it goes
            // 1.99 towards the solid. The wanted gap is up to 100 raw steps, about 0.0015, to
            // either side of `TouchGap`.
            capsule.Base += start.Normal * (wanted - start.Gap);

            // The wide reach serves as the reference. The search with `TouchReach` may find less,
            // but never miss a touch or report it differently.
            const std::optional<Contact> far = solid.ContactWith(capsule, 0.22_fx);
            const std::optional<Contact> near = solid.ContactWith(capsule, TouchReach(radius));
            if (!far || far->Gap > TouchGap) {
                // Without a touch the short search may come back empty, but what it does return
                // must match the wide one.
                ASSERT_TRUE(!near || (far && near->Gap == far->Gap));
                continue;
            }
            ++touches;
            ASSERT_TRUE(near);
            ASSERT_EQ(near->Normal, far->Normal);
            ASSERT_EQ(near->Gap, far->Gap);
            ASSERT_EQ(near->FaceUp, far->FaceUp);
        }
        EXPECT_GT(touches, 300);
    }
}

TEST(StaticGrid, FindsEachOverlappingBoxExactlyOnce) {
    SimRandom random{7};
    const auto randomBox = [&](Fixed size) {
        const FixedVector3 corner = RandomVector(random, 40);
        return SimBounds::Between(corner, corner + RandomVector(random, size));
    };
    // The first box is a thousand units wide and so shares many places with a region; it still has
    // to be reported once.
    std::vector<SimBounds> boxes{{{-500, -41, -500}, {500, -38, 500}}};
    while (boxes.size() < 400) boxes.push_back(randomBox(12));
    const StaticGrid grid{boxes};

    for (int sample = 0; sample < 200; ++sample) {
        const SimBounds region = randomBox(20);
        std::vector<size_t> expected, found;
        for (size_t index = 0; index < boxes.size(); ++index) {
            if (boxes[index].Overlaps(region)) expected.push_back(index);
        }
        grid.ForEachIn(region, [&](size_t index) { found.push_back(index); });
        // The grid visits boxes in its own order, while `expected` is by index. A box reported
        // twice is still there twice after sorting, so it fails the comparison.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}

// Which of two boxes a search meets first can decide what a query finds, so the order is part of the grid's promise:
// by the first cell that a box and the region share, cells by y, z and x, and then by index. Here the cells are the
// two-unit cubes from the corner at -40, and a thin region, like a ray straight down, takes a column of them.
TEST(StaticGrid, VisitsBoxesByTheFirstCellTheyShareWithTheRegionAndThenByIndex) {
    SimRandom random{11};
    const auto randomBox = [&](const FixedVector3& size) {
        const FixedVector3 corner = RandomVector(random, 36);
        return SimBounds{corner, corner + FixedVector3{random.Next(0_fx, size.X), random.Next(0_fx, size.Y),
                                                       random.Next(0_fx, size.Z)}};
    };
    // Random boxes start no lower than -36, so it is the first box that fixes the corner of the
    // grid at -40, on which `cellOf` relies.
    std::vector<SimBounds> boxes{{{-40, -40, -40}, {-39, -39, -39}}, {{39, 39, 39}, {40, 40, 40}}};
    while (boxes.size() < 600) boxes.push_back(randomBox({5, 3, 5}));
    const StaticGrid grid{boxes};
    // Shifts the range to start at 0, then halves and rounds down in one shift: -37.5 becomes 2.5
    // and falls in cell 1, and 3 becomes 43 and falls in cell 21.
    const auto cellOf = [](Fixed at) { return (at.Raw + (40 << Fixed::FractionBits)) >> (Fixed::FractionBits + 1); };

    for (int sample = 0; sample < 400; ++sample) {
        const Fixed across = sample % 2 == 0 ? 0.002_fx : 6;
        const SimBounds region = randomBox({across, 12, across});
        std::vector<std::tuple<int64_t, int64_t, int64_t, size_t>> expected;
        for (size_t index = 0; index < boxes.size(); ++index) {
            if (!boxes[index].Overlaps(region)) continue;
            // The overlap begins at the larger of the two low corners, and the cell there is the
            // first one shared. For a box from x = -3 and a region from x = 1 that is x = 1, in
            // cell 20.
            const FixedVector3 shared = Max(boxes[index].Low, region.Low);
            expected.emplace_back(cellOf(shared.Y), cellOf(shared.Z), cellOf(shared.X), index);
        }
        std::ranges::sort(expected);
        std::vector<size_t> expectedOrder, found;
        for (const auto& key : expected) expectedOrder.push_back(std::get<3>(key));
        grid.ForEachIn(region, [&](size_t index) { found.push_back(index); });
        // Not sorted first, unlike in the test before, because the order itself is what is
        // compared.
        ASSERT_EQ(found, expectedOrder) << "sample " << sample;
    }
}

TEST(StaticGrid, AFaceIsPartOfTheBoxAtEveryHeight) {
    const StaticGrid grid{{{{-3, -0.5_fx, -3}, {3, 0, 3}}, {{-3, 3, -3}, {3, 3.5_fx, 3}}}};
    const Fixed step = Fixed::FromRaw(1);
    // The boxes span -0.5 to 0 and 3 to 3.5. Each face is tried at its own height, where it
    // counts, and one raw step outside, where nothing is found.
    const std::pair<Fixed, int> cases[] = {{0, 1}, {step, 0}, {-0.5_fx, 1}, {-0.5_fx - step, 0}, {3, 1}, {3 - step, 0}};
    for (const auto& [height, expected] : cases) {
        int found = 0;
        // The region is flat, with the same height below and above; that is still a region and not
        // an inside-out one.
        grid.ForEachIn({{0.5_fx, height, 0.5_fx}, {1, height, 1}}, [&](size_t) { ++found; });
        EXPECT_EQ(found, expected) << "at height " << Real(height);
    }
}

TEST(StaticGrid, AnInsideOutRegionHoldsNothing) {
    const StaticGrid grid{{{{-30, -1, -30}, {30, 0, 30}}, {{-3, 0, -3}, {3, 20, 3}}}};
    for (int axis = 0; axis < 3; ++axis) {
        SimBounds region{{-10, -1, -10}, {10, 10, 10}};
        // Along X the region now runs from 10 to -10. The floor from -30 to 30 would pass a plain
        // comparison of lows with highs, as -30 <= -10 and 30 >= 10, so the grid has to refuse the
        // region as such.
        std::swap(region.Low[axis], region.High[axis]);
        int found = 0;
        grid.ForEachIn(region, [&](size_t) { ++found; });
        EXPECT_EQ(found, 0) << "inside out along axis " << axis;
    }
}

TEST(StaticCollider, RefusesWhatCannotBeBuilt) {
    // Each text is paired with a part of its error, in most cases with the path to the fault. In
    // the last two there is a single vertex: index 1 names none, while 0, 0, 0 names it three
    // times and spans no area.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Tag": "Wall"})", "needs a Shape"},
        {R"({"Shape": {"Box": [1, 0, 1]}})", "Shape.Box[1]: a size must be above 0"},
        {R"({"Shape": {"Box": [1, 1, 1], "Sphere": 1}})", "Shape: expected one of"},
        {R"({"Shape": {"Sphere": 1}, "Layer": 32})", "Layer: a layer is 0 to 31"},
        {R"({"Shape": {"Mesh": {"Vertices": [[0, 0, 0]], "Triangles": [[0, 0, 1]]}}})", "Triangles[0]: names a vertex"},
        {R"({"Shape": {"Mesh": {"Vertices": [[0, 0, 0]], "Triangles": [[0, 0, 0]]}}})", "Triangles[0]: has no area"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(JsonErrorOf([&] { ReadJsonAs<StaticCollider>(Json::Parse(bad.first, "level")); }),
                    testing::HasSubstr(bad.second));
    }
}

}  // namespace
}  // namespace romp
