/*
 * Assembles the battle hero: physics on the outer object, the animator and strike behaviour on the
 * body's model, and a PlayerMove linked to the animator, torso, weapons and HUD. Clips carry only
 * names, timing and events; the pose code picks the pose from the name, and an event in the strike
 * clip calls back into Swording. A build scope spans the whole assembly, so components wake after
 * their links are set.
 */
#include "content/hero/HeroTemplate.h"

#include <utility>

#include "battle/HitIndicator.h"
#include "content/hero/HeroEffects.h"
#include "content/hero/HeroHud.h"
#include "content/hero/HeroModel.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "player/Swording.h"

namespace {
// The standing strike sweeps through the front at mid-clip (see HeroPose), which is when the slash fires.
constexpr float kStrikeLength = 0.45f;
constexpr float kSwingMoment = kStrikeLength * 0.5f;

// The hero's clips by "animation" value; HeroPose poses the body from their names.
void AddHeroClips(Animator* animator, Swording* swording) {
  struct Entry {
    int value;
    const char* name;
    float length;
    bool loop;
  };
  static constexpr Entry kClips[] = {
      {0, "Idle", 1.6f, true},   {1, "Run", 0.5f, true},       {2, "Strike", kStrikeLength, true},
      {3, "Hit", 0.35f, false},  {4, "Entrance", 0.8f, false}, {5, "Victory", 1.0f, true},
      {44, "Dead", 1.0f, false},
  };
  for (const Entry& e : kClips) {
    AnimationClip clip{e.name, e.length, e.loop, {}};
    // The callback holds a bare pointer, so the Swording must live as long as this clip can play;
    // BuildHero puts both components on the same model object.
    if (e.value == 2) clip.events.push_back({kSwingMoment, [swording] { swording->SwordEffect(); }});
    animator->AddClip("animation", e.value, std::move(clip));
  }
}
}  // namespace

GameObject* BuildHero(Transform* parent, Transform* hud) {
  // PlayerMove wakes only after the whole hero is wired.
  const BuildScope scope;
  // A sibling of the hero, not a child, so objects under it do not inherit the hero's movement or
  // turning.
  GameObject* effectsRoot = GameObject::Create("PlayerEffects", parent);
  GameObject* hero = GameObject::Create("Player", parent);
  hero->tag = "Player";
  hero->transform.localPosition = kHeroStandPosition;
  // Facing up the screen (world +z) until steered.
  hero->transform.localRotation = Math::Euler(0, -90, 0);

  auto* body = hero->AddComponent<Rigidbody>();
  body->mass = 1;
  auto* collider = hero->AddComponent<CapsuleCollider>();
  collider->radius = 0.5f;
  collider->height = 2;

  const auto armor = HeroArmorMaterials();
  // The hero starts in the first tier's armour, so the material list must not be empty.
  const HeroBody model = BuildHeroBody(&hero->transform, armor.front());
  auto* animator = model.model->AddComponent<Animator>();
  auto* swording = model.model->AddComponent<Swording>();
  AddHeroClips(animator, swording);
  AddHeroPose(hero, model, animator);

  auto* move = hero->AddComponent<PlayerMove>();
  swording->_playerMove = move;
  move->_animator = animator;
  move->_material = model.torso;
  move->char_Weapon = model.weapons;
  BuildHeroEffects(&effectsRoot->transform, &hero->transform, *move);
  // With a null hud the hero is still complete, but PlayerMove's HUD fields keep their initial
  // values.
  if (hud) {
    const HeroHud ui = BuildHeroHud(hud);
    move->HPBarImage = ui.HPBarImage;
    move->hpTxt = ui.hpTxt;
    move->CoolTimeImage = ui.CoolTimeImage;
    move->spEffect = ui.spEffect;
    move->GradientImage = ui.GradientImage;
    move->EnemyGradientImage = ui.EnemyGradientImage;
    move->hitIndicator = ui.hitIndicator;
    ui.hitIndicator->hero = hero;
  }
  move->CharIndex = 0;
  return hero;
}
