/*
 * Scales perStage by the stage index plus one, taking index 0 without a DataManager.
 */
#include "enemies/traps/TrapDamage.h"

#include "progress/DataManager.h"

float TrapDamage(float perStage) {
  const int stage = DataManager::instance ? DataManager::instance->StageIndex : 0;
  return static_cast<float>(stage) * perStage + perStage;
}
