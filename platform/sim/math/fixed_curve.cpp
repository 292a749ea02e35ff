/*
 * Finds a curve's value at a given time and reads curves from JSON. `FromJson` accepts only keys
 * with rising times, the order that the search in `Evaluate` relies on.
 */
#include "platform/sim/math/fixed_curve.h"

#include <algorithm>

#include "platform/base/json_read.h"

namespace romp {
namespace {

Fixed Eased(CurveEase ease, Fixed t) {
    switch (ease) {
        case CurveEase::In: return t * t;
        case CurveEase::Out: return t * (2 - t);
        case CurveEase::InOut: return t * t * (3 - 2 * t);
        case CurveEase::Linear: break;
    }
    return t;
}

}  // namespace

Fixed FixedCurve::Evaluate(Fixed time) const {
    if (Keys.empty()) return 0;
    const auto to = std::ranges::find_if(Keys, [&](const CurveKey& key) { return key.Time > time; });
    if (to == Keys.begin()) return to->Value;
    const CurveKey& from = *(to - 1);
    if (to == Keys.end()) return from.Value;
    // `from` is not later than `time` and `to` is, so the divisor is not zero. With `[[0, 0], [2,
    // 4, "InOut"]]` at 0.5, the share of the way is 0.25, eased to 0.0625 * 2.5 = 0.15625, which
    // gives 0.625.
    return Lerp(from.Value, to->Value, Eased(to->Ease, (time - from.Time) / (to->Time - from.Time)));
}

void FromJson(const Json& json, FixedCurve& curve) {
    curve.Keys.clear();
    for (const Json& item : json.Items()) {
        const auto& parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("expected [time, value] or [time, value, ease]");
        CurveKey key;
        FromJson(parts[0], key.Time);
        FromJson(parts[1], key.Value);
        if (parts.size() == 3) ReadJson(parts[2], key.Ease);
        if (!curve.Keys.empty() && key.Time <= curve.EndTime()) item.Fail("a key must be later than the one before it");
        curve.Keys.push_back(key);
    }
}

}  // namespace romp
