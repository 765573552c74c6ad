#pragma once
// Moves the navigation agents along their paths.
class Navigation {
 public:
  void Advance(float dt);
};
