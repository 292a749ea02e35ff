#pragma once

#include "meta/services/ads/ads.h"

namespace romp {

/// The sign on a button that an ad comes first. It goes away once ads have been removed.
class AdMark final : public Component {
private:
    void LateUpdate() override { Object().SetActive(Ads::AreOn()); }
};

}  // namespace romp
