#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

// Where the hand of a watched play is at each frame: it glides to the cell of each tap, presses
// just before the tap lands and lets go after it. A pure function of the frame, so pausing,
// stepping and any speed show the same hand at the same frame.
class ReplayHandPath {
public:
    struct Tap {
        // The frame of the play at which the tap is to land.
        long long frame;
        // The scene position pressed: a cell, or a tool's button.
        glm::vec3 place;
        // False for the second press of one action (a tool's aim after its button).
        bool startsAction = true;
    };
    struct Pose {
        bool shown = false;
        // The scene position under the fingertip.
        glm::vec3 place{0.f};
        // 0 resting, 1 pressed down fully.
        float press = 0.f;
    };

    // The frames of a full approach: gliding in, then pressing down.
    static constexpr int kGlideFrames = 27;
    static constexpr int kPressFrames = 9;
    // How long the finger takes to come up again after a tap, and how long it lingers after the last.
    static constexpr int kReleaseFrames = 6;
    static constexpr int kLingerFrames = 45;

    // `taps` in the order they land; taps out of order are taken in frame order.
    explicit ReplayHandPath(std::vector<Tap> taps);

    const std::vector<Tap>& Taps() const { return taps_; }
    // The pose at `frame` with the first `landed` taps made. A tap due but not yet landed (the
    // board was still busy) keeps the hand pressed on its place until it lands.
    Pose At(long long frame, std::size_t landed) const;
    // Where the next action's approach begins after `frame`, for stepping one action at a time;
    // none after the last.
    std::optional<long long> NextApproachAfter(long long frame) const;

private:
    // The frame the hand starts gliding towards tap `index`.
    long long GlideStart(std::size_t index) const;
    long long Earliest(std::size_t index) const;

    std::vector<Tap> taps_;
};
