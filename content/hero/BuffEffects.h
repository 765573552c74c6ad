#pragma once
// The companions the buff roulette switches on, all built once per battle: the ring of shield orbs and the ring
// of spinning blades that ride with the hero, the chain-lightning bolt with the crackle on the hero, the glow
// of the damage buff, and the dragons with their missiles. Each is handed to the battle controller's field.
class GameManager;
class GameObject;
class Transform;

void BuildBuffEffects(Transform* world, GameObject* hero, GameManager& gm);
