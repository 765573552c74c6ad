#pragma once
// One pooled tween of the TweenEngine: timing, the value it drives and its callbacks. Values of every kind are
// kept as four floats (x y z w, or r g b a); rotations keep Euler degrees and the exact start quaternion.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "host/tweens/Tween.h"

template <class T>
struct Channel {
  Getter<T> get;
  Setter<T> set;
};
using TweenChannel = std::variant<std::monostate, Channel<float>, Channel<Vector2>, Channel<Vector3>, Channel<Color>,
                                  Channel<Quaternion>>;

enum class TweenKind : std::uint8_t {
  Value,     // start + change × ease
  Rotate,    // Euler angles by a RotateMode, through a quaternion channel
  Punch,     // damped oscillation around the start (Vector3 or quaternion channel)
  Callback,  // no value: completes after its duration
  Sequence,
};

struct SequenceChild {
  std::uint32_t slot, serial;
  double at, length;
  bool done;  // completed on the current forward leg
};

Vector4 ToVector4(float v);
Vector4 ToVector4(const Vector2& v);
Vector4 ToVector4(const Vector3& v);
Vector4 ToVector4(const Color& c);

struct TweenData {
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  std::uint32_t serial = 0;  // 0: a free slot
  std::uint32_t parent = kNone, parentSerial = 0;
  TweenKind kind = TweenKind::Value;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  int axis = -1;  // one component only, the others left as they are
  bool realTime = false, relative = false, startupDone = false, playing = true;
  float duration = 0, delay = 0;
  int loops = 1;
  double delayElapsed = 0, elapsed = 0;
  const void* target = nullptr;
  GameObject* owner = nullptr;

  TweenChannel channel;
  Vector4 start{0}, end{0}, change{0};
  Quaternion startRotation{1, 0, 0, 0};
  int vibrato = 10;
  float elasticity = 1;
  std::function<void()> onComplete, onUpdate;
  std::shared_ptr<const void> keepAlive;  // what the channel points into, let go when the slot is freed

  // Sequences: the timeline, the last insert time, the current loop and the position in it.
  std::vector<SequenceChild> children;
  double lastInsert = 0;
  int leg = 0;
  double legPos = 0;

  bool live() const { return serial != 0; }
  bool endless() const { return loops < 0; }
  // Delay excluded; infinite for endless loops.
  double FullDuration() const {
    return endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
  }
  // Sets the value for a time since the start (delay excluded), loops included.
  void RenderAt(double time);
  void RenderStart() { Apply(0, 0); }
  void RenderEnd() { Apply(loops > 0 ? loops - 1 : 0, 1); }
  // Back to a free slot; buffers are kept for the next tween.
  void Reset();

 private:
  void Startup();
  // Loop index and progress in [0, 1] within that loop, before back-and-forth mirroring.
  void Apply(int loop, double progress);
  void ApplyValue(int offset, float eased);
  void ApplyRotation(int offset, float eased);
  void ApplyPunch(float localTime);
  Vector4 Read() const;
  void Write(const Vector4& v);
  Vector3 PunchOffset(float localTime) const;
  Vector3 PunchPoint(int i, int count) const;
};
