/*
 * Runs the strip of level pictures while it is enabled. OnEnable fills the cells and sets two
 * timers: the first starts the scroll to the last cell, the second unlocks the button. OnDisable
 * stops both, so neither fires on a hidden strip. Cells are made once and kept, so enabling it
 * again only changes their pictures.
 */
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
    // Each level once at the head of the strip, then empty slots until the winner.
    const std::vector<LevelAssetMapping> mappings = LevelSelection::GetLevelAssetMappings();
    // With 6 mappings, cells 0 to 5 show them and cells 6 to 53 are blanked, which also removes
    // pictures left from an earlier filling.
    for (int cell = 0; cell < WinningCell; ++cell) {
        if (cell < std::ssize(mappings)) {
            show(cell, mappings[cell]);
        } else {
            Ref(cells[cell]->FindBelow<Picture>())->Sprite = {};
        }
    }
    if (LevelSelection::SelectedMapping()) show(WinningCell, *LevelSelection::SelectedMapping());
}

void LevelRoulette::Select() {
    // The scroll takes whatever the countdown has left, so the two end together. The value is kept
    // because OnClickHide scrolls back over the same time. A UIRoom must exist by the time this
    // runs.
    duration = static_cast<float>(UIRoom::Instance()->CurrentTimer);
    ScrollTo(WinningCell, duration);
}

void LevelRoulette::ScrollTo(int cell, float seconds) { scrollView->CentreOn(*cells.at(cell), seconds, Ease::OutQuad); }

void LevelRoulette::AllowTaking(bool allowed) {
    if (button) button->Interactable = allowed;
}

}  // namespace romp
