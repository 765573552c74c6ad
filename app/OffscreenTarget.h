#pragma once
// An off-screen colour and depth target of a fixed size, for screenshots: what is drawn there does not
// depend on the window being shown, covered or scaled. Drawn with 4x multisampling, like the window.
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
  // Resolves the samples into plain pixels and binds those for reading.
  void Resolve();

 private:
  int width_ = 0, height_ = 0;
  unsigned drawFramebuffer_ = 0, readFramebuffer_ = 0;
  unsigned renderbuffers_[3] = {0, 0, 0};  // multisampled colour and depth, resolved colour
};
