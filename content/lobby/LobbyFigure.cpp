#include "content/lobby/LobbyFigure.h"

#include <string>
#include <utility>

#include "content/hero/HeroModel.h"
#include "content/hero/HeroParts.h"
#include "content/hero/HeroTemplate.h"
#include "content/hero/HeroWeapons.h"
#include "host/animation/Animator.h"
#include "host/render/Camera.h"
#include "host/render/OutlineEffect.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "lobby/LobbyCharMove.h"

namespace {
// Ahead of the figure and above it, looking back down the street at its face.
constexpr Vector3 kCameraFromFigure{0, 3.9f, 14.5f};
constexpr Vector3 kCameraTilt{17, 180, 0};
constexpr Vector3 kFigureStart{0, 1, 1};

void AddFigureClips(Animator* animator) {
  struct Entry {
    int value;
    const char* name;
    float length;
    bool loop;
  };
  // 0 and 4 are the hero's standing and entrance poses, played by the warp; 6 and 7 the lobby's own.
  static constexpr Entry kClips[] = {
      {0, "Idle", 1.6f, true}, {4, "Entrance", 0.8f, false}, {6, "Idle", 1.6f, true}, {7, "Walk", 0.9f, true}};
  for (const Entry& e : kClips) animator->AddClip("animation", e.value, AnimationClip{e.name, e.length, e.loop, {}});
}

Prefab PurchaseBurst(const char* name, SpriteShape icon, Color from, Color to) {
  return Prefab{name, [icon, from, to](GameObject& root) {
                  ParticleSystem* ps = AddOneShotBurst(&root, 14, {0.8f, 1.2f});
                  ps->shape = ParticleShape::Circle;
                  ps->radius = 0.9f;
                  ps->startSpeed = {1.5f, 3};
                  ps->gravity = -2.5f;
                  ps->drag = 1.2f;
                  ps->startSize = {0.55f, 0.9f};
                  ps->startColor = from;
                  ps->startColorAlt = to;
                  ps->endSize = 0.4f;
                  ps->sprite = Sprite{icon};
                  ps->simulationSpace = SimulationSpace::World;
                  // Solid icons: glowing ones wash out over the pale street.
                  ps->additive = false;
                }};
}

GameObject* BuildLevelUpEffect(Transform* figure) {
  GameObject* root = GameObject::Create("levelUpEffect", figure);
  root->transform.localPosition = {0, -0.95f, 0};
  // A column of gold sparks and a ring that opens on the ground.
  ParticleSystem* sparks = AddOneShotBurst(root, 40, {0.9f, 1.5f});
  sparks->shape = ParticleShape::Circle;
  sparks->radius = 0.8f;
  sparks->startSpeed = {3, 6};
  sparks->gravity = -1;
  sparks->drag = 1.5f;
  sparks->startSize = {0.25f, 0.5f};
  sparks->startColor = {1, 0.85f, 0.3f, 1};
  sparks->startColorAlt = {1, 1, 0.85f, 1};
  sparks->sprite = Sprite{SpriteShape::Spark};
  GameObject* ring = GameObject::Create("Ring", &root->transform);
  ring->transform.localPosition = {0, 0.05f, 0};
  ParticleSystem* wave = AddOneShotBurst(ring, 1, {0.7f, 0.7f});
  wave->bursts = {ParticleBurst{0, 1}, ParticleBurst{0.2f, 1}};
  wave->shape = ParticleShape::Point;
  wave->startSpeed = {0, 0};
  wave->startSize = {1, 1};
  wave->endSize = 6;
  wave->startColor = wave->startColorAlt = Color(1, 0.8f, 0.3f, 0.9f);
  wave->sprite = Sprite{SpriteShape::Ring};
  wave->renderMode = ParticleRenderMode::Horizontal;
  root->SetActive(false);
  return root;
}

// The warp: rings of light opening on the ground and sparks rising around the figure. It hangs under the
// camera, which keeps its place when the figure sinks, so the warp stays on the spot too.
GameObject* BuildWarp(Transform* camera, Vector3 feet) {
  GameObject* warp = GameObject::Create("WarfEffect", camera);
  warp->transform.SetPosition(feet);
  warp->transform.SetRotation(Quaternion(1, 0, 0, 0));
  ParticleSystem* rings = AddOneShotBurst(warp, 1, {1.4f, 1.4f});
  rings->bursts = {ParticleBurst{0, 1}, ParticleBurst{0.25f, 1}, ParticleBurst{0.5f, 1}};
  rings->duration = 1.6f;
  rings->shape = ParticleShape::Point;
  rings->startSpeed = {0, 0};
  rings->startSize = {0.5f, 0.5f};
  rings->endSize = 9;
  rings->startColor = rings->startColorAlt = Color(0.15f, 0.65f, 1, 0.9f);
  rings->sprite = Sprite{SpriteShape::Ring};
  rings->renderMode = ParticleRenderMode::Horizontal;
  // Solid blue reads on the pale stones, where a glow would wash out.
  rings->additive = false;
  GameObject* column = GameObject::Create("Column", &warp->transform);
  ParticleSystem* rise = AddOneShotBurst(column, 50, {0.8f, 1.3f});
  rise->duration = 1.5f;
  rise->rateOverTime = 50;
  rise->shape = ParticleShape::Circle;
  rise->radius = 1.3f;
  rise->startSpeed = {2, 5};
  rise->gravity = -3;
  rise->startSize = {0.2f, 0.45f};
  rise->startColor = {0.2f, 0.7f, 1, 1};
  rise->startColorAlt = {0.6f, 0.95f, 1, 1};
  rise->additive = false;
  rise->sprite = Sprite{SpriteShape::Spark};
  warp->SetActive(false);
  return warp;
}
}  // namespace

LobbyFigure BuildLobbyFigure() {
  // The figure's set-up runs once its parts and effects are wired.
  const BuildScope scope;
  LobbyFigure built;
  GameObject* figure = GameObject::Create("LobbyChar");
  figure->transform.localPosition = kFigureStart;
  figure->transform.localRotation = Math::Euler(0, -90, 0);
  built.figure = figure;

  const auto armor = HeroArmorMaterials();
  const HeroBody body = BuildHeroBody(&figure->transform, armor.front());
  auto* animator = body.model->AddComponent<Animator>();
  AddFigureClips(animator);
  AddHeroPose(figure, body, animator);

  auto* move = figure->AddComponent<LobbyCharMove>();
  built.move = move;
  move->_ani = animator;
  move->char_Armor = body.torso;
  move->char_Weapon = body.weapons;
  move->levelUpSword = BuildHeroWeaponGlows(&body.hand->transform);
  move->levelUpEffect = BuildLevelUpEffect(&figure->transform);
  move->UpgradeEffectTemplate = {
      PurchaseBurst("AttackUpEffect", SpriteShape::Sword, {1, 0.35f, 0.25f, 1}, {1, 0.75f, 0.3f, 1}),
      PurchaseBurst("HealthUpEffect", SpriteShape::Heart, {0.3f, 1, 0.45f, 1}, {0.8f, 1, 0.5f, 1}),
      PurchaseBurst("SPUpEffect", SpriteShape::Bolt, {0.35f, 0.7f, 1, 1}, {0.8f, 0.5f, 1, 1})};

  GameObject* camera = GameObject::Create("Main Camera", &figure->transform);
  camera->tag = "MainCamera";
  camera->transform.SetPosition(kFigureStart + kCameraFromFigure);
  camera->transform.SetRotation(Math::Euler(kCameraTilt));
  auto* lens = camera->AddComponent<Camera>();
  lens->fieldOfView = 40;
  lens->farClipPlane = 120;
  lens->backgroundColor = {0.55f, 0.78f, 0.96f, 1};
  camera->AddComponent<OutlineEffect>();
  built.camera = camera;
  built.warp = BuildWarp(&camera->transform, kFigureStart - Vector3(0, 0.95f, 0));
  return built;
}
