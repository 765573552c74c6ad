#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"
#include "host/tweens/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "lobby/LobbyCharMove.h"
#include "progress/DataManager.h"
#include "tests/lobby/LobbyWorld.h"

namespace {
int LiveDataManagers() {
  int n = 0;
  Engine& engine = Engine::Current();
  for (Scene* scene : {engine.scenes.active(), engine.scenes.persistent()})
    for (const auto& obj : scene->objects())
      if (!obj->destroyed() && obj->GetComponent<DataManager>()) ++n;
  return n;
}

TEST(SceneFlow, SplashThenLobbyThenTheWarpIntoTheBattleWithOneProgressStoreThroughout) {
  LobbyWorld flow;
  flow.Open("Splash");
  DataManager* store = DataManager::instance;
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->gameObject->scene(), Engine::Current().scenes.persistent());
  GameObject* logo = flow.world().Find("VelloraSplash");
  ASSERT_NE(logo, nullptr);

  // The logo is up between one and two seconds, and the lobby takes over once it has faded at three.
  flow.world().StepSeconds(1.5f);
  EXPECT_NEAR(logo->GetComponent<Image>()->color.a, 1.0f, 0.01f);
  flow.world().StepSeconds(1.4f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Splash");
  ASSERT_TRUE(flow.RunUntilScene("Lobby", 30));
  EXPECT_EQ(DataManager::instance, store);
  EXPECT_EQ(LiveDataManagers(), 1);

  flow.world().Step();
  LobbyCharMove* shop = Shop();
  ASSERT_NE(shop, nullptr);
  // The figure strolls up the street.
  const float startZ = shop->transform->position().z;
  flow.world().StepSeconds(5);
  EXPECT_GT(shop->transform->position().z, startZ + 0.2f);

  // A tween of the whole run started in the lobby does not live on into the battle.
  static const int marker = 0;
  Tweens::DelayedCall(60, [] {}).SetTarget(&marker, nullptr);
  // Two presses of start run one warp.
  const double pressedAt = Time::realtimeSinceStartup();
  flow.Tap(*shop->GameStartBtn);
  EXPECT_FALSE(shop->GameStartBtn->interactable);
  flow.Tap(*shop->GameStartBtn);
  ASSERT_TRUE(flow.RunUntilScene("Game", 60 * 5));
  // One frame, 0.3 s, 0.5 s of delay, a second of sinking, a third of a second of fade and half a second of black.
  EXPECT_NEAR(Time::realtimeSinceStartup() - pressedAt, 2.6, 0.2);
  EXPECT_FALSE(Tweens::IsTweening(&marker));
  EXPECT_EQ(DataManager::instance, store);
  EXPECT_EQ(LiveDataManagers(), 1);
  flow.world().Step();
  EXPECT_NE(GameManager::instance, nullptr);
}

TEST(SceneFlow, TheWarpLeavesTheCameraBehindAndSinksTheFigureIntoTheFloor) {
  LobbyWorld flow;
  LobbyCharMove& shop = flow.OpenLobby();
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  flow.world().StepSeconds(2);
  shop.LobbyToLoding();
  const Vector3 cameraAt = camera->transform->position();
  flow.world().StepSeconds(1.9f);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Lobby");
  EXPECT_LT(shop.transform->position().y, -5.0f);
  EXPECT_NEAR(glm::length(camera->transform->position() - cameraAt), 0.0f, 1e-3f);
  EXPECT_FALSE(flow.world().Find("UI"));
  ASSERT_TRUE(flow.RunUntilScene("Game", 60));
}

TEST(SceneFlow, ALobbyOpenedFromAStandingBattleRunsAtNormalSpeed) {
  LobbyWorld flow;
  flow.Open("Game");
  flow.world().SetTimeScale(0);
  LobbyCharMove& shop = flow.OpenLobby();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  const float startZ = shop.transform->position().z;
  flow.world().StepSeconds(5);
  EXPECT_GT(shop.transform->position().z, startZ + 0.2f);
}
}  // namespace
