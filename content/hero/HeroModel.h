#pragma once
// The hero's body of primitives, facing local +x: legs, armoured torso with shoulder guards and helmet, a cape,
// and a sword hand that holds one weapon model per tier (the higher tiers longer, broader and glowing).
#include <memory>
#include <vector>

class Animator;
class GameObject;
class Material;
class MeshRenderer;
class Transform;

struct HeroBody {
  GameObject* model = nullptr;    // the pose root
  MeshRenderer* torso = nullptr;  // wears the armour; every armour part shares its material
  GameObject* armR = nullptr;     // sword arm (the hero's right, local -z)
  GameObject* armL = nullptr;
  GameObject* legR = nullptr;
  GameObject* legL = nullptr;
  GameObject* hand = nullptr;        // holds the weapons
  std::vector<GameObject*> weapons;  // one per tier, all inactive
};

HeroBody BuildHeroBody(Transform* hero, const std::shared_ptr<Material>& armor);
// Gives the owner a HeroPose that moves this body from the animator's clips (the hero and the lobby figure).
void AddHeroPose(GameObject* owner, const HeroBody& body, Animator* animator);
