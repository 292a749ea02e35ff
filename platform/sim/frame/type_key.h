#pragma once

namespace romp {

/// Tells types apart at run time. Keys are addresses, so they are only ever compared for equality.
using TypeKey = const void*;

template <class T>
inline char typeKeyAnchor;

template <class T>
inline constexpr TypeKey KeyOfType = &typeKeyAnchor<T>;

}  // namespace romp
