/*
 * Prepares the game manager for a battle: enemy and health bar templates first, then the empty
 * parents for the clones.
 */
#include "content/markings/RosterTemplates.h"

#include "battle/GameManager.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/markings/EnemyHPBar.h"
#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

void BuildRoster(GameManager& gm, Transform* heroHud) {
  FillEnemyTemplates(gm);
  gm.EnemyHPBarTemplate = EnemyHPBarTemplate();
  GameObject* bars = Ui::CreateObject("EnemyHPParent", heroHud->parent());
  Ui::RectOf(bars)->StretchToParent();
  // Taking the HUD's index pushes the HUD one place later, and later siblings draw on top: with
  // the HUD at 2, the bars become 2 and the HUD 3.
  bars->transform.SetSiblingIndex(heroHud->GetSiblingIndex());
  gm.EnemyHPParent = bars;
  gm.EnemyParent = GameObject::Create("EnemyParent");
  gm.BulletParent = GameObject::Create("BulletParent");
  gm.obstaclesParent = GameObject::Create("obstaclesParent");
}
