#pragma once
// The physics world on the floor plane.
class Physics {
 public:
  void Step(float dt);
  // Delivers the contacts buffered during the step.
  void DispatchEvents();
};
