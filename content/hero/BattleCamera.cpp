#include "camera/CameraMove.h"
#include "content/hero/HeroParts.h"
#include "content/hero/HeroTemplate.h"
#include "host/render/AmbientOcclusionEffect.h"
#include "host/render/Camera.h"
#include "host/render/OutlineEffect.h"
#include "host/scene/GameObject.h"

namespace {
// High behind the hero, looking down at 45 degrees; at the normal field of view of 30 the arena around the
// hero fills a portrait screen.
constexpr Vector3 kCameraOffset{0, 32, -32};
constexpr Vector3 kCameraTilt{45, 0, 0};
}  // namespace

GameObject* BuildBattleCamera(Transform* parent, GameObject* hero) {
  // CameraMove wakes only once it knows the hero.
  const BuildScope scope;
  GameObject* pivot = GameObject::Create("cameraRotObj", parent);
  pivot->transform.localPosition = kHeroStandPosition;
  GameObject* obj = GameObject::Create("Main Camera", &pivot->transform);
  obj->tag = "MainCamera";
  obj->transform.localPosition = kCameraOffset;
  obj->transform.localRotation = Math::Euler(kCameraTilt);
  auto* camera = obj->AddComponent<Camera>();
  camera->fieldOfView = 30;
  camera->farClipPlane = 300;
  camera->backgroundColor = {0.09f, 0.1f, 0.14f, 1};
  auto* outline = obj->AddComponent<OutlineEffect>();
  obj->AddComponent<AmbientOcclusionEffect>();
  auto* move = obj->AddComponent<CameraMove>();
  move->Outline = outline;
  move->Player = hero;
  move->cameraRotObj = pivot;
  return obj;
}
