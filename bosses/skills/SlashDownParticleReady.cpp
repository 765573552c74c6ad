/*
 * Waits 0.1 s, goes back under Parent if there is one, and only then switches itself off.
 */
#include "bosses/skills/SlashDownParticleReady.h"

#include "host/scene/GameObject.h"

Routine SlashDownParticleReady::DeActiveCor() {
  co_await WaitForSeconds{0.1f};
  if (Parent) transform->SetParent(&Parent->transform, true);
  gameObject->SetActive(false);
}
