#pragma once
#include <functional>

// The desktop has no shell to show a rewarded video, so it answers the request itself, as its store
// answers purchases. A player meets a short notice that no video is available and is paid nothing;
// a game started for development "plays" a video as a short countdown and then reports it watched,
// calling back as a shell would.
class DesktopVideo {
public:
    static constexpr float kPlaySeconds = 3.f;

    // Tells the player that no video can be shown; the interface registers its notice here.
    static void SetUnavailableHandler(std::function<void()> handler);
    // Shows a video playing for `seconds`, then runs `watched`; the interface registers it here.
    using PlayHandler = std::function<void(float seconds, std::function<void()> watched)>;
    static void SetPlayHandler(PlayHandler handler);

    // The desktop always has a video to offer, since it answers every request itself: the offers show.
    static void OfferVideos();
    // Answers the rewarded video just asked of the host.
    static void Answer();
};
