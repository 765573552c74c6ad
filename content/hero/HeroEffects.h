#pragma once
// The hero's effect objects, all built switched off. Those that stay with the hero (charge auras, direction
// arrow, laser streak, death burst) hang under it; those placed in the world (slash, waves, bursts, the
// lock-on pointer) hang under the world root so that they do not move with it.
class GameObject;
class Transform;

struct HeroEffects {
  GameObject* SwordEffect = nullptr;
  GameObject* MaxSwordEffect = nullptr;
  GameObject* MaxSwordEffect2 = nullptr;
  GameObject* MaxSwordChargeEffect = nullptr;
  GameObject* ChargeEffect = nullptr;
  GameObject* ChargeEffect1 = nullptr;
  GameObject* ChargeEffect2 = nullptr;
  GameObject* GetHitEffect = nullptr;
  GameObject* DirArror = nullptr;
  GameObject* Pointer = nullptr;
  GameObject* LaserTrail = nullptr;
  GameObject* deadEffect = nullptr;
  GameObject* buffShieldCrashEffect = nullptr;
};

HeroEffects BuildHeroEffects(Transform* world, Transform* hero);
