#pragma once

#include "meta/services/ads/ads.h"
#include "platform/engine/ui/controls/button.h"

namespace romp {

/// Looks after a button that shows a rewarded ad: it is dimmed while there is no ad to show, and loses its sign once
/// ads have been removed.
class AdButton final : public Component {
public:
    ROMP_FIELDS(button, sign)

private:
    void LateUpdate() override {
        button->Interactable = !Ads::AreOn() || Ads::Inst()->IsReadyRewarded();
        sign->SetActive(Ads::AreOn());
    }

    Ref<Button> button;
    Ref<SceneObject> sign;
};

}  // namespace romp
