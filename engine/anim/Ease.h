#pragma once

namespace engine {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress t in [0, 1] (clamped): 0 at 0 and 1 at 1; Elastic and Back
// overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
