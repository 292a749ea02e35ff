#pragma once

#include <cstdint>

#include "platform/engine/scene/component.h"

namespace romp {

struct MasterResponse;

/// Asks the master server how the player's ad boxes stand, through the engine's MasterConnection.
class AdsBoxBehaviour final : public Component {
public:
    int BoxMin = 30;        ///< Minutes per box, as last reported.
    std::int64_t time = 0;  ///< Unix seconds on this device's clock: one box after the server began to count.

    /// Anything but a sound and successful reply changes nothing.
    void GetAdsBox();
    /// For the reply to an OpenAdsBox, which no screen sends, as a box holds nothing. Asks how the boxes now stand.
    void OnOpenAdsBox(const MasterResponse& response);

private:
    void OnGetAdsBox(const MasterResponse& response);

    Subscription request;
};

}  // namespace romp
