#include "effects/ParticleAnimator.h"

#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void ParticleAnimator::Awake() { particle = gameObject->GetComponent<ParticleSystem>(); }

void ParticleAnimator::OnEnable() {
  lasttime = Time::realtimeSinceStartup();
  // The system's own clock is scaled time: held still, it moves only by the steps given here.
  if (particle) particle->Pause(true);
}

void ParticleAnimator::Update() {
  const float now = Time::realtimeSinceStartup();
  deltaTime = now - lasttime;
  // A stopped effect stays stopped: stepping it would start it over.
  if (particle && (particle->isPlaying() || particle->isPaused())) particle->Simulate(deltaTime, true, false);
  lasttime = now;
}
