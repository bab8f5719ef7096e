#include "game/data/DataGold.h"

#include <cstdint>
#include <string>

#include "engine/services/Prefs.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

int DataGold::GetGoldValue() const { return StoredNumber::Read("GoldValue", 0, goldMaxValue); }

void DataGold::ChangeGoldValue(int value) {
    Prefs::SetInt("GoldValue", StoredNumber::Add(GetGoldValue(), value, 0, goldMaxValue));
    OnChangeGold.Invoke();
}

int DataGold::GetSliverValue() const { return StoredNumber::Read("SliverValue", 0, sliverPerGold - 1); }

void DataGold::ChangeSliverValue(int value) {
    Prefs::Transaction sliverAndGold;
    // At most 999 plus any int: the borrowing below stays within 32 bits.
    std::int64_t sliver = std::int64_t{GetSliverValue()} + value;
    if (sliver < 0) {
        // Borrow just enough whole gold: a debt of exactly 1000 borrows 1, not 2 with 1 handed back,
        // which would come back out of nothing when the clamp at 0 had eaten the second.
        const int borrowed = static_cast<int>((-sliver + sliverPerGold - 1) / sliverPerGold);
        ChangeGoldValue(-borrowed);
        sliver += borrowed * sliverPerGold;
    }
    if (sliver >= sliverPerGold) {
        ChangeGoldValue(static_cast<int>(sliver / sliverPerGold));
        sliver %= sliverPerGold;
    }
    Prefs::SetInt("SliverValue", static_cast<int>(sliver));
    OnChangeGold.Invoke();
}

int DataGold::GetPiggyBankGoldValue() const {
    return StoredNumber::Read("PiggyBankGoldValue", 0, piggyBankGoldMaxValue);
}

void DataGold::ChangePiggyBankGoldValue(int value) {
    Prefs::SetInt("PiggyBankGoldValue", StoredNumber::Add(GetPiggyBankGoldValue(), value, 0, piggyBankGoldMaxValue));
    OnChangePiggyBankGold.Invoke();
}

bool DataGold::IsGiftBought(int index) const { return Prefs::GetInt("IsGiftBought" + std::to_string(index)) == 1; }

void DataGold::SetGiftBought(int index) {
    Prefs::SetInt("IsGiftBought" + std::to_string(index), 1);
    OnChangeGiftType.Invoke();
}
