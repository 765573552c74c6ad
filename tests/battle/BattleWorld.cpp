/*
 * Builds a battle on a seeded temporary save and drives it by stepping frames until a condition
 * holds. The waits return false when their frames run out, and the walking helpers pass that on,
 * so a caller can assert on one result. They rely on the order of play: start panel, count-in,
 * fight, then the next panel.
 */
#include "tests/battle/BattleWorld.h"

#include <cmath>

#include "battle/GameManager.h"
#include "content/battle/BattleScene.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/tweens/Tween.h"
#include "host/ui/RectTransform.h"
#include "tests/battle/StandIns.h"

BattleWorld::BattleWorld(SavedProgress progress, float frameTime, const SaveEdit& edit) {
  // The folder is switched before the open store is closed, so the store opened next lies in the
  // temporary folder and not in the player's own.
  DataFolder::SetOverride(folder_.Path());
  SaveStore::CloseDefault();
  StoreTable& saves = SaveStore::Default().Saves();
  for (const char* key : {"AttackLevel", "HPLevel", "SPLevel", "RV_totalCount", "IS_totalCount"}) saves.SetInt(key, 0);
  saves.SetInt("StageIndex", progress.stage);
  saves.SetInt("TutoCount", progress.tutorials);
  saves.SetInt("Money", 10);
  if (edit) edit(folder_.Path() / "save.db");
  world_ = std::make_unique<TestWorld>(1, frameTime);
  world_->RegisterScene(kBattleSceneName, BuildBattleScene);
  world_->Open(kBattleSceneName);
}

BattleWorld::~BattleWorld() {
  // The scene goes first, while its store and folder are still in place.
  world_.reset();
  SaveStore::CloseDefault();
  DataFolder::SetOverride({});
}

GameManager& BattleWorld::gm() { return *GameManager::instance; }

Vector2 BattleWorld::ScreenCentre(GameObject* element) {
  Vector3 corners[4];
  element->GetComponent<RectTransform>()->GetWorldCorners(corners);
  return Vector2((corners[0] + corners[2]) * 0.5f);
}

void BattleWorld::Tap(GameObject* element) {
  world_->PointerDown(ScreenCentre(element));
  world_->Step();
  world_->PointerUp();
  world_->Step();
}

bool BattleWorld::RunFor(float seconds, const std::function<bool()>& until) {
  // The limit is in frames, so it also runs out while the time scale is 0. The cast drops a
  // fraction and the 1 makes up for it: 0.5 s at 0.2 s a frame is 2.5, cut to 2, so 3 steps.
  return world_->RunUntil(until, static_cast<int>(seconds / world_->frameTime) + 1);
}

bool BattleWorld::WaitForStartPanel() {
  return RunFor(3, [this] {
    RectTransform* card = gm().Paper->GetComponent<RectTransform>();
    // Position alone isn't enough, since a card still in its tween may pass through 0.
    return gm().StartPanel->activeInHierarchy() && std::abs(card->anchoredPosition().x) < 0.01f &&
           !Tweens::IsTweening(card);
  });
}

// A hit-stop also sets the time scale to 0, so the ready band has to be up as well.
bool BattleWorld::InCountIn() { return Time::timeScale() == 0 && gm().ReadyFightBack->activeSelf(); }

bool BattleWorld::WaitForCountIn() {
  return RunFor(10, [this] { return InCountIn(); });
}

bool BattleWorld::WaitForFight() {
  // Doesn't check that a count-in came before, so call it after WaitForCountIn.
  return RunFor(10, [this] { return Time::timeScale() == 1 && !gm().ReadyFightBack->activeSelf(); });
}

bool BattleWorld::EnterFirstStage() {
  if (!WaitForStartPanel()) return false;
  Tap(gm().buffButton[1]);
  return WaitForCountIn();
}

bool BattleWorld::ClearWave() {
  // Read before GotoNextStage, which may move the index on.
  const int next = gm().StageSmallIndex + 1;
  gm().GotoNextStage();
  return WaitForStartPanelOf(next);
}

bool BattleWorld::WaitForStartPanelOf(int next) {
  // The start panel of the next small stage is ready once the hero's body is back on.
  return RunFor(12, [this, next] {
    return gm().StageSmallIndex == next && gm().Player->GetComponent<Collider>()->enabled() &&
           !Tweens::IsTweening(gm().Paper->GetComponent<RectTransform>()) && gm().StartPanel->activeInHierarchy();
  });
}

bool BattleWorld::EnterBossStage() {
  if (!EnterFirstStage()) return false;
  for (int wave = 0; wave < 3; ++wave) {
    // EnterFirstStage has already started wave 0, so only waves 1 and 2 need the button here. The
    // last panel waited for is that of small stage 3, the boss's.
    if (wave > 0 && !EnterNextStage()) return false;
    if (!WaitForFight()) return false;
    KillListedEnemies(gm());
    if (!WaitForStartPanelOf(wave + 1)) return false;
  }
  return EnterNextStage() && WaitForFight();
}

bool BattleWorld::EnterNextStage() {
  // The start button is brought back by the roulette; until then the panel is left through its operation.
  gm().PressStartBtn();
  return WaitForCountIn();
}
