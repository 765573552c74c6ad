#pragma once
// Fills the battle controller's roster: enemy and bullet templates, the enemy health bar, and the parents that
// hold the clones of enemies, bars, bullets and traps.
class GameManager;
class Transform;

// The enemy health bars hang beside the hero's HUD pieces, drawn under them and under every panel.
void BuildRoster(GameManager& gm, Transform* heroHud);
