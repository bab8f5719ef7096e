#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/services/Prefs.h"

// The store holds whatever was written to it, by this game or by hand. Numbers are read into the
// range the game works in, and a change is added in 64 bits before it is clamped, so no stored value
// can overflow the arithmetic built on it.
namespace StoredNumber {

inline int Read(const std::string& key, int low, int high, int defaultValue = 0) {
    return std::clamp(engine::Prefs::GetInt(key, defaultValue), low, high);
}

inline int Add(int value, int change, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + change, low, high));
}

}  // namespace StoredNumber
