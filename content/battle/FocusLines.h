#pragma once
// The speed lines of the boss victory: a dark frame around the screen with white strokes pointing at its
// centre, all fading with the frame's image (FocusLine). Transparent until the victory fades it in.
class GameManager;
class Transform;

void BuildFocusLine(Transform* ui, GameManager& gm);
