/*
 * Fills the battle controller's tables of enemy and bullet prefabs. Each enemy is stored at its
 * GameManager value rather than appended, so the order of the assignments does not matter but the
 * enum values do. The kind builders receive a variant's level and accent colour, plus a bullet row
 * for archers or a chase flag for spearmen.
 */
#include "content/enemies/EnemyTemplates.h"

#include "battle/GameManager.h"
#include "content/enemies/KindTemplates.h"
#include "enemies/ArcherMove.h"
#include "enemies/KnightMove.h"
#include "enemies/MageMove.h"
#include "enemies/SpearMove.h"

std::vector<Prefab> EnemyTemplates() {
  using GM = GameManager;
  // SpearWhirlChase has to remain the highest value used below, because the indexing is unchecked.
  // A value left without an assignment would hold a default Prefab.
  std::vector<Prefab> list(GM::SpearWhirlChase + 1);
  // This archer, the homing one and the normal one share the level Normal and differ in bullet
  // row. The row also affects range: Fast gives 16, while the other two get 14. Archers of the
  // remaining levels get 12.
  list[GM::ArcherBulletFast] =
      ArcherTemplate("ArcherBulletFast", ArcherMove::Normal, BulletRow::Fast, {0.35f, 0.9f, 1, 1});
  list[GM::ArcherFastThreeShot] =
      ArcherTemplate("ArcherFastThreeShot", ArcherMove::FastThreeShot, BulletRow::Normal, {1, 0.45f, 0.1f, 1});
  list[GM::ArcherFive] = ArcherTemplate("ArcherFive", ArcherMove::FiveBullet, BulletRow::Normal, {1, 0.85f, 0.2f, 1});
  list[GM::ArcherHoming] =
      ArcherTemplate("ArcherHoming", ArcherMove::Normal, BulletRow::Homing, {0.95f, 0.3f, 0.9f, 1});
  list[GM::ArcherNormal] =
      ArcherTemplate("ArcherNormal", ArcherMove::Normal, BulletRow::Normal, {0.9f, 0.2f, 0.15f, 1});
  list[GM::ArcherThreeSmall] =
      ArcherTemplate("ArcherThreeSmall", ArcherMove::ThreeBullet, BulletRow::Small, {0.6f, 1, 0.3f, 1});
  list[GM::MageCross] = MageTemplate("MageCross", MageMove::Cross, {0.3f, 0.55f, 1, 1});
  list[GM::MageFan] = MageTemplate("MageFan", MageMove::Fan, {0.2f, 1, 0.8f, 1});
  list[GM::MageFast] = MageTemplate("MageFast", MageMove::Fast, {1, 0.95f, 0.3f, 1});
  list[GM::MageNormal] = MageTemplate("MageNormal", MageMove::Normal, {1, 0.5f, 0.9f, 1});
  list[GM::MageRemain] = MageTemplate("MageRemain", MageMove::Remain, {1, 0.45f, 0.1f, 1});
  list[GM::MageStraight] = MageTemplate("MageStraight", MageMove::Straight, {1, 0.2f, 0.25f, 1});
  list[GM::KnightFan] = KnightTemplate("KnightFan", KnightMove::Fan, {0.9f, 0.15f, 0.15f, 1});
  list[GM::KnightStraight] = KnightTemplate("KnightStraight", KnightMove::Straight, {1, 0.8f, 0.2f, 1});
  list[GM::KnightStraightCross] = KnightTemplate("KnightStraightCross", KnightMove::StraightCross, {0.3f, 0.95f, 1, 1});
  // The four spearmen are the pairings of two levels, Normal and Whirlwind, with chase off and on.
  list[GM::SpearSmall] = SpearTemplate("SpearSmall", SpearMove::Normal, false, {1, 0.85f, 0.2f, 1});
  list[GM::SpearSmallChase] = SpearTemplate("SpearSmallChase", SpearMove::Normal, true, {0.9f, 0.1f, 0.1f, 1});
  list[GM::SpearWhirl] = SpearTemplate("SpearWhirl", SpearMove::Whirlwind, false, {0.3f, 0.9f, 1, 1});
  list[GM::SpearWhirlChase] = SpearTemplate("SpearWhirlChase", SpearMove::Whirlwind, true, {0.8f, 0.2f, 1, 1});
  return list;
}

std::array<Sprite, 4> EnemyClassIcons() {
  // The order is positional and differs from the enum's grouping by name, so moving an entry would
  // give a class another's icon.
  return {Sprite{SpriteShape::Bow}, Sprite{SpriteShape::Sword}, Sprite{SpriteShape::Hat}, Sprite{SpriteShape::Spear}};
}

void FillEnemyTemplates(GameManager& game) {
  // Both assignments replace the whole list, discarding earlier contents. Archers refer to bullets
  // by row number, so the two lists belong together.
  game.Enemys = EnemyTemplates();
  game.Bullets = BulletTemplates();
}
