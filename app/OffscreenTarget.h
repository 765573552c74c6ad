#pragma once
// An off-screen colour and depth target of a fixed size, for screenshots: what is drawn there does not
// depend on the window being shown, covered or scaled. Plain pixels, like the window: the renderer smooths
// the world's edges in its own multisampled buffers.
class OffscreenTarget {
 public:
  OffscreenTarget() = default;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  // Creates the target and binds it for drawing; false when the driver refuses.
  bool Create(int width, int height);
  // Waits until the frame drawn so far is done, as a swap would.
  void FinishFrame();
  // Binds the pixels for reading.
  void BindForReading();

 private:
  unsigned framebuffer_ = 0;
  unsigned renderbuffers_[2] = {0, 0};  // colour, depth
};
