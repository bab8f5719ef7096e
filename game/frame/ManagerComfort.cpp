/*
 * Holds two display preferences in memory, loaded once at start; a setter stores a changed value
 * and passes it on at once, while setting the same value again writes and announces nothing.
 */
#include "game/frame/ManagerComfort.h"

#include "engine/anim/Motion.h"
#include "engine/services/Prefs.h"

namespace {
constexpr const char* kReduceMotionKey = "ReduceMotion";
constexpr const char* kColourSymbolsKey = "ColourSymbols";
}  // namespace

void ManagerComfort::OnInitialized() {
    reduceMotion_ = engine::Prefs::GetInt(kReduceMotionKey, 0) == 1;
    // With nothing stored yet, symbols are on and reduced motion is off.
    colourSymbols_ = engine::Prefs::GetInt(kColourSymbolsKey, 1) == 1;
    engine::Motion::SetReduced(reduceMotion_);
}

void ManagerComfort::SetReduceMotion(bool reduce) {
    if (reduce == reduceMotion_) return;
    reduceMotion_ = reduce;
    engine::Prefs::SetInt(kReduceMotionKey, reduce ? 1 : 0);
    engine::Motion::SetReduced(reduce);
}

// With symbols off, "Gem" becomes "GemPlain", so both pictures must exist.
std::string ManagerComfort::PiecePicture(const std::string& picture) const {
    return colourSymbols_ ? picture : picture + "Plain";
}

void ManagerComfort::SetColourSymbols(bool shown) {
    if (shown == colourSymbols_) return;
    colourSymbols_ = shown;
    engine::Prefs::SetInt(kColourSymbolsKey, shown ? 1 : 0);
    OnColourSymbolsChange.Invoke();
}
