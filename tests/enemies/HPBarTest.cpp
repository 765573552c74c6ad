/*
 * Spawns one enemy of each of four kinds through the battle controller and checks the health bar
 * that comes with it. The fixture adds what the bar needs beyond the arena: a main camera to
 * project through and a bar template. Each pass reads the bar before its first update, after it,
 * and again after a loss of health.
 */
#include <gtest/gtest.h>

#include "battle/HPScript.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/markings/EnemyHPBar.h"
#include "enemies/AI.h"
#include "host/render/Camera.h"
#include "host/ui/Image.h"
#include "tests/enemies/KindArena.h"

namespace {
class HPBar : public KindArena {
 protected:
  HPBar() {
    GameObject* eye = w.Make("Main Camera");
    eye->tag = "MainCamera";
    eye->transform.SetPosition({0, 32, -32});
    // From 32 up and 32 back, a 45 degree pitch points the camera at the origin.
    eye->transform.SetRotation(Math::Euler(45, 0, 0));
    camera = eye->AddComponent<Camera>();
    game->EnemyHPBarTemplate = EnemyHPBarTemplate();
  }
  Camera* camera = nullptr;
};

// The spawner's bar parks off screen until its first update, then rides over its enemy with the icon of the
// enemy's kind and the share of health left.
TEST_F(HPBar, FollowsItsEnemyWithItsKindsIconAndHealth) {
  using M = GameManager::monster;
  const std::pair<M, int> kinds[] = {{M::ArcherNormal, 0}, {M::KnightFan, 1}, {M::MageNormal, 2}, {M::SpearSmall, 3}};
  for (const auto& [which, icon] : kinds) {
    SCOPED_TRACE(icon);
    GameObject* enemy = game->EnemySpawn(which);
    enemy->transform.SetPosition({6, 1, 10});
    AI* ai = enemy->GetComponent<AI>();
    HPScript* bar = ai->HPBar->GetComponent<HPScript>();
    EXPECT_EQ(bar->transform->position(), Vector3(50000, 50000, 50000));

    w.Step();
    EXPECT_EQ(bar->EnemyClass->sprite, EnemyClassIcons()[icon]);
    EXPECT_GT(bar->y_pos, 4);
    // Using the bar's own y_pos lets one check serve kinds with different offsets.
    const Vector3 screen = camera->WorldToScreenPoint(enemy->transform.position() + Vector3(0, bar->y_pos, 0));
    EXPECT_NEAR(bar->transform->position().x, screen.x, 1e-3f);
    EXPECT_NEAR(bar->transform->position().y, screen.y, 1e-3f);
    EXPECT_EQ(bar->HPFill->fillAmount(), 1) << "a fresh enemy shows a full bar";
    // Taking a quarter of the kind's own MaxHP makes the expected fill 0.25 whatever that maximum
    // is.
    ai->CurHP = ai->MaxHP / 4;
    w.Step();
    EXPECT_FLOAT_EQ(bar->HPFill->fillAmount(), 0.25f);
    enemy->SetActive(false);
  }
}
}  // namespace
