#pragma once
// What there is to draw: the live cameras, lights and renderers of the engine, and the scene-wide light.
// Components enter when enabled and leave when disabled; render/ reads these lists, the game never needs to.
#include "host/core/Math.h"
#include "host/render/ComponentList.h"
#include "host/render/ParticlePool.h"

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;
class TrailRenderer;

class RenderWorld {
 public:
  static RenderWorld& Current();

  ComponentList<Camera> cameras;
  ComponentList<Light> lights;
  ComponentList<MeshRenderer> meshes;
  ComponentList<SpriteRenderer> sprites;
  ComponentList<ParticleSystem> particles;  // world-space ones; UI particles are drawn by the canvas
  ComponentList<TrailRenderer> trails;

  Color ambientLight{0.42f, 0.42f, 0.48f, 1};
  // Height of the floor, where the ambient-occlusion look puts its contact shadows.
  float groundHeight = 0;
  ParticlePool particlePool;
};

// The scene-wide lighting, as the game sets it per stage.
namespace RenderSettings {
Color ambientLight();
void SetAmbientLight(Color color);
}  // namespace RenderSettings
