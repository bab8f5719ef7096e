#pragma once
#include "game/frame/PanelBase.h"

// Offers gold for watching a rewarded video. The host pays when the video has been watched; the
// panel stays open until it is closed.
class PanelVideo : public PanelBase {
public:
    static constexpr const char* kNotAvailable = "No video available right now.";
    static constexpr float kNoticeTime = 2.5f;

    void WatchVideo();
};
