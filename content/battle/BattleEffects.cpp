/*
 * Assembles three particle objects in code: a spark burst for the HUD, the portal with its rising
 * sparks, and the confetti. Every system starts in AddOneShotBurst, which makes it non-looping
 * with a single burst at time zero, and the builder then overwrites whatever differs. That order
 * matters, because the helper also sets duration, rate and lifetime and would undo values written
 * before it. The builders hand back objects that are still switched off, and the caller keeps the
 * pointer to play them.
 */
#include "content/battle/BattleEffects.h"

#include "effects/ParticleAnimator.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/ui/UIParticleRenderer.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kPortalCyan{0.35f, 0.9f, 1.0f, 0.9f};

// Lifetimes spread from 60% to 100% of the given one, so 0.8 gives particles living 0.48 to 0.8 s,
// and the burst thins out instead of vanishing at once.
ParticleSystem* AddOneShotBurst(GameObject* obj, int count, float lifetime) {
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = lifetime;
  ps->rateOverTime = 0;
  ps->bursts = {ParticleBurst{0, count}};
  ps->startLifetime = {lifetime * 0.6f, lifetime};
  return ps;
}
}  // namespace

GameObject* BuildHudBurst(Transform* parent, const char* name, Color from, Color to, int count, float speed) {
  GameObject* obj = Ui::CreateObject(name, parent);
  ParticleSystem* ps = AddOneShotBurst(obj, count, 0.8f);
  // HUD bursts celebrate over frozen fights too.
  obj->AddComponent<ParticleAnimator>();
  ps->shape = ParticleShape::Sphere;
  // Speeds and sizes are in HUD units, hence far larger than in the world effects: the combo
  // caption passes 650, so its sparks leave at 325 to 650.
  ps->startSpeed = {speed * 0.5f, speed};
  ps->startSize = {30, 70};
  ps->startRotation = {0, 360};
  ps->startColor = from;
  ps->startColorAlt = to;
  ps->drag = 2.5f;
  ps->endSize = 0.2f;
  ps->sprite = Sprite{SpriteShape::Spark};
  obj->AddComponent<UIParticleRenderer>();
  obj->SetActive(false);
  return obj;
}

GameObject* BuildPortalEffect(Transform* parent) {
  GameObject* portal = GameObject::Create("StartEndPortalEffect", parent);
  portal->transform.localPosition = Vector3(0, 0.05f, 0);
  // Rings of light that open on the floor one after another and close as the hero comes up.
  ParticleSystem* rings = AddOneShotBurst(portal, 1, 2.2f);
  // Replaces the helper's single burst. Each ring lives exactly 1.6 s, so the three end at 1.6,
  // 1.95 and 2.3 s, in the order they opened.
  rings->bursts = {ParticleBurst{0, 1}, ParticleBurst{0.35f, 1}, ParticleBurst{0.7f, 1}};
  rings->startLifetime = {1.6f, 1.6f};
  rings->shape = ParticleShape::Point;
  rings->startSpeed = {0, 0};
  rings->startSize = {6.5f, 6.5f};
  rings->endSize = 0.35f;
  rings->startColor = rings->startColorAlt = kPortalCyan;
  rings->sprite = Sprite{SpriteShape::Ring};
  rings->renderMode = ParticleRenderMode::Horizontal;

  GameObject* sparks = GameObject::Create("Sparks", &portal->transform);
  ParticleSystem* rise = AddOneShotBurst(sparks, 30, 1.2f);
  // Emission runs longer than the 1.2 s lifetime passed above: about 63 sparks (35 a second for
  // 1.8 s) follow the first 30.
  rise->duration = 1.8f;
  rise->rateOverTime = 35;
  rise->shape = ParticleShape::Circle;
  rise->radius = 2;
  rise->startSpeed = {0.2f, 0.6f};
  // Negative gravity pulls the sparks upwards; the confetti's positive value makes it fall.
  rise->gravity = -4;
  rise->startSize = {0.25f, 0.5f};
  rise->startColor = kPortalCyan;
  rise->startColorAlt = Color(1, 1, 1, 0.9f);
  rise->endSize = 0.3f;
  portal->SetActive(false);
  return portal;
}

GameObject* BuildConfetti(Transform* camera) {
  GameObject* obj = GameObject::Create("CelebrateEffect", camera);
  // Ahead of the camera and above the middle of its view, so the pieces fall across the screen.
  obj->transform.localPosition = Vector3(0, 8, 30);
  ParticleSystem* ps = AddOneShotBurst(obj, 120, 2.5f);
  ps->shape = ParticleShape::Sphere;
  ps->radius = 4;
  ps->startSpeed = {3, 8};
  ps->gravity = 6;
  ps->drag = 0.8f;
  ps->startSize = {0.2f, 0.45f};
  ps->startRotation = {0, 360};
  ps->startColor = Color(1, 0.3f, 0.35f, 1);
  ps->startColorAlt = Color(0.3f, 0.75f, 1, 1);
  ps->endColor = Color(1, 1, 1, 0.6f);
  ps->endSize = 1;
  ps->sprite = Sprite{SpriteShape::Diamond};
  // Additive blending would brighten overlapping pieces towards white; ordinary blending keeps
  // them looking like coloured paper.
  ps->additive = false;
  obj->SetActive(false);
  return obj;
}
