/*
 * Writes the stage number once, at Start: StageIndex counts from zero, so 0 reads "STAGE 1".
 * Without a label or a progress store the text stays as it was.
 */
#include "content/lobby/StageLabel.h"

#include <string>

#include "host/ui/Text.h"
#include "progress/DataManager.h"

void StageLabel::Start() {
  if (label && DataManager::instance) label->text = "STAGE " + std::to_string(DataManager::instance->StageIndex + 1);
}
