#pragma once
// Banners over the arena between small stages: the boss warning and the stage-clear banner; and the black fade
// used when the battle scene is left. All hidden at start.
class GameManager;
class Transform;

void BuildStageBanners(Transform* ui, GameManager& gm);
// Over everything else: build it last.
void BuildBlackFade(Transform* ui, GameManager& gm);
