#pragma once
#include "game/frame/PanelBase.h"

// Offers gold for watching a rewarded video. The host pays when the video has been watched; the
// panel stays open until it is closed.
class PanelVideo : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kNotAvailable = "No video available right now.";
    static constexpr float kNoticeTime = 2.5f;
    // The desktop's answer: no video can be shown here.
    static void ShowNotAvailable();

    void WatchVideo();
};
