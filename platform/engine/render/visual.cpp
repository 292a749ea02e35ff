/*
 * Keeps enabled visuals on the current stage's list, in the order of enabling.
 */
#include "platform/engine/render/visual.h"

#include "platform/engine/render/stage.h"

namespace romp {

void Visual::OnEnable() { CurrentStage().Visuals.push_back(this); }

void Visual::OnDisable() { std::erase(CurrentStage().Visuals, this); }

}  // namespace romp
