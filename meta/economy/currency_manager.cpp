/*
 * Reads, changes and stores the total of one currency in the preferences. Add, Subtract and
 * Purchase all end in Save, which stores the total before raising OnChanged, so a listener that
 * loads it gets the new value.
 */
#include "meta/economy/currency_manager.h"

#include "meta/economy/saturated_sum.h"
#include "platform/base/log.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {

int CurrencyManager::Purse::Load() const {
    if (!Preferences().Has(Key)) Log::Info("No saved {}, defaulting to 0.", Noun);
    return Preferences().GetInt(Key);
}

void CurrencyManager::Purse::Save(int total) const {
    Preferences().SetInt(Key, total);
    Preferences().Save();
    Log::Info("{} saved: {}", Key, total);
    OnChanged().Raise(total);
}

void CurrencyManager::Purse::Add(int amount) const { Save(SaturatedSum(Load(), amount)); }

void CurrencyManager::Purse::Subtract(int amount) const {
    // Widening before the minus sign keeps even INT_MIN from overflowing. Taking 50 from 30 gives
    // -20, which is saved as 0.
    Save(std::max(0, SaturatedSum(Load(), -std::int64_t{amount})));
}

bool CurrencyManager::Purse::Purchase(int price) const {
    if (Load() < price) {
        Log::Info("Not enough {}!", Noun);
        return false;
    }
    Subtract(price);
    Log::Info("Item purchased with {}!", Noun);
    return true;
}

}  // namespace romp
