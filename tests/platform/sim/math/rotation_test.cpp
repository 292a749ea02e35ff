/*
 * Checks fixed-point vectors and quaternions against two kinds of reference. Double precision
 * shows that lengths, angles and turns are right within a tolerance. Plain versions of
 * normalising, looking and turning, written out here, must match the library's quick forms in
 * every bit, as simulations that differ by one bit drift apart. Inputs run from single raw steps
 * to nearly the whole range, with awkward values mixed in. A change to the rounding or the order
 * of operations in a plain version changes what the library is held to.
 */
#include <bit>
#include <numbers>

#include "platform/sim/math/scaled_components.h"
#include "tests/support/real_numbers.h"

namespace romp {
namespace {

/// `vector` turned about one axis, in double precision.
void Turn(std::array<double, 3>& vector, int axis, Fixed degrees) {
    const double radians = Real(degrees) * std::numbers::pi / 180;
    // The two axes that follow in the cycle. For Y these are Z and X, so a quarter turn takes
    // forward to right, as the library does.
    double& a = vector[(axis + 1) % 3];
    double& b = vector[(axis + 2) % 3];
    // Both new values need both old ones, so the pair is finished before either is assigned.
    std::tie(a, b) =
        std::pair{a * std::cos(radians) - b * std::sin(radians), a * std::sin(radians) + b * std::cos(radians)};
}

TEST(FixedVector, LengthDirectionAndAngleHoldFromTinyToHuge) {
    SimRandom random{2};
    // At 0.001 a vector is only some 65 raw steps long, so scaling has to come before squaring or
    // the precision is gone.
    for (const Fixed size : {0.001_fx, 1_fx, 1000_fx}) {
        for (int sample = 0; sample < 2000; ++sample) {
            const FixedVector3 vector = RandomVector(random, size);
            const double length = std::hypot(Real(vector.X), Real(vector.Y), Real(vector.Z));
            ASSERT_NEAR(Real(vector.Length()), length, FixedStep);
            ASSERT_NEAR(Real(vector.Normalized().X), Real(vector.X) / length, FixedStep);
            ASSERT_NEAR(Real(Angle(vector, FixedVector3::Up())),
                        std::acos(Real(vector.Y) / length) * 180 / std::numbers::pi, FixedStep);
        }
    }
    // A zero vector has no direction: it stays zero, and its angle to anything counts as 0.
    EXPECT_EQ(FixedVector3::Zero().Normalized(), FixedVector3::Zero());
    EXPECT_EQ(Angle(FixedVector3::Zero(), FixedVector3::Up()), 0);
}

/// A vector scaled to length 1 in the plain way, part by part in loops: the quicker form must give the very
/// same bits.
template <size_t Count>
std::array<Fixed, Count> PlainUnit(const std::array<Fixed, Count>& parts) {
    // The combined bits are as wide as the largest part, which is all the scaling needs.
    uint64_t anyBits = 0;
    for (const Fixed part : parts) anyBits |= Magnitude(part.Raw);
    // Brings the largest part to 30 bits. Raw 65536 has 17, so it moves 13 places up to 2^29. Four
    // squares then add up to at most 2^62, which fits.
    const int excessBits = static_cast<int>(std::bit_width(anyBits)) - 30;
    std::array<int64_t, Count> values;
    uint64_t squares = 0;
    for (size_t i = 0; i < Count; ++i) {
        values[i] = excessBits > 0 ? parts[i].Raw >> excessBits : parts[i].Raw << -excessBits;
        squares += static_cast<uint64_t>(values[i] * values[i]);
    }
    const auto length = static_cast<int64_t>(IntegerSqrt(squares));
    std::array<Fixed, Count> unit;
    // Only when every part is zero, where the division below would be by zero.
    if (length == 0) return unit;
    for (size_t i = 0; i < Count; ++i) {
        // Divides once and multiplies each part by the reciprocal. With one part of 2^29, the
        // reciprocal is 2^33, the product 2^62, and dropping 46 bits leaves 65536, which is 1.
        // Dividing each part directly could round differently.
        unit[i].Raw = RoundOff(WideProduct(values[i], (int64_t{1} << 62) / length), 62 - Fixed::FractionBits);
    }
    return unit;
}

TEST(FixedVector, UnitVectorsKeepTheirBitsFromTinyToHuge) {
    SimRandom random{8};
    const auto expectSame = [](const FixedVector3& vector, const FixedQuaternion& rotation) {
        const auto [x, y, z] = PlainUnit<3>({vector.X, vector.Y, vector.Z});
        ASSERT_EQ(vector.Normalized(), (FixedVector3{x, y, z}))
            << vector.X.Raw << " " << vector.Y.Raw << " " << vector.Z.Raw;
        // The flat vector is scaled by its own largest part, so a huge Y costs X and Z no
        // precision.
        const auto [flatX, flatZ] = PlainUnit<2>({vector.X, vector.Z});
        ASSERT_EQ(vector.XZ().Normalized(), (FixedVector2{flatX, flatZ}));
        // An identity ends the check here, after the vector parts have been compared.
        if (rotation.IsIdentity()) return;
        const auto [qx, qy, qz, qw] = PlainUnit<4>({rotation.X, rotation.Y, rotation.Z, rotation.W});
        ASSERT_EQ(rotation.Normalized(), (FixedQuaternion{qx, qy, qz, qw}));
    };
    for (int sample = 0; sample < 20000; ++sample) {
        const Fixed size = Fixed::FromRaw(int64_t{1} << random.Next(0, 62));
        const auto pick = [&] { return random.Next(-size, size); };
        expectSame({pick(), pick(), pick()}, {pick(), pick(), pick(), pick()});
        expectSame(AwkwardVector(random), AwkwardRotation(random));
    }
}

TEST(FixedQuaternion, EulerAnglesRollThenPitchThenYawAndComeBack) {
    EXPECT_TRUE(IsNear(FixedQuaternion::FromEuler({0, 90, 0}) * FixedVector3::Forward(), FixedVector3::Right(), 1e-4));
    SimRandom random{3};
    for (int sample = 0; sample < 3000; ++sample) {
        FixedVector3 angles = RandomVector(random, 360);
        // Looking straight up or down, yaw and roll turn about the same line, so many angles
        // describe one rotation. Every tenth sample goes there, down and up in turn.
        if (sample % 10 == 0) angles.X = sample % 20 ? 90 : -90;
        const FixedVector3 point = RandomVector(random, 10);
        std::array expected{Real(point.X), Real(point.Y), Real(point.Z)};
        // Roll about Z, then pitch about X, then yaw about Y.
        for (const int axis : {2, 0, 1}) Turn(expected, axis, angles[axis]);

        const FixedQuaternion rotation = FixedQuaternion::FromEuler(angles);
        const FixedVector3 turned = rotation * point;
        for (int axis = 0; axis < 3; ++axis) ASSERT_NEAR(Real(turned[axis]), expected[axis], 0.001);
        // The rightmost factor acts first, so the product reads in the opposite order to the
        // turns.
        const FixedQuaternion composed = FixedQuaternion::AngleAxis(angles.Y, FixedVector3::Up()) *
                                         FixedQuaternion::AngleAxis(angles.X, FixedVector3::Right()) *
                                         FixedQuaternion::AngleAxis(angles.Z, FixedVector3::Forward());
        ASSERT_TRUE(IsNear(composed * point, turned, 0.002));
        ASSERT_TRUE(IsNear(rotation.Inverse() * turned, point, 0.002));
        // Compares where the point ends up and not the angles, which need not come back the same.
        ASSERT_TRUE(IsNear(FixedQuaternion::FromEuler(rotation.ToEuler()) * point, turned, 0.02));

        const FixedQuaternion look = FixedQuaternion::LookRotation(point);
        ASSERT_TRUE(IsNear(look * FixedVector3::Forward(), point.Normalized(), 2e-4));
        // The right-hand direction stays level, so looking somewhere adds no roll.
        ASSERT_NEAR(Real((look * FixedVector3::Right()).Y), 0, 1e-4);
    }
}

TEST(FixedQuaternion, BlendsTheShortWayRound) {
    // 320 degrees is 40 the other way, so halfway is -20. The long way round would give 160.
    const FixedQuaternion half = FixedQuaternion::Lerp({}, FixedQuaternion::FromEuler({0, 320, 0}), 0.5_fx);
    EXPECT_TRUE(IsNear(half.ToEuler(), {0, -20, 0}, 0.01));
}

// Rounding that leaned one way by a single raw step each tick would add up to 3600/65536, about
// 0.055, and fail the limit of 0.02.
TEST(FixedQuaternion, ARiderTurnedEveryTickForAMinuteStaysOnTheSameSpot) {
    for (const Fixed step : {1_fx, 0.37_fx, 0.5_fx, -1.5_fx, 0.9997_fx, 3_fx}) {
        const FixedVector3 spot{3, 0, 0};
        FixedQuaternion platform = FixedQuaternion::Identity();
        FixedQuaternion facing = platform;
        FixedVector3 rider = spot;
        for (int tick = 0; tick < 3600; ++tick) {
            // The platform goes through its angles on every tick, so errors in reading them back
            // add up here too.
            const FixedQuaternion next = FixedQuaternion::FromEuler(platform.ToEuler() + FixedVector3{0, step, 0});
            // The turn from the old pose to the new one, in world space. Rider and facing receive
            // the same turn, so they have to stay fixed to the platform.
            const FixedQuaternion turn = next * platform.Inverse();
            rider = turn * rider;
            facing = turn * facing;
            platform = next;
        }
        EXPECT_TRUE(IsNear(platform.Inverse() * rider, spot, 0.02)) << Real(step);
        EXPECT_TRUE(IsNear(facing * spot, platform * spot, 0.02)) << Real(step);
        // The first two checks only compare things that move together. This one holds the platform
        // to the angle it should have reached.
        EXPECT_TRUE(IsNear(platform * spot, FixedQuaternion::FromEuler({0, step * 3600, 0}) * spot, 0.05))
            << Real(step);
    }
}

/// The look rotation in the plain way, normalising the turn about Y as a quaternion: the quick form must
/// give the very same bits, or peers of different versions would part ways.
FixedQuaternion FourComponentLookRotation(const FixedVector3& direction) {
    // Gives sine and cosine of half the angle, up to a common factor that normalising removes.
    // Rise 3 and run 4 have length 5 and give 3 and 9, a tangent of 1/3.
    const auto halfAngle = [](Fixed rise, Fixed run) {
        const ScaledComponents<2> point({rise, run});
        if (run >= 0) return FixedVector2{point.Scaled(0), point.ScaledLength() + point.Scaled(1)};
        // With a negative run, length plus run would subtract near equals and lose bits, so the
        // other half-angle form is used. Rise 3 and run -4 give 9 and 3, a tangent of 3.
        const Fixed sine = point.ScaledLength() - point.Scaled(1);
        return FixedVector2{rise < 0 ? -sine : sine, Abs(point.Scaled(0))};
    };
    const FixedVector2 yaw = halfAngle(direction.X, direction.Z);
    const FixedQuaternion level = FixedQuaternion{0, yaw.X, 0, yaw.Y}.Normalized();
    // Stops before the pitch, since another multiplication could round the level turn's bits.
    if (direction.Y == 0) return level;
    const FixedVector3 unit = direction.Normalized();
    // A positive turn about X tips forward downwards, so looking up needs a negative rise.
    const FixedVector2 pitch = halfAngle(-unit.Y, unit.XZ().Length());
    return level * FixedQuaternion{pitch.X, 0, 0, pitch.Y}.Normalized();
}

TEST(FixedQuaternion, LookRotationKeepsItsBitsFromTinyToHuge) {
    SimRandom random{5};
    const auto expectSame = [](const FixedVector3& direction) {
        ASSERT_EQ(FixedQuaternion::LookRotation(direction), FourComponentLookRotation(direction))
            << direction.X.Raw << " " << direction.Y.Raw << " " << direction.Z.Raw;
    };
    for (const Fixed x : AwkwardNumbers) {
        for (const Fixed z : AwkwardNumbers) {
            // Y of zero takes the early return, Y of one goes on through the pitch.
            expectSame({x, 0, z});
            expectSame({x, 1, z});
        }
    }
    for (int sample = 0; sample < 20000; ++sample) {
        // Sizes from one raw step to the largest, on the ground and off it.
        const Fixed size = Fixed::FromRaw(int64_t{1} << random.Next(0, 62));
        const auto pick = [&] { return random.Next(-size, size); };
        const FixedVector3 ground{pick(), 0, pick()};
        expectSame(ground);
        expectSame({ground.X, pick(), ground.Z});
        expectSame(AwkwardVector(random));
    }
}

/// A vector turned in the plain way, for every rotation alike: the quick turn about Y alone must give the very
/// same bits.
FixedVector3 TurnedByAnyRotation(const FixedQuaternion& rotation, const FixedVector3& vector) {
    if (rotation.IsIdentity()) return vector;
    // Extra scale for the intermediate products, so rounding falls mostly on the last step.
    // Multiplying by 1/65536, itself exactly one raw step, takes it out again.
    constexpr Fixed spare = Fixed::RawOne;
    const FixedVector3 axis{rotation.X, rotation.Y, rotation.Z};
    // The 2 of the formula v + 2(w(a × v) + a × (a × v)) is multiplied in here together with the
    // scale.
    const FixedVector3 swing = Cross(axis, vector * (2 * spare));
    return vector + (swing * rotation.W + Cross(axis, swing)) * (1 / spare);
}

TEST(FixedQuaternion, TurnAboutYAloneKeepsItsBitsFromTinyToHuge) {
    SimRandom random{7};
    const auto expectSame = [](const FixedQuaternion& rotation, const FixedVector3& vector) {
        ASSERT_EQ(rotation * vector, TurnedByAnyRotation(rotation, vector))
            << rotation.Y.Raw << " " << rotation.W.Raw << " " << vector.X.Raw << " " << vector.Y.Raw << " "
            << vector.Z.Raw;
    };
    for (const Fixed y : AwkwardNumbers) {
        for (const Fixed w : AwkwardNumbers) {
            // Neither X nor Z turns, which is the case the quick form serves. The pairs are not
            // unit length, so the bits must match even for rotations that are not normalised.
            expectSame({0, y, 0, w}, AwkwardVector(random));
            expectSame({0, y, 0, w}, FixedVector3::Forward());
        }
    }
    for (int sample = 0; sample < 20000; ++sample) {
        // Real facings of unit length, as a character on the ground would have.
        const FixedQuaternion facing =
            FixedQuaternion::LookRotation({random.Next(-10_fx, 10_fx), 0, random.Next(-10_fx, 10_fx)});
        const Fixed size = Fixed::FromRaw(int64_t{1} << random.Next(0, 62));
        const auto pick = [&] { return random.Next(-size, size); };
        expectSame(facing, {pick(), pick(), pick()});
        expectSame(facing, FixedVector3::Forward());
        expectSame({0, pick(), 0, pick()}, AwkwardVector(random));
    }
}

// The sanitizer build is what catches an overflow here.
TEST(FixedQuaternion, EveryOperandHasAResult) {
    // The sum of the squares, which is 1 for a proper rotation.
    const auto size = [](const FixedQuaternion& q) { return Real(q.X * q.X + q.Y * q.Y + q.Z * q.Z + q.W * q.W); };
    SimRandom random{4};
    for (int sample = 0; sample < 3000; ++sample) {
        const FixedVector3 vector = AwkwardVector(random);
        const FixedQuaternion rotation = AwkwardRotation(random);
        ASSERT_GE(vector.Length(), 0);
        // The extra 0.001 leaves room for rounding in the clamped parts.
        ASSERT_LE(ClampLength(rotation * vector, 1).Length(), 1.001_fx);
        ASSERT_LE(Angle(vector, Cross(vector, AwkwardVector(random))), 180);
        // Pitch is kept within a quarter turn either way, and yaw and roll cover the rest.
        ASSERT_LE(Abs((rotation * AwkwardRotation(random)).ToEuler().X), 90);
        ASSERT_NEAR(size(FixedQuaternion::LookRotation(vector)), 1, 1e-4);
        ASSERT_NEAR(size(FixedQuaternion::FromEuler(vector)), 1, 1e-4);
        ASSERT_NEAR(size(FixedQuaternion::AngleAxis(vector.X, vector)), 1, 1e-4);
        // The weight may lie far outside 0 to 1, and the blend must still be a proper rotation.
        ASSERT_NEAR(size(FixedQuaternion::Lerp(rotation, AwkwardRotation(random), vector.X)), 1, 1e-4);
    }
}

}  // namespace
}  // namespace romp
