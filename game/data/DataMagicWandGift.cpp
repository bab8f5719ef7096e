/*
 * Keeps the offer as a single stored clock stamp, its end, which opening and closing overwrite and
 * from which the time left is worked out.
 */
#include "game/data/DataMagicWandGift.h"

#include <algorithm>

#include "game/data/ClockStamp.h"

namespace {
const char* const endStampKey = "JokerPackTime";
}

void DataMagicWandGift::InitMagicWandGiftTime() { ClockStamp::Now().Write(endStampKey); }

void DataMagicWandGift::SetMagicWandGiftTime() { ClockStamp::Now().AddMinutes(offerMinutes).Write(endStampKey); }

int DataMagicWandGift::GetMagicWandGiftTime() const {
    return std::max(ClockStamp::SecondsUntil(ClockStamp::Read(endStampKey), offerMinutes * 60), 0);
}
