#pragma once

#include "meta/services/abstract_singleton.h"

namespace romp {

/// The player's coins and gems. The preferences hold the only copy; every change is saved and announced at once.
/// Totals stop at the limit of an int, and spending stops at 0.
class CurrencyManager final : public AbstractSingleton<CurrencyManager> {
public:
    static constexpr std::string_view CoinsKey = "Coins";
    static constexpr std::string_view GemsKey = "Gems";

    // Raised with the new total.
    static inline PerEngine<ObserverList<int>> OnCoinsChanged;
    static inline PerEngine<ObserverList<int>> OnGemsChanged;

    int LoadCoins() const { return coins.Load(); }
    void SaveCoins(int coinAmount) { coins.Save(coinAmount); }
    void SetCoins(int amount) { SaveCoins(amount); }
    void AddCoins(int amount) { coins.Add(amount); }
    void SubtractCoins(int amount) { coins.Subtract(amount); }
    bool CanAffordWithCoins(int price) const { return LoadCoins() >= price; }
    /// False, with nothing changed, when the player has too few.
    bool PurchaseWithCoins(int price) { return coins.Purchase(price); }

    int LoadGems() const { return gems.Load(); }
    void SaveGems(int gemAmount) { gems.Save(gemAmount); }
    void SetGems(int amount) { SaveGems(amount); }
    void AddGems(int amount) { gems.Add(amount); }
    void SubtractGems(int amount) { gems.Subtract(amount); }
    bool CanAffordWithGems(int price) const { return LoadGems() >= price; }
    bool PurchaseWithGems(int price) { return gems.Purchase(price); }

private:
    struct Purse {
        std::string_view Key;
        std::string_view Noun;
        const PerEngine<ObserverList<int>>& OnChanged;

        int Load() const;
        void Save(int total) const;
        void Add(int amount) const;
        void Subtract(int amount) const;
        bool Purchase(int price) const;
    };

    Purse coins{CoinsKey, "coins", OnCoinsChanged};
    Purse gems{GemsKey, "gems", OnGemsChanged};
};

}  // namespace romp
