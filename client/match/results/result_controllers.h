#pragma once

#include "client/match/results/game_result_screen.h"

namespace romp {

/// Opens the screen for the verdict of a mode that has winners and losers.
class GameResultController final : public Component {
public:
    void ShowWinScreen();
    void ShowLoseScreen();

    ROMP_FIELDS(winScreen, loseScreen)

private:
    void OnCreate() override;

    Ref<GameResultScreen> winScreen;
    Ref<GameResultScreen> loseScreen;
};

/// Opens the win screen when the local player finishes a course.
class KeltoWinController final : public Component {
public:
    void ShowWinScreen();

    ROMP_FIELDS(winScreen)

private:
    void OnCreate() override;

    Ref<GameResultScreen> winScreen;
};

}  // namespace romp
