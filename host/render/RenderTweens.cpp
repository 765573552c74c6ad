#include "host/render/RenderTweens.h"

#include <functional>
#include <set>
#include <string>

#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/GameObject.h"

// Material lambdas capture plain pointers (the tween keeps the material alive) so that std::function holds
// them inline: hit flashes start these tweens every frame of a fight.
namespace {
std::shared_ptr<Material> OwnMaterial(MeshRenderer* r) {
  r->material();
  return r->sharedMaterial();
}

// One lasting copy of each property name, so that a lambda needs only a pointer to it and a name passed as a
// temporary cannot dangle. The names are the few a game's shaders have.
const std::string* PropertyName(std::string_view property) {
  static std::set<std::string, std::less<>> names;
  auto it = names.find(property);
  if (it == names.end()) it = names.emplace(property).first;
  return &*it;
}
}  // namespace

Tween ColorTo(SpriteRenderer* s, Color to, float duration) {
  return Tweens::To([s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration).SetTarget(s);
}

Tween FadeTo(SpriteRenderer* s, float alpha, float duration) {
  return Tweens::ToAlpha([s] { return s->color; }, [s](Color c) { s->color = c; }, alpha, duration).SetTarget(s);
}

Tween ColorTo(const std::shared_ptr<Material>& material, Color to, std::string_view property, float duration,
              GameObject* owner) {
  Material* m = material.get();
  const std::string* p = PropertyName(property);
  return Tweens::To([m, p] { return m->GetColor(*p); }, [m, p](Color c) { m->SetColor(*p, c); }, to, duration)
      .SetTarget(m, owner)
      .KeepAlive(material);
}

Tween FloatTo(const std::shared_ptr<Material>& material, float to, std::string_view property, float duration,
              GameObject* owner) {
  Material* m = material.get();
  const std::string* p = PropertyName(property);
  return Tweens::To([m, p] { return m->GetFloat(*p); }, [m, p](float v) { m->SetFloat(*p, v); }, to, duration)
      .SetTarget(m, owner)
      .KeepAlive(material);
}

Tween ColorTo(MeshRenderer* r, Color to, std::string_view property, float duration) {
  return ColorTo(OwnMaterial(r), to, property, duration, r->gameObject);
}

Tween ColorTo(MeshRenderer* r, Color to, float duration) {
  auto m = OwnMaterial(r);
  return ColorTo(m, to, m->mainColorName(), duration, r->gameObject);
}

Tween FadeTo(MeshRenderer* r, float alpha, float duration) {
  auto material = OwnMaterial(r);
  Material* m = material.get();
  return Tweens::ToAlpha([m] { return m->color; }, [m](Color c) { m->color = c; }, alpha, duration)
      .SetTarget(m, r->gameObject)
      .KeepAlive(std::move(material));
}

Tween FloatTo(MeshRenderer* r, float to, std::string_view property, float duration) {
  return FloatTo(OwnMaterial(r), to, property, duration, r->gameObject);
}

Tween FieldOfViewTo(Camera* c, float to, float duration) {
  return Tweens::To([c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, to, duration).SetTarget(c);
}
