#include "game/data/DataADOnline.h"

#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"

using engine::Prefs;

void DataADOnline::Init() {
    if (Prefs::GetInt("FullADTime") != 0) return;
    const engine::LocalTime now = engine::Clock::Now();
    Prefs::SetInt("AdTimeYear", now.year);
    Prefs::SetInt("AdTimeDay", now.dayOfYear);
    Prefs::SetInt("AdTimeHour", now.hour);
    // Flagged last, so a start killed half-way stamps the clock again rather than keep a half stamp.
    Prefs::SetInt("FullADTime", 1);
}

bool DataADOnline::GetADTime() const {
    const engine::LocalTime now = engine::Clock::Now();
    // A year counts 365 days, so across the end of a leap year the clock runs a day behind.
    const long long hours = (now.year - Prefs::GetInt("AdTimeYear")) * 8760LL +
                            (now.dayOfYear - Prefs::GetInt("AdTimeDay")) * 24LL +
                            (now.hour - Prefs::GetInt("AdTimeHour"));
    return hours > showAdTime;
}
