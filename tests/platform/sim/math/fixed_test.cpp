/*
 * Checks fixed-point numbers, whose raw integer counts steps of 1/65536, in two ways. Results are
 * held against double precision within a fraction of a step, and the fast sine and cosine are held
 * bit for bit against a slow form written out here. The remaining tests cover the ends of the
 * range, text, curves and random draws. Random samples come from seeded generators, so a failure
 * comes back on the next run.
 */
#include "platform/sim/math/fixed.h"

#include <numbers>
#include <set>

#include "platform/base/json_read.h"
#include "platform/sim/math/fixed_curve.h"
#include "platform/sim/math/trigonometry.h"
#include "tests/support/json_errors.h"
#include "tests/support/real_numbers.h"

namespace romp {
namespace {

constexpr double Degree = std::numbers::pi / 180;

TEST(Fixed, ArithmeticAndTrigonometryAreWithinAStepOfTheTruth) {
    SimRandom random{1};
    for (int sample = 0; sample < 20'000; ++sample) {
        // Even samples stay within 2, where fractions matter most, and odd ones spread to 10,000.
        const Fixed range = sample % 2 ? 10'000 : 2;
        const Fixed a = random.Next(-range, range);
        const Fixed b = random.Next(-range, range);
        // Perfect rounding is off by at most half a step. The extra hundredth allows for error in
        // the double itself.
        ASSERT_NEAR(Real(a * b), Real(a) * Real(b), FixedStep * 0.51);
        ASSERT_NEAR(Real(a / b), Real(a) / Real(b), FixedStep);
        ASSERT_NEAR(Real(Sqrt(Abs(a))), std::sqrt(std::abs(Real(a))), FixedStep);
        ASSERT_NEAR(Real(Sin(a)), std::sin(Real(a) * Degree), FixedStep * 0.51);
        ASSERT_NEAR(Real(Cos(a)), std::cos(Real(a) * Degree), FixedStep * 0.51);
        ASSERT_NEAR(Real(Atan2(a, b)), std::atan2(Real(a), Real(b)) / Degree, FixedStep * 0.55);
        ASSERT_EQ(FloorToInt(a), std::floor(Real(a)));
        ASSERT_EQ(CeilToInt(a), std::ceil(Real(a)));
    }
}

/// Sine and cosine in the plain way, both series every time: the quicker forms must give the very same bits, or
/// peers of different versions would part ways.
template <int64_t Quarter>
PreciseSinCos BothSeriesSinCos(int64_t angle) {
    constexpr int bits = PreciseSinCos::FractionBits;
    constexpr int64_t one = int64_t{1} << bits;
    const auto times = [](int64_t a, int64_t b) { return (a * b) >> bits; };
    if (angle == 0) return {.Sin = 0, .Cos = one};
    angle %= 4 * Quarter;
    // The remainder keeps the sign of the angle, so a negative one is moved up by a full turn.
    if (angle < 0) angle += 4 * Quarter;
    // The nearest axis, from 0 to 4. For 100 degrees it is (100 + 45) / 90 = 1, leaving 10
    // degrees, so the series below handle at most an eighth of a turn either way.
    const int64_t axis = (angle + Quarter / 2) / Quarter;
    const int64_t x = (angle - axis * Quarter) * 3'373'259'426 / (2 * Quarter);
    const int64_t square = times(x, x);
    int64_t sin = 0;
    int64_t cos = 0;
    // The Taylor series from its smallest term inwards: 1 - x²(1/6 - x²(1/120 - ...)), with the
    // last factor x applied after the loops. Each product is cut, so another order of terms could
    // change the last bits.
    for (const int64_t factorial : {362'880, 5'040, 120, 6, 1}) sin = one / factorial - times(square, sin);
    for (const int64_t factorial : {40'320, 720, 24, 2, 1}) cos = one / factorial - times(square, cos);
    sin = times(sin, x);
    // Turns the result back by whole quarters. For 100 degrees, sin 100 = cos 10 and cos 100 =
    // -sin 10. Axis 4 is a full turn and counts as 0.
    switch (axis % 4) {
        case 0: return {sin, cos};
        case 1: return {cos, -sin};
        case 2: return {-sin, -cos};
        default: return {-cos, sin};
    }
}

TEST(Fixed, SineAndCosineKeepTheirBitsOnEveryAxis) {
    const auto rounded = [](int64_t precise) {
        return Fixed::FromRaw(
            RoundOff(static_cast<WideInt>(precise), PreciseSinCos::FractionBits - Fixed::FractionBits));
    };
    const auto expectSame = [&](Fixed degrees) {
        const PreciseSinCos whole = BothSeriesSinCos<90 * Fixed::RawOne>(degrees.Raw);
        ASSERT_EQ(Sin(degrees), rounded(whole.Sin)) << degrees.Raw;
        ASSERT_EQ(Cos(degrees), rounded(whole.Cos)) << degrees.Raw;
        // Doubling the quarter halves the angle without dividing the raw value, so an odd raw
        // angle loses no bit.
        const PreciseSinCos half = BothSeriesSinCos<180 * Fixed::RawOne>(degrees.Raw);
        ASSERT_EQ(SinCosOfHalf(degrees).Sin, half.Sin) << degrees.Raw;
        ASSERT_EQ(SinCosOfHalf(degrees).Cos, half.Cos) << degrees.Raw;
    };
    for (const Fixed degrees : AwkwardNumbers) expectSame(degrees);
    // Whole degrees, over several turns either way, and at the ends of the range.
    for (int degree = -1080; degree <= 1080; ++degree) expectSame(degree);
    for (const int64_t whole : {INT64_MIN >> Fixed::FractionBits, INT64_MAX >> Fixed::FractionBits}) {
        // Steps inwards from either end, as a step outwards would leave the range.
        for (const int64_t step : {0, 1, 359, 360}) expectSame(Fixed{whole + (whole < 0 ? step : -step)});
    }
    // Both sides of every eighth of a turn, where the nearest axis changes, and a step either way of each.
    for (int eighth = -17; eighth <= 17; ++eighth) {
        for (const int64_t step : {-1, 0, 1}) expectSame(Fixed::FromRaw(45 * eighth * Fixed::RawOne + step));
    }
    SimRandom random{6};
    for (int sample = 0; sample < 100'000; ++sample) {
        // Picks the size by its power of two, so tiny angles come up as often as huge ones. A flat
        // draw over the range would hardly ever give a small one.
        const Fixed size = Fixed::FromRaw(int64_t{1} << random.Next(0, 62));
        expectSame(random.Next(-size, size));
    }
}

TEST(Fixed, IntegerRootIsExactOnBothSidesOfEverySizeOfSquare) {
    // Steps by one up to 499, then by about 0.2%, which reaches every size in a few thousand
    // rounds. The 64-bit counter can pass UINT32_MAX and end the loop instead of wrapping.
    for (uint64_t root = 1; root <= UINT32_MAX; root += root / 500 + 1) {
        ASSERT_EQ(IntegerSqrt(root * root), root);
        ASSERT_EQ(IntegerSqrt(root * root - 1), root - 1);
    }
    EXPECT_EQ(IntegerSqrt(UINT64_MAX), UINT32_MAX);
}

// The sanitizer build is what catches an overflow here.
TEST(Fixed, EveryOperandHasAResult) {
    for (const Fixed a : AwkwardNumbers) {
        EXPECT_EQ(a / 0, 0);
        EXPECT_EQ(a % 0, 0);
        EXPECT_EQ(a / 1, a);
        EXPECT_EQ(a / -1, a * -1);
        EXPECT_GE(Abs(a), 0);
        EXPECT_GE(Sqrt(a), 0);
        EXPECT_LE(Abs(Sin(a)), 1);
        EXPECT_LE(FloorToInt(a), CeilToInt(a));
        for (const Fixed b : AwkwardNumbers) {
            // Holds even where a + b leaves the range, provided addition wraps around and does not
            // stop at the limit.
            EXPECT_EQ(a + b - b, a);
            EXPECT_EQ(a * b, b * a);
            EXPECT_LE(Abs(a % b), Abs(b));
            EXPECT_LE(Abs(Atan2(a / b, b)), 180);
        }
    }
}

TEST(Fixed, DecimalTextIsCutTowardsZeroAndPrintsBackAsItWasWritten) {
    // 0.1 is 6553.6 steps and is cut to 6553. For -0.1, rounding down would give -6554 where -6553
    // is wanted.
    const std::pair<const char*, int64_t> cases[] = {{"0.1", 6553}, {"-0.1", -6553}, {"1.2", 78643}, {"-15", -983040}};
    for (const auto& [text, raw] : cases) {
        EXPECT_EQ(Fixed::Parse(text), Fixed::FromRaw(raw));
        EXPECT_EQ(ToString(Fixed::FromRaw(raw)), text);
    }
    EXPECT_EQ(Fixed::Parse("2.5E+2"), Fixed{250});
    // Exactly 1/65536, the smallest step.
    EXPECT_EQ(Fixed::Parse("152587890625e-16"), Fixed::FromRaw(1));
    // A point or an exponent needs digits around it, and 1e15 is beyond the largest value, about
    // 1.4e14.
    for (const char* bad : {"", "-", ".5", "1.", "1e", "1x", "1e15", "1e99999"}) EXPECT_FALSE(Fixed::Parse(bad)) << bad;
    for (int64_t raw = 0; raw < Fixed::RawOne; ++raw) ASSERT_EQ(Fixed::Parse(ToString(Fixed::FromRaw(raw)))->Raw, raw);
}

TEST(FixedCurve, FollowsItsKeysAndHoldsItsEnds) {
    const auto read = [](const char* text) { return ReadJsonAs<FixedCurve>(Json::Parse(text, "curve")); };
    const FixedCurve curve = read(R"([[1, 2], [3, 6], [7, 22, "InOut"]])");

    EXPECT_EQ(curve.Length(), 6);
    // Time 4 is a quarter of the way from 6 to 22. A straight line would give 10, but easing gives
    // 6 + 16 × 0.15625 = 8.5. Times before the first key and after the last take the value at that
    // end.
    const std::pair<Fixed, Fixed> cases[] = {{0, 2}, {2, 4}, {3, 6}, {4, 8.5_fx}, {5, 14}, {7, 22}, {9, 22}};
    for (const auto& [time, value] : cases) EXPECT_EQ(curve.Evaluate(time), value) << Real(time);
    EXPECT_EQ(FixedCurve{}.Evaluate(1), 0);
    EXPECT_EQ(JsonErrorOf([&] { read("[[1, 0], [1, 2]]"); }), "curve: [1]: a key must be later than the one before it");
}

TEST(SimRandom, DrawsEvenlyAndKeepsToItsRange) {
    SimRandom random;
    std::array<int, 6> counts{};
    std::set<int> inclusive;
    for (int draw = 0; draw < 6000; ++draw) {
        // The upper bound is left out, so draws run from -3 to 2 and fill slots 0 to 5. A draw
        // outside that makes at() throw.
        ++counts.at(random.Next(-3, 3) + 3);
        inclusive.insert(random.NextInclusive(-1, 1));
    }
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(inclusive, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Next(5, 2), 5);
    // The full range has 2^64 values, a count that does not fit in 64 bits.
    EXPECT_NE(SimRandom{1}.NextInclusive(Fixed::MinValue(), Fixed::MaxValue()),
              SimRandom{2}.NextInclusive(Fixed::MinValue(), Fixed::MaxValue()));
}

}  // namespace
}  // namespace romp
