#pragma once
#include <string>

// A span of time as the timers show it: hours, minutes and seconds, two digits each, joined by ":"
// (05:59:58); nothing below zero.
std::string HoursMinutesSeconds(int seconds);
