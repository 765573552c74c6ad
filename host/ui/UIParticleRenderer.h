#pragma once
// Draws the particle system on its own UI object inside the canvas, in hierarchy order with the other
// graphics. Particle positions and sizes are in the object's UI units, times `scale`.
#include "host/ui/Graphic.h"

class ParticleSystem;

class UIParticleRenderer : public Graphic {
 public:
  float scale = 1;
  ParticleSystem* particleSystem() const;
};
