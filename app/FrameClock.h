#pragma once
// The window's frame clock. Frames start on a steady grid of periods (60 a second), and a frame that took
// within a little of a whole number of periods counts as exactly that, so game time moves in whole frames: a
// 0.1 s wait ends on the sixth frame instead of the seventh whenever the clock reads a hair short. What the
// rounding leaves over is carried into the next frame, so game time never drifts from the wall clock; a frame
// far from the grid (a hitch, a slow renderer) counts as it was.
class FrameClock {
 public:
  static constexpr double kPeriod = 1.0 / 60.0;
  // Readings of a paced frame stray by about a millisecond (sleeps, the scheduler); a frame off by more than
  // this was really longer or shorter.
  static constexpr double kSnap = 0.002;

  // The game time a frame that took `measured` seconds counts for.
  double Count(double measured);
  // How long to sleep, at `now` seconds after the first frame began, until the next is due `period` after this
  // one. A frame that ends late moves the grid instead of hurrying the frames after it.
  double Rest(double now, double period = kPeriod);

 private:
  double carried_ = 0;
  double next_ = 0;
};
