#pragma once
// The start panel: the full-screen dimmer `StartPanel` and the card `Paper` with the stage captions, the four
// small-stage markers and their progress line, the roulette wheel with its key counter, and the buttons.
class GameManager;
class Transform;

void BuildStartPanel(Transform* ui, GameManager& gm);
