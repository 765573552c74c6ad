#pragma once
// The pooled bursts at the enemies: a kill burst (a flash ring on the floor, embers and smoke) and a smaller hit
// burst of sparks. Built switched off under the world parent; switching one on plays it once.
class GameManager;
class Transform;

void BuildBurstPools(Transform* world, GameManager& gm);
