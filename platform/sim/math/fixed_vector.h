#pragma once

#include "platform/sim/math/fixed.h"

namespace romp {

/// A point or direction in a plane. On the ground, X is the world's X and Y the world's Z.
struct FixedVector2 {
    Fixed X;
    Fixed Y;

    ROMP_FIELDS(X, Y)

    static constexpr FixedVector2 Zero() { return {0, 0}; }

    Fixed Length() const;
    /// Of length 1; zero stays zero.
    FixedVector2 Normalized() const;

    friend constexpr bool operator==(FixedVector2 a, FixedVector2 b) { return a.X == b.X && a.Y == b.Y; }
    friend constexpr FixedVector2 operator+(FixedVector2 a, FixedVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr FixedVector2 operator-(FixedVector2 a, FixedVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr FixedVector2 operator-(FixedVector2 a) { return {-a.X, -a.Y}; }
    friend constexpr FixedVector2 operator*(FixedVector2 a, Fixed scale) { return {a.X * scale, a.Y * scale}; }
    friend constexpr FixedVector2 operator*(Fixed scale, FixedVector2 a) { return a * scale; }
    friend constexpr FixedVector2 operator/(FixedVector2 a, Fixed scale) { return {a.X / scale, a.Y / scale}; }
    constexpr FixedVector2& operator+=(FixedVector2 other) { return *this = *this + other; }
    constexpr FixedVector2& operator-=(FixedVector2 other) { return *this = *this - other; }
};

/// A point or direction in the world: left-handed, Y up, Z forward.
struct FixedVector3 {
    Fixed X;
    Fixed Y;
    Fixed Z;

    ROMP_FIELDS(X, Y, Z)

    static constexpr FixedVector3 Zero() { return {0, 0, 0}; }
    static constexpr FixedVector3 Right() { return {1, 0, 0}; }
    static constexpr FixedVector3 Up() { return {0, 1, 0}; }
    static constexpr FixedVector3 Down() { return {0, -1, 0}; }
    static constexpr FixedVector3 Forward() { return {0, 0, 1}; }
    /// The level vector that `XZ` would turn into `ground`.
    static constexpr FixedVector3 FromXZ(FixedVector2 ground) { return {ground.X, 0, ground.Y}; }

    /// Axis 0 is X, 1 is Y and 2 is Z.
    constexpr Fixed& operator[](int axis) { return axis == 0 ? X : axis == 1 ? Y : Z; }
    constexpr Fixed operator[](int axis) const { return axis == 0 ? X : axis == 1 ? Y : Z; }

    constexpr FixedVector2 XZ() const { return {X, Z}; }
    /// With Y set to 0.
    constexpr FixedVector3 Flattened() const { return {X, 0, Z}; }

    Fixed Length() const;
    /// Of length 1; zero stays zero.
    FixedVector3 Normalized() const;

    friend constexpr bool operator==(const FixedVector3& a, const FixedVector3& b) {
        return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
    }
    friend constexpr FixedVector3 operator+(const FixedVector3& a, const FixedVector3& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr FixedVector3 operator-(const FixedVector3& a, const FixedVector3& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr FixedVector3 operator-(const FixedVector3& a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr FixedVector3 operator*(const FixedVector3& a, Fixed scale) {
        return {a.X * scale, a.Y * scale, a.Z * scale};
    }
    friend constexpr FixedVector3 operator*(Fixed scale, const FixedVector3& a) { return a * scale; }
    friend constexpr FixedVector3 operator/(const FixedVector3& a, Fixed scale) {
        return {a.X / scale, a.Y / scale, a.Z / scale};
    }
    constexpr FixedVector3& operator+=(const FixedVector3& other) { return *this = *this + other; }
    constexpr FixedVector3& operator-=(const FixedVector3& other) { return *this = *this - other; }
};

constexpr Fixed Dot(FixedVector2 a, FixedVector2 b) {
    return Fixed::FromRaw(RoundOff(WideProduct(a.X.Raw, b.X.Raw) + WideProduct(a.Y.Raw, b.Y.Raw), Fixed::FractionBits));
}

constexpr Fixed Dot(const FixedVector3& a, const FixedVector3& b) {
    const WideInt sum = WideProduct(a.X.Raw, b.X.Raw) + WideProduct(a.Y.Raw, b.Y.Raw) + WideProduct(a.Z.Raw, b.Z.Raw);
    return Fixed::FromRaw(RoundOff(sum, Fixed::FractionBits));
}

/// Positive when `b` points to the left of `a`.
constexpr Fixed Cross(FixedVector2 a, FixedVector2 b) { return Dot(a, FixedVector2{b.Y, -b.X}); }

constexpr FixedVector3 Cross(const FixedVector3& a, const FixedVector3& b) {
    return {Cross(FixedVector2{a.Y, a.Z}, FixedVector2{b.Y, b.Z}),
            Cross(FixedVector2{a.Z, a.X}, FixedVector2{b.Z, b.X}),
            Cross(FixedVector2{a.X, a.Y}, FixedVector2{b.X, b.Y})};
}

inline Fixed Distance(FixedVector2 a, FixedVector2 b) { return (a - b).Length(); }
inline Fixed Distance(const FixedVector3& a, const FixedVector3& b) { return (a - b).Length(); }

/// In degrees, 0 to 180; 0 if either vector is zero.
Fixed Angle(const FixedVector3& a, const FixedVector3& b);

/// `vector`, shortened if it is longer than `limit`.
FixedVector3 ClampLength(const FixedVector3& vector, Fixed limit);

/// Axis by axis.
constexpr FixedVector3 Min(const FixedVector3& a, const FixedVector3& b) {
    return {Min(a.X, b.X), Min(a.Y, b.Y), Min(a.Z, b.Z)};
}
constexpr FixedVector3 Max(const FixedVector3& a, const FixedVector3& b) {
    return {Max(a.X, b.X), Max(a.Y, b.Y), Max(a.Z, b.Z)};
}
constexpr FixedVector3 Abs(const FixedVector3& a) { return {Abs(a.X), Abs(a.Y), Abs(a.Z)}; }

/// `[x, y]` and `[x, y, z]`.
void FromJson(const Json& json, FixedVector2& vector);
void FromJson(const Json& json, FixedVector3& vector);

}  // namespace romp
