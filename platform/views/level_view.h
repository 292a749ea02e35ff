#pragma once

#include <map>

#include "platform/views/viewed_level.h"

namespace romp {

/// The top of a level's scene. It gives every entity that has a "View" its SimEntityView, moves them all after the
/// runner's update and its events, and takes them down again.
class LevelView final : public Component {
public:
    Asset<ViewedLevel> Level;

    ROMP_FIELDS(Level)

private:
    struct Binding {
        SimView Origin;
        ViewSource Source;
        Ref<SimEntityView> View;
    };

    void OnCreate() override;
    void UpdateViews();
    void CorrectViews(const SimFrame& before, const SimFrame& after);
    void ReleaseAll();

    void ReleaseDeparted();
    void BindArrivals(ViewSource source);
    SimEntityView* MakeView(EntityHandle entity, const SimView& origin, ViewSource source);
    void HideUnbound();

    std::map<int, Ref<SimEntityView>> mapViews;  ///< By their place in the map.
    std::map<EntityHandle, Binding> bindings;
    bool hasShownGame = false;
};

}  // namespace romp
