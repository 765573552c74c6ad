#pragma once
// The small home button in the battle screen's top right corner: back to the lobby behind a black fade.
class GameManager;
class Transform;

void BuildHomeButton(Transform* ui, GameManager& gm);
