/*
 * Looks up the particle system on its own object at each call.
 */
#include "host/ui/UIParticleRenderer.h"

#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"

ParticleSystem* UIParticleRenderer::particleSystem() const { return GetComponent<ParticleSystem>(); }
