/*
 * Looks up the current engine's render world on each call, so the ambient light read or set
 * belongs to that engine.
 */
#include "host/render/RenderWorld.h"

#include "host/core/Engine.h"

RenderWorld& RenderWorld::Current() { return *Engine::Current().renderWorld; }

namespace RenderSettings {
Color ambientLight() { return RenderWorld::Current().ambientLight; }
void SetAmbientLight(Color color) { RenderWorld::Current().ambientLight = color; }
}  // namespace RenderSettings
