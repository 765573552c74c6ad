#pragma once
// The nineteen enemy templates, numbered by GameManager::monster, and the bullet templates of the archers'
// pools, each kind with its own colours and silhouette.
#include <array>
#include <vector>

#include "host/render/Sprite.h"
#include "host/scene/Prefab.h"

class GameManager;

// Rows of GameManager::Bullets, as the archer templates' BulletIndex names them.
enum class BulletRow { Fast = 0, Normal = 1, Homing = 2, Small = 3, Count };

std::vector<Prefab> EnemyTemplates();
std::vector<Prefab> BulletTemplates();
// The health bar's class icons: archer, knight, mage, spear.
std::array<Sprite, 4> EnemyClassIcons();

// Gives the battle controller its enemy and bullet templates.
void FillEnemyTemplates(GameManager& game);
