#pragma once
// The reward-box panel of a boss victory: a card with the gold on offer, nine boxes in a grid (each with its
// hidden amount and its opening burst), and the two buttons that appear after the third box.
class GameManager;
class Transform;

void BuildRewardBoxPanel(Transform* ui, GameManager& gm);
