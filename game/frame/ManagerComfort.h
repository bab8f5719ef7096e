#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/frame/ManagerBase.h"

// The comfort settings, kept in the preferences store like the volumes and read once when the
// manager starts: reduced motion, which the engine's tweens follow, and the colour symbols on the
// pieces, on unless the player switches them off.
class ManagerComfort : public ManagerBase<ManagerComfort> {
public:
    // Raised when the symbols are switched, so that pieces already shown change their pictures.
    engine::Event<> OnColourSymbolsChange;

    bool GetReduceMotion() const { return reduceMotion_; }
    void SetReduceMotion(bool reduce);
    bool GetColourSymbols() const { return colourSymbols_; }
    void SetColourSymbols(bool shown);
    // The picture of a plain piece named `picture` as the player wants to see it: bare of its
    // colour's symbol (the picture named with "Plain" after it) while the symbols are off.
    std::string PiecePicture(const std::string& picture) const;

protected:
    void OnInitialized() override;

private:
    bool reduceMotion_ = false;
    bool colourSymbols_ = true;
};
