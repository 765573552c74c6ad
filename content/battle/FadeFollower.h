#pragma once
// Graphics that fade with another one: a one-colour picture drawn in several colours, or a spray of strokes,
// keeps the colours it was built with and takes its alpha from the source's, so a single fade moves them all.
#include <vector>

#include "host/scene/Component.h"

class Graphic;

class FadeFollower : public Component {
 public:
  Graphic* source = nullptr;

  // The follower's alpha as built is the one it shows while the source is opaque.
  void Follow(Graphic* graphic);

  void LateUpdate() override;

 private:
  struct Follower {
    Graphic* graphic;
    float alpha;
  };
  std::vector<Follower> followers_;
};
