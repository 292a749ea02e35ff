/*
 * Counts the characters still alive in the newest verified frame and writes the total into the
 * label, anew in every update.
 */
#include "client/match/falling_floor/survivors_view.h"

#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/physics/character_mover.h"
#include "platform/views/sim_host.h"
#include "simulation/model/character_components.h"

namespace romp {

void SurvivorsView::Update() {
    int survivors = 0;
    if (const SimFrame* frame = DefaultRunner().Verified()) {
        for (auto [character, mover] : frame->Each<CharacterMover>()) survivors += !IsCharacterDead(*frame, character);
    }
    // Runs without a verified frame too, and the label then reads 0.
    label->SetParameter("COUNT", std::to_string(survivors));
}

}  // namespace romp
