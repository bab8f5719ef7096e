#include "game/data/DataMagicWandGift.h"

#include <algorithm>

#include "game/data/ClockStamp.h"

namespace {
const char* const endStampKey = "JokerPackTime";
}

void DataMagicWandGift::InitMagicWandGiftTime() { ClockStamp::Now().Write(endStampKey); }

void DataMagicWandGift::SetMagicWandGiftTime() { ClockStamp::Now().AddMinutes(offerMinutes).Write(endStampKey); }

int DataMagicWandGift::GetMagicWandGiftTime() const {
    const int remaining = ClockStamp::SecondsBetween(ClockStamp::Now(), ClockStamp::Read(endStampKey));
    // An end stamped before the turn of the year, or a clock set back, reads as far away: no more than
    // the offer ever lasts can remain.
    return std::clamp(remaining, 0, offerMinutes * 60);
}
