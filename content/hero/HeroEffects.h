#pragma once
// The hero's effect objects, all built switched off. Those that stay with the hero (charge auras, direction
// arrow, laser streak, death burst) hang under it; those placed in the world (slash, waves, bursts, the
// lock-on pointer) hang under the world root so that they do not move with it.
class PlayerMove;
class Transform;

// Builds every effect and hands it to the hero's fields of the same names.
void BuildHeroEffects(Transform* world, Transform* hero, PlayerMove& move);
