/*
 * Counts open purchase requests per product in the preferences; adding raises the product's number
 * and taking lowers it.
 */
#include "game/data/DataPurchase.h"

#include <string>

#include "engine/services/Prefs.h"
#include "game/data/StoredNumber.h"

namespace {
std::string Key(int itemIndex) { return "PurchaseWaiting" + std::to_string(itemIndex); }
}  // namespace

void DataPurchase::AddWaiting(int itemIndex) {
    engine::Prefs::SetInt(Key(itemIndex), StoredNumber::Add(GetWaiting(itemIndex), 1, 0, kMostWaiting));
}

bool DataPurchase::TakeWaiting(int itemIndex) {
    const int waiting = GetWaiting(itemIndex);
    if (waiting <= 0) return false;
    // At least 1 is waiting here, so the number written cannot fall below 0.
    engine::Prefs::SetInt(Key(itemIndex), waiting - 1);
    return true;
}

int DataPurchase::GetWaiting(int itemIndex) const { return StoredNumber::Read(Key(itemIndex), 0, kMostWaiting); }
