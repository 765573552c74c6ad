#pragma once
// The count-in captions over the arena: the dark band, the two layers of "READY", "GO!" and "BOSS FIGHT!",
// and their spark bursts. All hidden until the count-in shows them.
class GameManager;
class Transform;

void BuildCountIn(Transform* ui, GameManager& gm);
