#pragma once
// A headless battle: a fresh save store in a temporary data folder, seeded with the given progress, and the
// real battle scene opened on it. Helpers walk the stage life the way a player does.
#include <functional>
#include <memory>

#include "host/core/Math.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

class GameManager;
class GameObject;

struct SavedProgress {
  int stage = 0;
  // Three tutorials seen: the count-in runs straight into the fight.
  int tutorials = 3;
};

class BattleWorld {
 public:
  // `edit` changes the save file itself after the seeding, before the battle opens.
  using SaveEdit = std::function<void(const std::filesystem::path& saveFile)>;
  explicit BattleWorld(SavedProgress progress = {}, float frameTime = 1.0f / 60.0f, const SaveEdit& edit = {});
  ~BattleWorld();
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  TestWorld& world() { return *world_; }
  GameManager& gm();
  const std::filesystem::path& dataFolder() const { return folder_.Path(); }

  // The centre of a UI element in screen pixels.
  Vector2 ScreenCentre(GameObject* element);
  // A finger pressed and lifted at the centre of a UI element.
  void Tap(GameObject* element);
  // Steps until the condition holds, at most the given simulated seconds.
  bool RunFor(float seconds, const std::function<bool()>& until);

  // The start panel card has slid in and waits for the start button.
  bool WaitForStartPanel();
  // From the start panel of the first small stage: press START, watch the entrance, reach the count-in.
  bool EnterFirstStage();
  // The count-in is up (time frozen, the ready band shown).
  bool InCountIn();
  bool WaitForCountIn();
  // The count-in is over and the fight runs.
  bool WaitForFight();
  // A cleared wave, up to the start panel of the next small stage.
  bool ClearWave();
  // From the start panel of a later small stage to its count-in.
  bool EnterNextStage();
  // Up to the start panel of small stage `next`, after its predecessor was cleared.
  bool WaitForStartPanelOf(int next);
  // The three waves cleared by lethal hits and the boss small stage's fight under way, the boss cloned.
  bool EnterBossStage();

 private:
  TempFolder folder_;
  std::unique_ptr<TestWorld> world_;
};
