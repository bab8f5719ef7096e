#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Motion.h"

namespace engine {
namespace {
// Accumulated frame times are compared with a little slack so that thirty steps of 1/60 s end 0.5 s.
constexpr double kTimeSlack = 1e-6;

// Callbacks may replace or kill their own tween; the copy keeps the running one alive.
void Fire(const std::function<void()>& callback) {
    if (!callback) return;
    auto call = callback;
    call();
}
}  // namespace

Tween::Tween(const Trackable& target, float duration, Begin begin, std::uint64_t serial)
    : targetId_(&target), target_(target.Token()), serial_(serial), duration_(duration), begin_(std::move(begin)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::Decorative() {
    decorative_ = true;
    return *this;
}

bool Tween::IsActive() const { return !over_ && !target_.expired(); }

bool Tween::Targets(const Trackable& target) const { return targetId_ == &target && !target_.expired(); }

void Tween::Kill(bool complete) {
    if (over_) return;
    if (!complete || target_.expired()) {
        over_ = true;
        return;
    }
    if (!started_) Start();
    if (over_) return;
    Show(IsFinite() ? loops_ - 1 : CurrentLoop(), 1.f);
    Finish();
}

void Tween::Step(double deltaTime) {
    if (over_) return;
    if (target_.expired()) {
        over_ = true;
        return;
    }
    const bool reduced = Motion::Reduced();
    elapsed_ += decorative_ && reduced ? deltaTime * Motion::kDecorativeSpeedUp : deltaTime;
    if (!started_) {
        if (elapsed_ + kTimeSlack < delay_) return;
        Start();
        if (over_) return;
    }
    if (!IsFinite() && reduced) {
        // An idle swing held still; it takes up where it would be once motion is back.
        Show(0, 0.f);
        Fire(onUpdate_);
        return;
    }
    const double active = elapsed_ - delay_;
    const bool finished = IsFinite() && (duration_ <= 0.f || active + kTimeSlack >= double(duration_) * loops_);
    if (finished) {
        Show(loops_ - 1, 1.f);
    } else if (duration_ <= 0.f) {
        Show(0, 1.f);  // an endless tween of no length rests at its end
    } else {
        const double loops = active / duration_;
        const double loop = std::floor(loops);
        Show(int(loop), float(loops - loop));
    }
    Fire(onUpdate_);
    if (finished) Finish();
}

void Tween::Start() {
    started_ = true;
    apply_ = begin_();
    Fire(onStart_);
}

int Tween::CurrentLoop() const {
    if (duration_ <= 0.f) return 0;
    return std::max(0, int(std::floor((elapsed_ - delay_) / duration_)));  // still in its delay: the first
}

void Tween::Show(int loop, float fraction) {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const float linear = backwards ? 1.f - fraction : fraction;
    apply_(Evaluate(ease_, linear), linear);
}

void Tween::Finish() {
    if (over_) return;  // killed by its own update callback
    over_ = true;
    Fire(onComplete_);
}

}  // namespace engine
