// The smoothed frame rate and the one quality switch it drives.
#include "battle/GameManager.h"
#include "host/render/AmbientOcclusionEffect.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void GameManager::FrameCheck() { StartCoroutine(FrameCheckCor()); }

Routine GameManager::FrameCheckCor() {
  for (;;) {
    // Unscaled, so that the count-in's frozen time does not read as a slow device.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    fps = 1.0f / deltaTime;
    co_await NextFrame{};
  }
}

void GameManager::AmplifyOptimuze() {
  if (!_camera) return;
  if (AmbientOcclusionEffect* occlusion = _camera->GetComponent<AmbientOcclusionEffect>()) occlusion->SetEnabled(false);
}
