#include "game/data/DataGold.h"

#include <algorithm>
#include <string>

#include "engine/services/Prefs.h"

using engine::Prefs;

namespace {
constexpr int sliverPerGold = 1000;
}

int DataGold::GetGoldValue() const { return Prefs::GetInt("GoldValue"); }

void DataGold::ChangeGoldValue(int value) {
    Prefs::SetInt("GoldValue", std::clamp(GetGoldValue() + value, 0, goldMaxValue));
    OnChangeGold.Invoke();
}

int DataGold::GetSliverValue() const { return Prefs::GetInt("SliverValue"); }

void DataGold::ChangeSliverValue(int value) {
    int sliver = GetSliverValue() + value;
    if (sliver < 0) {
        // Borrow just enough whole gold: a debt of exactly 1000 borrows 1, not 2 with 1 handed back,
        // which would come back out of nothing when the clamp at 0 had eaten the second.
        const int borrowed = (-sliver + sliverPerGold - 1) / sliverPerGold;
        ChangeGoldValue(-borrowed);
        sliver += borrowed * sliverPerGold;
    }
    if (sliver >= sliverPerGold) {
        ChangeGoldValue(sliver / sliverPerGold);
        sliver %= sliverPerGold;
    }
    Prefs::SetInt("SliverValue", sliver);
    OnChangeGold.Invoke();
}

int DataGold::GetPiggyBankGoldValue() const { return Prefs::GetInt("PiggyBankGoldValue"); }

void DataGold::ChangePiggyBankGoldValue(int value) {
    Prefs::SetInt("PiggyBankGoldValue", std::clamp(GetPiggyBankGoldValue() + value, 0, piggyBankGoldMaxValue));
    OnChangePiggyBankGold.Invoke();
}

bool DataGold::IsGiftBought(int index) const { return Prefs::GetInt("IsGiftBought" + std::to_string(index)) == 1; }

void DataGold::SetGiftBought(int index) {
    Prefs::SetInt("IsGiftBought" + std::to_string(index), 1);
    OnChangeGiftType.Invoke();
}
