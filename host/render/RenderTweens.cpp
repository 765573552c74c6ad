#include "host/render/RenderTweens.h"

#include <string>

#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/GameObject.h"

namespace {
std::shared_ptr<Material> OwnMaterial(MeshRenderer* r) {
  r->material();
  return r->sharedMaterial();
}
}  // namespace

Tween DOColor(SpriteRenderer* s, Color to, float duration) {
  return DOTween::To([s] { return s->color; }, [s](Color c) { s->color = c; }, to, duration).SetTarget(s);
}

Tween DOFade(SpriteRenderer* s, float alpha, float duration) {
  return DOTween::ToAlpha([s] { return s->color; }, [s](Color c) { s->color = c; }, alpha, duration).SetTarget(s);
}

Tween DOColor(const std::shared_ptr<Material>& m, Color to, std::string_view property, float duration,
              GameObject* owner) {
  return DOTween::To([m, p = std::string(property)] { return m->GetColor(p); },
                     [m, p = std::string(property)](Color c) { m->SetColor(p, c); }, to, duration)
      .SetTarget(m.get(), owner);
}

Tween DOFloat(const std::shared_ptr<Material>& m, float to, std::string_view property, float duration,
              GameObject* owner) {
  return DOTween::To([m, p = std::string(property)] { return m->GetFloat(p); },
                     [m, p = std::string(property)](float v) { m->SetFloat(p, v); }, to, duration)
      .SetTarget(m.get(), owner);
}

Tween DOColor(MeshRenderer* r, Color to, std::string_view property, float duration) {
  return DOColor(OwnMaterial(r), to, property, duration, r->gameObject);
}

Tween DOColor(MeshRenderer* r, Color to, float duration) {
  auto m = OwnMaterial(r);
  return DOColor(m, to, m->mainColorName(), duration, r->gameObject);
}

Tween DOFade(MeshRenderer* r, float alpha, float duration) {
  auto m = OwnMaterial(r);
  return DOTween::ToAlpha([m] { return m->color; }, [m](Color c) { m->color = c; }, alpha, duration)
      .SetTarget(m.get(), r->gameObject);
}

Tween DOFloat(MeshRenderer* r, float to, std::string_view property, float duration) {
  return DOFloat(OwnMaterial(r), to, property, duration, r->gameObject);
}

Tween DOFieldOfView(Camera* c, float to, float duration) {
  return DOTween::To([c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, to, duration).SetTarget(c);
}
