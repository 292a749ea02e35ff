#pragma once

#include <map>

#include "platform/engine/scene/object_template.h"
#include "platform/sim/assets/asset_database.h"
#include "platform/sim/assets/sim_map.h"
#include "platform/views/sim_entity_view.h"

namespace romp {

/// A level as an engine asset, so that it is read once and shared by its scene and its simulations.
struct ViewedLevel {
    /// The "View" of an entity template, ready to be instantiated.
    struct TemplateView {
        ObjectTemplate Object;
        ViewSource Source = ViewSource::Predicted;
    };

    static ViewedLevel LoadAsset(const std::string& name);
    /// Throws `JsonError` when there is no such level, or it is faulty.
    static Asset<ViewedLevel> Load(AssetRef<SimMap> map);

    const SimMap& Map() const { return Database->Map(); }

    std::shared_ptr<const AssetDatabase> Database;
    std::map<AssetHandle, TemplateView> TemplateViews;
};

}  // namespace romp
