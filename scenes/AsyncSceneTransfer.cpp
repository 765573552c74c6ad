/*
 * Starts the load with activation held back until Transfer releases it; Transfer does nothing
 * while async is still null.
 */
#include "scenes/AsyncSceneTransfer.h"

#include "host/scene/SceneManager.h"

void AsyncSceneTransfer::Start() { StartCoroutine(LoadCor()); }

Routine AsyncSceneTransfer::LoadCor() {
  async = SceneManager::LoadSceneAsync(sceneName);
  async->allowSceneActivation = false;
  co_await NextFrame{};
}

void AsyncSceneTransfer::Transfer() {
  if (async) async->allowSceneActivation = true;
}
