#pragma once

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object_template.h"

namespace romp {

/// The shop's screen: a ShopItemView for each item of the catalogue, brought up to date whenever it opens.
class UIShop final : public Component {
public:
    ROMP_FIELDS(itemContainer, itemTemplate)

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<SceneObject> itemContainer;
    Asset<ObjectTemplate> itemTemplate;
};

}  // namespace romp
