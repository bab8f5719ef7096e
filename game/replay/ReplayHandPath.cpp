#include "game/replay/ReplayHandPath.h"

#include <algorithm>

#include <glm/common.hpp>

namespace {
// The first tap's hand comes in from below and to the right, the way a right hand reaches the screen.
constexpr glm::vec3 kEntryOffset{0.8f, -1.2f, 0.f};

float SmoothStep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

float Released(long long since) { return 1.f - SmoothStep(static_cast<float>(since) / ReplayHandPath::kReleaseFrames); }
}  // namespace

ReplayHandPath::ReplayHandPath(std::vector<Tap> taps) : taps_(std::move(taps)) {
    std::stable_sort(taps_.begin(), taps_.end(), [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
}

long long ReplayHandPath::Earliest(std::size_t index) const {
    // A tap that follows closely gets a shorter approach; it never starts before the last one has let go.
    return index > 0 ? taps_[index - 1].frame + kReleaseFrames : taps_[index].frame - kGlideFrames - kPressFrames;
}

long long ReplayHandPath::GlideStart(std::size_t index) const {
    return std::max(Earliest(index), taps_[index].frame - kPressFrames - kGlideFrames);
}

ReplayHandPath::Pose ReplayHandPath::At(long long frame, std::size_t landed) const {
    // A tap due and still waiting for the board: the finger stays down on it.
    if (landed < taps_.size() && taps_[landed].frame < frame) return {true, taps_[landed].place, 1.f};
    // The first tap still to land, or (once all have) none.
    const auto next = std::find_if(taps_.begin(), taps_.end(), [frame](const Tap& tap) { return tap.frame >= frame; });
    if (next == taps_.end()) {
        if (taps_.empty()) return {};
        const long long since = frame - taps_.back().frame;
        if (since > kLingerFrames) return {};
        return {true, taps_.back().place, Released(since)};
    }
    const std::size_t index = static_cast<std::size_t>(next - taps_.begin());
    const Tap* previous = index > 0 ? &taps_[index - 1] : nullptr;
    const long long glideStart = GlideStart(index);
    const long long pressStart = std::max(Earliest(index), next->frame - kPressFrames);
    if (frame < glideStart) {
        if (!previous) return {};
        return {true, previous->place, Released(frame - previous->frame)};
    }
    if (frame < pressStart) {
        const glm::vec3 from = previous ? previous->place : next->place + kEntryOffset;
        const float t = static_cast<float>(frame - glideStart) / static_cast<float>(pressStart - glideStart);
        return {true, glm::mix(from, next->place, SmoothStep(t)), 0.f};
    }
    const long long pressLength = next->frame - pressStart;
    const float press = pressLength > 0 ? static_cast<float>(frame - pressStart) / pressLength : 1.f;
    return {true, next->place, SmoothStep(press)};
}

std::optional<long long> ReplayHandPath::NextApproachAfter(long long frame) const {
    for (std::size_t i = 0; i < taps_.size(); ++i)
        if (taps_[i].startsAction && GlideStart(i) > frame) return GlideStart(i);
    return std::nullopt;
}
