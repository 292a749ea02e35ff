#pragma once

#include "platform/base/enums.h"

namespace romp {

/// How a tween spends its time: "In" starts slowly, "Out" ends slowly, OutBack overshoots and settles.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBack };
ROMP_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBack)

/// The progress made after the fraction `time` of the duration: exactly 0 at 0, and 1 at 1.
float Eased(Ease ease, float time);

}  // namespace romp
