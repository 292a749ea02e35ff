/*
 * Keeps the match's coin total, saves it and tells the view, and holds the point in the world that
 * coins fly to. AddCoins is the path for a change: it updates the value, saves it, then raises the
 * event that CoinsView shows.
 */
#include "client/match/results/coins_provider.h"

#include "meta/economy/currency_manager.h"
#include "meta/economy/saturated_sum.h"
#include "platform/base/log.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

void UiCoinMovePointHolder::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The camera has yet to move in this frame, and takes its children along.
    if (Object().Parent() != &camera->Object()) Object().SetParent(&camera->Object());
    // Turns the centre of a UI element into a point at a set depth before the camera, so that a
    // coin in the world appears to reach the counter.
    GetTransform().SetPosition(camera->PointAt(behind->Placed().ScreenRect().Centre(), depth));
}

void CoinsProvider::OnCreate() {
    uiCoinMovePointHolder = Scenes().Find<UiCoinMovePointHolder>();
    currentCoinsValue = CurrencyManager::Instance().LoadCoins();
    OnCoinsValueChanged.Raise(currentCoinsValue);
}

void CoinsProvider::AddCoins(int value) {
    if (value == 0) return;
    currentCoinsValue = SaturatedSum(currentCoinsValue, value);
    // A total of 3 with -5 added gives -2, which is logged and saved as 0.
    if (currentCoinsValue < 0) {
        Log::Error("Current coins value is negative: {}", currentCoinsValue);
        currentCoinsValue = 0;
    }
    CurrencyManager::Instance().SaveCoins(currentCoinsValue);
    OnCoinsValueChanged.Raise(currentCoinsValue);
}

void CoinsView::OnEnable() {
    const Ref<CoinsProvider> coinsProvider = Scenes().Find<CoinsProvider>();
    ListenWhileEnabled(coinsProvider->OnCoinsValueChanged, &CoinsView::UpdateView);
    // The event tells only of changes, so the view fetches the present value each time it is
    // enabled.
    UpdateView(coinsProvider->CurrentCoinsValue());
}

}  // namespace romp
