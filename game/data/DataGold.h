#pragma once
#include <array>
#include <string_view>

#include "engine/core/Event.h"

// Gold, its small change sliver (1000 sliver make 1 gold), the piggy bank and the gift packs bought.
class DataGold {
public:
    engine::Event<> OnChangeGold;
    engine::Event<> OnChangePiggyBankGold;
    engine::Event<> OnChangeGiftType;

    static constexpr int goldMaxValue = 99999;
    static constexpr int sliverPerGold = 1000;
    static constexpr int piggyBankGoldMaxValue = 600;
    static constexpr int piggyBankGoldCanCollectValue = 300;
    // Display labels only: the host makes the real charge.
    static constexpr std::array<std::string_view, 6> buyGoldPrice{"$1.99",  "$5.99",  "$9.99",
                                                                  "$22.99", "$39.99", "$79.99"};
    static constexpr std::array<int, 6> buyGoldCount{150, 500, 1000, 2500, 5000, 10000};
    static constexpr std::array<int, 6> buyGiftGoldCount{200, 500, 1000, 2500, 5000, 10000};
    static constexpr std::array<int, 6> buyGiftToolCount{1, 1, 3, 5, 8, 20};
    // The first, the second, and the third and every later offer of extra moves in one level.
    static constexpr std::array<int, 3> addMovePrice{100, 200, 300};
    static constexpr int addSpinPrice = 70;

    int GetGoldValue() const;
    void ChangeGoldValue(int value);
    int GetSliverValue() const;
    // Carries whole thousands into gold and borrows from gold for a debt.
    void ChangeSliverValue(int value);
    int GetPiggyBankGoldValue() const;
    void ChangePiggyBankGoldValue(int value);
    bool IsGiftBought(int index) const;
    void SetGiftBought(int index);
};
