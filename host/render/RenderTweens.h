#pragma once
// Tween shortcuts for render data (see host/tweens/Tween.h for targets and owners).
// Material tweens on a renderer act on its own material (copied from a shared one first), keep that material
// alive while they run, have the material as target and the renderer's object as owner.
#include <memory>
#include <string_view>

#include "host/tweens/Tween.h"

class Camera;
class GameObject;
class Material;
class MeshRenderer;
class SpriteRenderer;

Tween ColorTo(SpriteRenderer* sprite, Color to, float duration);
Tween FadeTo(SpriteRenderer* sprite, float alpha, float duration);

// The main colour ("_Color", or "_TintColor" of a glowing material) or a named colour property.
Tween ColorTo(MeshRenderer* renderer, Color to, float duration);
Tween ColorTo(MeshRenderer* renderer, Color to, std::string_view property, float duration);
Tween FadeTo(MeshRenderer* renderer, float alpha, float duration);
Tween FloatTo(MeshRenderer* renderer, float to, std::string_view property, float duration);
// The same on a material held elsewhere; the owner's destruction ends the tween.
Tween ColorTo(const std::shared_ptr<Material>& material, Color to, std::string_view property, float duration,
              GameObject* owner);
Tween FloatTo(const std::shared_ptr<Material>& material, float to, std::string_view property, float duration,
              GameObject* owner);

Tween FieldOfViewTo(Camera* camera, float to, float duration);
