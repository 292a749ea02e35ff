#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// The one source of battle-pass experience in a match.
class BattlePassXPProvider final : public Component {
public:
    static inline PerEngine<Ref<BattlePassXPProvider>> Instance;

    /// Raised with the new level.
    ObserverList<int> OnBattlePassLevelChanged;

    /// Through the Instance; a scene without one grants nothing.
    static void GainXP(int value);

private:
    void OnCreate() override;
    void Gain(int value);

    int currentLevel = 0;
};

}  // namespace romp
