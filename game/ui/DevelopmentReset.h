#pragma once
#include "engine/core/Component.h"

// The development aid that erases all player data and starts afresh, as a first start would. It sits
// on a chord no one types by chance, Ctrl+Shift+D, and asks for it twice: the first press only says
// what a second one within kConfirmSeconds would do. Present only in a game started for development.
class DevelopmentReset : public engine::Component {
public:
    static constexpr float kConfirmSeconds = 5.f;
    static constexpr const char* kNoticeName = "UIDevelopmentReset";
    static constexpr const char* kAskMessage = "Press Ctrl+Shift+D again to erase all player data";
    static constexpr const char* kDoneMessage = "All player data erased";

    // The aid on an object of its own that survives scene changes.
    static DevelopmentReset* Create();

    void Update() override;

private:
    float confirmLeft_ = 0.f;
};
