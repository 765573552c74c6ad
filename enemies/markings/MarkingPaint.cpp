/*
 * Reading and writing both go through RendererOf, so a null picture or one without a mesh renderer
 * is passed over.
 */
#include "enemies/markings/MarkingPaint.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

namespace {
MeshRenderer* RendererOf(const GameObject* picture) {
  return picture ? picture->GetComponentInChildren<MeshRenderer>(true) : nullptr;
}
}  // namespace

Color MarkingPaint::Get(const GameObject* picture) {
  MeshRenderer* r = RendererOf(picture);
  return r ? r->material()->color : Color(1, 1, 1, 0);
}

void MarkingPaint::Set(const GameObject* picture, Color color) {
  if (MeshRenderer* r = RendererOf(picture)) r->material()->color = color;
}

void MarkingPaint::Clear(const GameObject* picture) {
  // Alpha alone changes; red, green and blue stay as they were.
  if (MeshRenderer* r = RendererOf(picture)) r->material()->color.a = 0;
}
