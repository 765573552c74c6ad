#pragma once
// The battle canvas: UIManager with the floating joystick, the tall-screen scaler, a place for the hero's own
// HUD pieces (drawn under the joystick and every panel) and the small-stage badge shown while fighting.
class Text;
class Transform;

struct BattleHud {
  Transform* safeArea = nullptr;  // parent of everything on the HUD; the panels go here after the hero's pieces
  Transform* heroHud = nullptr;
  Text* stageBadge = nullptr;
};

BattleHud BuildBattleHud();
