#pragma once
#include <array>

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
