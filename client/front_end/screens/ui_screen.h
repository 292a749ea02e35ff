#pragma once

#include "platform/engine/scene/component_registry.h"

namespace romp {

/// What all screens have in common, whatever their type: a panel that is shown and hidden, and hooks around that.
class UIScreenBase : public Component {
public:
    /// A child, so that the screen itself lives on while it is hidden.
    Ref<SceneObject> Panel;
    bool StartEnabled = false;

    ROMP_FIELDS(Panel, StartEnabled)

    bool IsScreenInstanceVisible() const { return Panel && Panel->IsActiveInHierarchy(); }

    virtual bool VerifyCanShow() { return true; }
    /// Also runs when the screen was already shown. `first` is true once after each reset.
    virtual void OnShowScreen(bool /*first*/) {}
    /// Also runs when the screen was already hidden, and when one that does not start enabled is created.
    virtual void OnHideScreen(bool /*first*/) {}
    /// Only through DestroyScreen.
    virtual void OnScreenDestroy() {}
    /// With `cascade`, also resets the screens on the active objects below.
    virtual void ResetScreenToStartState(bool /*cascade*/) {}
};

/// A screen of which there is one at a time: a newer one replaces the older. The static operations act on that one,
/// and do nothing when there is none. A T that overrides OnCreate calls this one's first.
template <class T>
class UIScreen : public UIScreenBase {
public:
    static inline PerEngine<Ref<T>> Instance;

    static bool IsScreenVisible() { return Live() && Live()->IsScreenInstanceVisible(); }

    static void ShowScreen() {
        UIScreenBase* screen = Live();
        if (!screen || !screen->VerifyCanShow()) return;
        screen->Panel->SetActive(true);
        screen->OnShowScreen(std::exchange(firstShow(), false));
    }

    static void HideScreen() {
        UIScreenBase* screen = Live();
        if (!screen) return;
        screen->Panel->SetActive(false);
        screen->OnHideScreen(std::exchange(firstHide(), false));
    }

    /// Does nothing, hooks included, when the screen already is as asked.
    static void ShowScreen(bool show) {
        if (show != IsScreenVisible()) ToggleScreen();
    }

    static void ToggleScreen() { IsScreenVisible() ? HideScreen() : ShowScreen(); }

    static void DestroyScreen() {
        UIScreenBase* screen = Live();
        if (!screen) return;
        screen->OnScreenDestroy();
        screen->Object().Destroy();
        Instance() = nullptr;
    }

    void ShowScreenInstance() { ShowScreen(); }
    void HideScreenInstance() { HideScreen(); }
    void ToggleScreenInstance() { ToggleScreen(); }

    void ResetScreenToStartState(bool cascade) override {
        firstShow() = firstHide() = true;
        StartEnabled ? ShowScreen() : HideScreen();
        if (!cascade) return;
        for (UIScreenBase* screen : Object().template FindAllBelow<UIScreenBase>()) {
            if (screen != this) screen->ResetScreenToStartState(false);
        }
    }

    /// Names T for scenes, with the operations that every screen offers to buttons.
    static OperationList<T> Register(ComponentRegistry& registry) {
        return registry.Add<T>()
            .Operation("ShowScreenInstance", &UIScreen::ShowScreenInstance)
            .Operation("HideScreenInstance", &UIScreen::HideScreenInstance)
            .Operation("ToggleScreenInstance", &UIScreen::ToggleScreenInstance);
    }

protected:
    void OnCreate() override {
        if (UIScreenBase* older = Live()) {
            older->Object().SetActive(false);
            older->Object().Destroy();
        }
        Instance() = static_cast<T*>(this);
        ResetScreenToStartState(false);
    }

private:
    static UIScreenBase* Live() { return Instance().Get(); }

    static inline PerEngine<bool> firstShow;
    static inline PerEngine<bool> firstHide;
};

}  // namespace romp
