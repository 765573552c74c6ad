#pragma once
// The tutorial overlay shown on a player's first count-ins: how to steer, strike and charge. A tap anywhere
// closes it (TutoClick) and the fight starts.
class GameManager;
class Transform;

void BuildTutorialPanel(Transform* ui, GameManager& gm);
