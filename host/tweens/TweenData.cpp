/*
 * Turns a tween's elapsed time into a value and writes it through the tween's channel. RenderAt
 * splits the time into loop and progress; Apply then captures the start on first use, handles the
 * loop type and hands over to the value, rotation or punch writer. The arithmetic runs on four
 * floats, converted only where a getter or setter is called. Startup rewrites end and change in
 * place, so settings that feed them must be made before the first render.
 */
#include "host/tweens/TweenData.h"

#include <algorithm>
#include <cmath>

namespace {
template <class T>
T FromVector4(const Vector4& v) {
  if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return {v.x, v.y};
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return {v.x, v.y, v.z};
  } else {
    return {v.x, v.y, v.z, v.w};
  }
}

float& AxisOf(Vector2& v, int axis) { return v[axis]; }
float& AxisOf(Vector3& v, int axis) { return v[axis]; }
float& AxisOf(Color& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : axis == 2 ? c.b : c.a; }

Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }
}  // namespace

Vector4 ToVector4(float v) { return {v, 0, 0, 0}; }
Vector4 ToVector4(const Vector2& v) { return {v.x, v.y, 0, 0}; }
Vector4 ToVector4(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
Vector4 ToVector4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// With duration 2 and 3 loops, time 5 is loop 2 at progress 0.5. Time 6 would be loop 3, which
// does not exist, so the end of loop 2 is rendered instead.
void TweenData::RenderAt(double time) {
  // Avoids dividing by zero: a zero-length tween goes straight to the end of its last loop, or of
  // loop 0 when endless.
  if (duration <= 0) {
    Apply(loops > 0 ? loops - 1 : 0, 1);
    return;
  }
  const double d = duration;
  const double loop = std::floor(time / d);
  if (!endless() && loop >= loops) {
    RenderEnd();
    return;
  }
  Apply(static_cast<int>(loop), (time - loop * d) / d);
}

void TweenData::Apply(int loop, double progress) {
  if (kind == TweenKind::Callback || kind == TweenKind::Sequence) return;
  if (!startupDone) Startup();
  float t = static_cast<float>(progress);
  // Mirrored before easing, so the way back retraces the same curve. With 2 loops the last step is
  // loop 1 at progress 1, giving t = 0: the tween ends on its start value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  const int offset = loopType == LoopType::Incremental ? loop : 0;
  switch (kind) {
    case TweenKind::Value: ApplyValue(offset, Easing::Evaluate(ease, t)); break;
    case TweenKind::Rotate: ApplyRotation(offset, Easing::Evaluate(ease, t)); break;
    // Punch gets plain time, since the ease is applied to each swing separately.
    case TweenKind::Punch: ApplyPunch(t * duration); break;
    default: break;
  }
}

// Must run once only: a relative end has the start added in place, and a second run would add it
// again.
void TweenData::Startup() {
  startupDone = true;
  if (kind == TweenKind::Rotate || kind == TweenKind::Punch) {
    if (const auto* q = std::get_if<Channel<Quaternion>>(&channel)) {
      startRotation = q->get();
      start = Vector4(Math::EulerAngles(startRotation), 0);
    } else {
      start = Read();
    }
    // For a punch, end stays the punch vector itself, never a destination.
    if (kind == TweenKind::Punch) return;
    if (relative && rotateMode != RotateMode::LocalAxisAdd) end += start;
    if (rotateMode == RotateMode::LocalAxisAdd) {
      // Here end already is the amount to turn, so nothing is subtracted.
      change = end;
    } else if (rotateMode == RotateMode::FastBeyond360) {
      change = end - start;
    } else {
      // Per axis the shorter way round: from 350 to 10 degrees the change is +20, not -340.
      change = {Math::DeltaAngle(start.x, end.x), Math::DeltaAngle(start.y, end.y), Math::DeltaAngle(start.z, end.z),
                0};
    }
    return;
  }
  start = Read();
  if (axis >= 0) {
    const float to = end[axis] + (relative ? start[axis] : 0.0f);
    // Copying the start leaves the change at zero on the other axes.
    end = start;
    end[axis] = to;
  } else if (relative) {
    end += start;
  }
  change = end - start;
}

void TweenData::ApplyValue(int offset, float eased) {
  // The exact start and end are written as they are, so a finished or rewound tween has no rounding left.
  if (offset == 0 && eased == 1) {
    Write(end);
  } else if (offset == 0 && eased == 0) {
    Write(start);
  } else {
    // Incremental loops carry on from the previous end: loop 2 at eased 0.5 gives start + change ×
    // 2.5.
    Write(start + change * (static_cast<float>(offset) + eased));
  }
}

void TweenData::ApplyRotation(int offset, float eased) {
  // Needs a quaternion channel; std::get throws on another one.
  auto& q = std::get<Channel<Quaternion>>(channel);
  if (offset == 0 && eased == 0) {
    q.set(startRotation);
  } else if (rotateMode == RotateMode::LocalAxisAdd) {
    // Multiplying on the right turns about the object's own axes.
    q.set(startRotation * Math::Euler(Xyz(change) * (static_cast<float>(offset) + eased)));
  } else if (offset == 0 && eased == 1) {
    q.set(Math::Euler(Xyz(end)));
  } else {
    q.set(Math::Euler(Xyz(start + change * (static_cast<float>(offset) + eased))));
  }
}

void TweenData::ApplyPunch(float localTime) {
  const Vector3 offset = PunchOffset(localTime);
  if (auto* q = std::get_if<Channel<Quaternion>>(&channel)) {
    // At zero offset the stored quaternion is written, sparing it a round trip through Euler
    // angles.
    q->set(offset == Vector3(0) ? startRotation : Math::Euler(Xyz(start) + offset));
  } else {
    Write(start + Vector4(offset, 0));
  }
}

// The usual punch: n = vibrato × duration swings (at least 2), each longer than the one before, swinging to
// ±punch with a linearly shrinking strength (the backward swings scaled by elasticity) and ending on zero.
Vector3 TweenData::PunchOffset(float localTime) const {
  // Vibrato 10 over 0.5 s gives n = 5 and a unit of 0.5 / 30 s. Swings then start at 0, 2, 6, 12
  // and 20 units, and the last ends at 30, the full duration.
  const int n = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  if (duration <= 0 || localTime >= duration) return Vector3(0);
  const float unit = duration / static_cast<float>(n * (n + 1));
  auto startOf = [unit](int k) { return unit * static_cast<float>(k * (k + 1)); };
  int k = 0;
  while (k < n - 1 && startOf(k + 1) <= localTime) ++k;
  const float span = unit * 2.0f * static_cast<float>(k + 1);
  const float e = Easing::Evaluate(ease, (localTime - startOf(k)) / span);
  const Vector3 from = k == 0 ? Vector3(0) : PunchPoint(k - 1, n);
  return from + (PunchPoint(k, n) - from) * e;
}

// The turning point that swing i heads for. With strength 1, count 5 and elasticity 1 these are 1,
// -0.8, 0.6, -0.4 and 0. A zero punch returns early, before the division by its strength.
Vector3 TweenData::PunchPoint(int i, int count) const {
  const Vector3 punch = Xyz(end);
  const float strength = glm::length(punch);
  if (i >= count - 1 || strength <= 0) return Vector3(0);
  if (i == 0) return punch;
  const float reach = strength - static_cast<float>(i) * strength / static_cast<float>(count);
  return i % 2 == 1 ? -punch * (std::min(reach * elasticity, strength) / strength)
                    : punch * (std::min(reach, strength) / strength);
}

Vector4 TweenData::Read() const {
  return std::visit(
      [](const auto& c) -> Vector4 {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, std::monostate> || std::is_same_v<C, Channel<Quaternion>>) {
          // Zeros stand in for an empty channel, and for quaternions, which Startup reads itself.
          return Vector4(0);
        } else {
          return ToVector4(c.get());
        }
      },
      channel);
}

void TweenData::Write(const Vector4& v) {
  const int a = axis;
  std::visit(
      [&v, a](auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, Channel<float>>) {
          c.set(v.x);
        } else if constexpr (!std::is_same_v<C, std::monostate> && !std::is_same_v<C, Channel<Quaternion>>) {
          using T = decltype(c.get());
          if (a < 0) {
            c.set(FromVector4<T>(v));
            return;
          }
          // Only this component: other tweens may drive the others at the same time.
          T current = c.get();
          // Reads the value afresh on each write instead of using the start copy, which would undo
          // what others wrote since.
          AxisOf(current, a) = v[a];
          c.set(current);
        }
      },
      channel);
}

void TweenData::Reset() {
  // Moved out before the assignment below replaces every field, so the vector's allocated memory
  // survives.
  std::vector<SequenceChild> keep = std::move(children);
  keep.clear();
  *this = TweenData{};
  children = std::move(keep);
}
