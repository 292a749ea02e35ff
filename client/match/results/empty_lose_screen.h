#pragma once

#include "platform/engine/ui/controls/button.h"

namespace romp {

/// A lose screen that pays nothing. It is for the scene to show and hide it.
class EmptyLoseScreen final : public Component {
public:
    void Show();
    void Hide();
    static void BackInMainMenu();

    ROMP_FIELDS(mainMenuButton)

private:
    void OnCreate() override { Listen(mainMenuButton->OnClick, &BackInMainMenu); }
    void Start() override { Object().SetActive(false); }

    Ref<Button> mainMenuButton;
};

/// Lets any button of a scene leave the match.
class DisconnectButton final : public Component {
public:
    static void Disconnect();
};

}  // namespace romp
