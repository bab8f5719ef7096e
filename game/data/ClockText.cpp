/*
 * Formats timer seconds; hours run on past a day, so 90000 gives 25:00:00.
 */
#include "game/data/ClockText.h"

#include <algorithm>
#include <cstdio>

std::string HoursMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
