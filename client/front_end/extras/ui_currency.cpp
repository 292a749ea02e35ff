/*
 * Keeps two labels in step with the coin and gem totals, by loading both when enabled and
 * following the change events from then on.
 */
#include "client/front_end/extras/ui_currency.h"

#include "meta/economy/currency_manager.h"
#include "platform/base/log.h"

namespace romp {
namespace {

void ShowTotal(const Ref<Label>& label, std::string_view currency, int total) {
    // An unassigned label costs only its own currency, and the other is still shown.
    if (!label) return Log::Error("{} UI element not assigned", currency);
    label->SetText(std::to_string(total));
}

}  // namespace

void UICurrency::OnEnable() {
    ListenWhileEnabled(CurrencyManager::OnCoinsChanged(), &UICurrency::ShowCoins);
    ListenWhileEnabled(CurrencyManager::OnGemsChanged(), &UICurrency::ShowGems);
    // The totals may have changed while it was hidden.
    ShowCoins(CurrencyManager::Instance().LoadCoins());
    ShowGems(CurrencyManager::Instance().LoadGems());
}

void UICurrency::ShowCoins(int total) { ShowTotal(coinsTMP, "Coins", total); }

void UICurrency::ShowGems(int total) { ShowTotal(gemsTMP, "Gems", total); }

}  // namespace romp
