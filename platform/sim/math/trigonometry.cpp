#include "platform/sim/math/trigonometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace romp {
namespace {

constexpr int Bits = PreciseSinCos::FractionBits;
constexpr int64_t One = int64_t{1} << Bits;
constexpr int64_t Pi = 3'373'259'426;
constexpr int64_t DegreesPerRadian = 61'520'874'802;
constexpr int64_t TanOfSixteenthTurn = 444'758'426;

constexpr int64_t Times(int64_t a, int64_t b) { return (a * b) >> Bits; }

/// An angle as the axis nearest to it, in quarter turns from 0 to 3, and the rest, in radians within an eighth of a
/// turn of that axis.
struct NearAxis {
    int64_t Axis;
    int64_t Rest;
};

/// `angle` counts steps of which `Quarter` make a right angle.
template <int64_t Quarter>
constexpr NearAxis ToNearAxis(int64_t angle) {
    angle %= 4 * Quarter;
    if (angle < 0) angle += 4 * Quarter;
    const int64_t axis = (angle + Quarter / 2) / Quarter;
    return {axis % 4, (angle - axis * Quarter) * Pi / (2 * Quarter)};
}

// Within an eighth of a turn of an axis, five terms of each power series reach the last bit that counts.
constexpr int64_t SinSeries(int64_t x) {
    const int64_t square = Times(x, x);
    int64_t sin = 0;
    for (const int64_t factorial : {362'880, 5'040, 120, 6, 1}) sin = One / factorial - Times(square, sin);
    return Times(sin, x);
}

constexpr int64_t CosSeries(int64_t x) {
    const int64_t square = Times(x, x);
    int64_t cos = 0;
    for (const int64_t factorial : {40'320, 720, 24, 2, 1}) cos = One / factorial - Times(square, cos);
    return cos;
}

/// Only the one series that the axis calls for: a rule that wants a sine or a cosine alone pays for one.
constexpr int64_t SinNear(const NearAxis& angle) {
    const int64_t size = angle.Axis % 2 == 0 ? SinSeries(angle.Rest) : CosSeries(angle.Rest);
    return angle.Axis < 2 ? size : -size;
}

template <int64_t Quarter>
PreciseSinCos SinCos(int64_t angle) {
    if (angle == 0) return {.Sin = 0, .Cos = One};
    const NearAxis near = ToNearAxis<Quarter>(angle);
    // The cosine is the sine a quarter turn on.
    return {SinNear(near), SinNear({(near.Axis + 1) % 4, near.Rest})};
}

constexpr Fixed Rounded(int64_t precise) {
    return Fixed::FromRaw(RoundOff(static_cast<WideInt>(precise), Bits - Fixed::FractionBits));
}

constexpr Fixed SeriesSin(Fixed degrees) { return Rounded(SinNear(ToNearAxis<90 * Fixed::RawOne>(degrees.Raw))); }

constexpr Fixed SeriesCos(Fixed degrees) {
    const NearAxis near = ToNearAxis<90 * Fixed::RawOne>(degrees.Raw);
    return Rounded(SinNear({(near.Axis + 1) % 4, near.Rest}));
}

constexpr int DegreesPerTurn = 360;

/// The value of `Series` at each whole degree of a turn. Assets give their angles, such as a slope's limit, in whole
/// degrees, and rules ask for them every tick.
template <Fixed (*Series)(Fixed)>
constexpr std::array<Fixed, DegreesPerTurn> AtWholeDegrees = [] {
    std::array<Fixed, DegreesPerTurn> values;
    for (int degree = 0; degree < DegreesPerTurn; ++degree) values[degree] = Series(degree);
    return values;
}();

/// `Series(degrees)`, from the table where `degrees` is whole: the series repeats every turn exactly.
template <Fixed (*Series)(Fixed)>
Fixed Evaluate(Fixed degrees) {
    if (degrees.Raw % Fixed::RawOne != 0) return Series(degrees);
    int64_t degree = (degrees.Raw >> Fixed::FractionBits) % DegreesPerTurn;
    if (degree < 0) degree += DegreesPerTurn;
    return AtWholeDegrees<Series>[static_cast<size_t>(degree)];
}

/// In degrees, for a ratio no larger than the tangent of a sixteenth of a turn.
Fixed SmallAtan(int64_t ratio) {
    const int64_t square = Times(ratio, ratio);
    int64_t sum = 0;
    for (const int64_t power : {17, 15, 13, 11, 9, 7, 5, 3, 1}) sum = One / power - Times(square, sum);
    return Fixed::FromRaw(RoundOff(WideProduct(Times(sum, ratio), DegreesPerRadian), 2 * Bits - Fixed::FractionBits));
}

/// For 0 < rise <= run.
Fixed AtanOfFirstOctant(uint64_t rise, uint64_t run) {
    const int excess = std::max(0, static_cast<int>(std::bit_width(run)) - 32);
    const auto y = static_cast<int64_t>(rise >> excess);
    const auto x = static_cast<int64_t>(run >> excess);
    if (y * One <= x * TanOfSixteenthTurn) return SmallAtan(y * One / x);
    return 45 - SmallAtan((x - y) * One / (x + y));
}

}  // namespace

Fixed Sin(Fixed degrees) { return Evaluate<SeriesSin>(degrees); }

Fixed Cos(Fixed degrees) { return Evaluate<SeriesCos>(degrees); }

PreciseSinCos SinCosOfHalf(Fixed degrees) { return SinCos<180 * Fixed::RawOne>(degrees.Raw); }

Fixed Atan2(Fixed y, Fixed x) {
    uint64_t rise = Magnitude(y.Raw);
    uint64_t run = Magnitude(x.Raw);
    const bool steep = rise > run;
    if (steep) std::swap(rise, run);

    Fixed angle = rise == 0 ? 0 : AtanOfFirstOctant(rise, run);
    if (steep) angle = 90 - angle;
    if (x < 0) angle = 180 - angle;
    return y < 0 ? -angle : angle;
}

}  // namespace romp
