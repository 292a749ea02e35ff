#pragma once

#include <string_view>

namespace romp {

/// The version of the simulation engine, as players see it.
inline constexpr std::string_view SimVersion = "1.0.0";

}  // namespace romp
