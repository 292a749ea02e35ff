#pragma once

#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/scroll_list.h"

namespace romp {

/// A strip of level pictures that turns while the waiting room counts down, and comes to rest on the selected level.
class LevelRoulette final : public Component {
public:
    void Select();
    void OnTake() { AllowTaking(true); }
    void OnClickHide() { ScrollTo(0, duration); }

    ROMP_FIELDS(scrollView, cellTemplate, button)

private:
    static constexpr int CellCount = 55;
    static constexpr int WinningCell = CellCount - 1;

    void OnEnable() override;
    void OnDisable() override;
    void FillCells();
    void ScrollTo(int cell, float seconds);
    void AllowTaking(bool allowed);

    Ref<ScrollList> scrollView;
    Asset<ObjectTemplate> cellTemplate;  ///< Has a Picture.
    Ref<Button> button;                  ///< May be none.
    std::vector<Ref<SceneObject>> cells;
    float duration = 0;  ///< Of one scroll, in seconds.
    RoutineHandle selecting;
    RoutineHandle taking;
};

}  // namespace romp
