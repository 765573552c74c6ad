#pragma once
// The standard (Penner) easing curves. Every curve maps 0 to 0 and 1 to 1 exactly; Back and Elastic overshoot
// in between. Back uses the overshoot 1.70158; Elastic the period 0.3 and amplitude 1.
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
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

namespace Easing {
// Eased progress for t in [0, 1]; t outside is clamped.
float Evaluate(Ease ease, float t);
}  // namespace Easing
