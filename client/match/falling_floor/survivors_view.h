#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// Says how many characters, of players and of bots, have not fallen yet.
class SurvivorsView final : public Component {
public:
    ROMP_FIELDS(label)

private:
    void Update() override;

    Ref<Label> label;  ///< Its term takes the parameter COUNT.
};

}  // namespace romp
