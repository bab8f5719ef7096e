#include "game/data/DataPurchase.h"

#include <algorithm>
#include <string>

#include "engine/services/Prefs.h"

namespace {
std::string Key(int itemIndex) { return "PurchaseWaiting" + std::to_string(itemIndex); }
}  // namespace

void DataPurchase::AddWaiting(int itemIndex) {
    engine::Prefs::SetInt(Key(itemIndex), std::min(GetWaiting(itemIndex) + 1, kMostWaiting));
}

bool DataPurchase::TakeWaiting(int itemIndex) {
    const int waiting = GetWaiting(itemIndex);
    if (waiting <= 0) return false;
    engine::Prefs::SetInt(Key(itemIndex), waiting - 1);
    return true;
}

int DataPurchase::GetWaiting(int itemIndex) const {
    return std::clamp(engine::Prefs::GetInt(Key(itemIndex)), 0, kMostWaiting);
}
