#include "client/front_end/room/level_roulette.h"

#include "client/front_end/levels/level_selection.h"
#include "client/front_end/room/ui_room.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {
namespace {

/// Just after the countdown has taken its next step, not just before.
constexpr double SecondsUntilSelect = 1.05;
constexpr double SecondsUntilTake = 30;

}  // namespace

void LevelRoulette::OnEnable() {
    AllowTaking(false);
    FillCells();
    scrollView->JumpTo(0);
    selecting = After(SecondsUntilSelect, [this] { Select(); });
    taking = After(SecondsUntilTake, [this] { OnTake(); });
}

void LevelRoulette::OnDisable() {
    selecting.Stop();
    taking.Stop();
    scrollView->JumpTo(0);
}

void LevelRoulette::FillCells() {
    while (std::ssize(cells) < CellCount) cells.push_back(&cellTemplate->Instantiate(&scrollView->Content->Object()));

    const auto show = [this](int cell, const LevelAssetMapping& mapping) {
        Ref(cells[cell]->FindBelow<Picture>())->Sprite = mapping.Level.levelImage;
    };
    // The strip is a loop: past the last level, the same pictures come round again.
    const std::vector<LevelAssetMapping> mappings = LevelSelection::GetLevelAssetMappings();
    for (int cell = 0; cell < WinningCell && !mappings.empty(); ++cell) show(cell, mappings[cell % mappings.size()]);
    if (LevelSelection::SelectedMapping()) show(WinningCell, *LevelSelection::SelectedMapping());
}

void LevelRoulette::Select() {
    duration = static_cast<float>(UIRoom::Instance()->CurrentTimer);
    ScrollTo(WinningCell, duration);
}

void LevelRoulette::ScrollTo(int cell, float seconds) { scrollView->CentreOn(*cells.at(cell), seconds, Ease::OutQuad); }

void LevelRoulette::AllowTaking(bool allowed) {
    if (button) button->Interactable = allowed;
}

}  // namespace romp
