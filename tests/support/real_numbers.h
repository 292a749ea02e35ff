/*
 * Helpers for testing fixed-point maths against ordinary doubles: conversion to `double`, random
 * and extreme inputs, and a comparison with a tolerance. The random helpers take the generator by
 * reference and advance it, so inputs repeat when the seed and the order of calls do.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/sim/math/fixed_quaternion.h"
#include "platform/sim/math/sim_random.h"

namespace romp {

/// The distance between two neighbouring `Fixed` values.
inline constexpr double FixedStep = 1.0 / Fixed::RawOne;

inline double Real(Fixed value) { return static_cast<double>(value.Raw) * FixedStep; }

inline constexpr std::array AwkwardNumbers{Fixed::MinValue(),     -Fixed::MaxValue(),
                                           Fixed{-2'000'000'000}, Fixed{-1},
                                           Fixed::FromRaw(-1),    Fixed{0},
                                           Fixed::FromRaw(1),     Fixed{1},
                                           Fixed{40'000},         Fixed{3'000'000'000},
                                           Fixed::MaxValue()};

inline FixedVector3 RandomVector(SimRandom& random, Fixed size) {
    return {random.Next(-size, size), random.Next(-size, size), random.Next(-size, size)};
}

inline FixedVector3 AwkwardVector(SimRandom& random) {
    // Relies on `Next` leaving out its upper bound, since an index equal to the size would be past
    // the end.
    const auto pick = [&] { return AwkwardNumbers[random.Next(0, static_cast<int>(AwkwardNumbers.size()))]; };
    return {pick(), pick(), pick()};
}

// Four independent picks, not scaled to unit length. The second vector gives only its X, yet its
// three draws all advance the generator.
inline FixedQuaternion AwkwardRotation(SimRandom& random) {
    const FixedVector3 axis = AwkwardVector(random);
    return {axis.X, axis.Y, axis.Z, AwkwardVector(random).X};
}

// The distance is measured in `Fixed` and only then converted. A distance equal to the tolerance
// passes.
inline testing::AssertionResult IsNear(const FixedVector3& actual, const FixedVector3& expected, double tolerance) {
    if (Real(Distance(actual, expected)) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << Real(actual.X) << ", " << Real(actual.Y) << ", "
                                       << Real(actual.Z) << "), " << Real(Distance(actual, expected)) << " away";
}

}  // namespace romp
