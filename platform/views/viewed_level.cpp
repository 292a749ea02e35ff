/*
 * Loads a level's database through the host's model, so SimHost must be installed first, and
 * prepares an object template for each entity template that has a View.
 */
#include "platform/views/viewed_level.h"

#include "platform/views/level_scene.h"
#include "platform/views/sim_host.h"

namespace romp {

ViewedLevel ViewedLevel::LoadAsset(const std::string& name) {
    ViewedLevel level{
        AssetDatabase::Load(SimHost::Current().Model, Assets().Files(), AssetRef<SimMap>::FromName(name))};
    level.Database->ForEach<EntityTemplate>([&](AssetHandle handle, const EntityTemplate& entity) {
        if (entity.View.IsNull()) return;
        const Json object = DescribeTemplateView(entity);
        TemplateView& view = level.TemplateViews[handle] = {ObjectTemplate{object}};
        // Read out here so that LevelView::MakeView can turn down the wrong frame without
        // instantiating anything. Without a Source in the view it stays Predicted.
        if (const Json* source = object.At("SimEntityView").Find("Source")) ReadJson(*source, view.Source);
    });
    return level;
}

Asset<ViewedLevel> ViewedLevel::Load(AssetRef<SimMap> map) {
    return Assets().Load<ViewedLevel>(AssetDatabase::LevelName(Assets().Files(), map));
}

}  // namespace romp
