#pragma once
// Loads its scene in the background as soon as its own scene starts, and lets the switch happen when told.
#include <memory>
#include <string>

#include "host/routines/Routine.h"
#include "host/scene/Component.h"

struct AsyncOperation;

class AsyncSceneTransfer : public Component {
 public:
  std::string sceneName;
  std::shared_ptr<AsyncOperation> async;

  void Start() override;
  // The preloaded scene may now activate; the engine switches as soon as its load has finished.
  void Transfer();

 private:
  Routine LoadCor();
};
