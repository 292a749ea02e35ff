/*
 * Formats each real at its own precision, so that 0.1f gives "0.1" and not the longer digits of
 * its double.
 */
#include "platform/base/json_write.h"

#include <fmt/core.h>

#include <cmath>

namespace romp {
namespace {

template <class Real>
Json ShortestNumber(Real value) {
    std::string text = std::isfinite(value) ? fmt::format("{}", value) : "0";
    // "1" becomes "1.0", while "1e+20" stays.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return Json::Number(std::move(text));
}

}  // namespace

Json RealToJson(float value) { return ShortestNumber(value); }
Json RealToJson(double value) { return ShortestNumber(value); }

}  // namespace romp
