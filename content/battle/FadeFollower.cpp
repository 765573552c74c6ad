/*
 * Each frame, followers get their stored alpha times the source's: 0.85 under 0.5 shows as 0.425.
 */
#include "content/battle/FadeFollower.h"

#include "host/ui/Graphic.h"

void FadeFollower::Follow(Graphic* graphic) {
  if (graphic) followers_.push_back({graphic, graphic->color.a});
}

void FadeFollower::LateUpdate() {
  if (!source) return;
  for (const Follower& f : followers_) f.graphic->color.a = f.alpha * source->color.a;
}
