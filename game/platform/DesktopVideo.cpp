#include "game/platform/DesktopVideo.h"

#include "engine/services/Host.h"
#include "engine/services/Log.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/SystemNotify.h"

namespace {
// Set by the settings' registry at start.
std::function<void()>& UnavailableHandler() {
    static std::function<void()> handler;
    return handler;
}
DesktopVideo::PlayHandler& RegisteredPlayHandler() {
    static DesktopVideo::PlayHandler handler;
    return handler;
}
}  // namespace

void DesktopVideo::SetUnavailableHandler(std::function<void()> handler) { UnavailableHandler() = std::move(handler); }

void DesktopVideo::SetPlayHandler(PlayHandler handler) { RegisteredPlayHandler() = std::move(handler); }

// Before any scene is built, so that the first scene's offers already show.
void DesktopVideo::OfferVideos() { SystemNotify::isVideoReady = true; }

void DesktopVideo::Answer() {
    // A game started for development approves purchases and plays videos alike.
    if (!DesktopStore::IsApproving() || !RegisteredPlayHandler()) {
        engine::Log::Info("rewarded video: none available in this version");
        if (const auto& handler = UnavailableHandler()) handler();
        return;
    }
    RegisteredPlayHandler()(kPlaySeconds, [] {
        engine::Log::Info("rewarded video watched on the desktop");
        engine::Host::Deliver("SystemNotify", "addGold", "");
    });
}
