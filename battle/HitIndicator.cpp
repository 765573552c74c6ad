/*
 * Keeps an arrow on a circle around the hero, turned towards the place a hit came from. Point
 * stores that place and restarts the fade; LateUpdate then projects it and the hero to the screen
 * anew, so the arrow stays right as either the hero or the camera moves.
 */
#include "battle/HitIndicator.h"

#include <cmath>

#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/tweens/Tween.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"

void HitIndicator::Point(const GameObject* source) {
  if (!source || !arrow) return;
  from_ = source->transform.position();
  shown_ = true;
  // An earlier hit's fade would otherwise go on pulling the alpha down alongside the new one.
  Tweens::Kill(arrow);
  Color c = arrow->color;
  c.a = 1;
  arrow->color = c;
  FadeTo(arrow, 0, kShown).SetEase(Ease::InQuad).SetUpdate(true);
  // Places the arrow at once instead of leaving it at the last hit's angle until the next
  // LateUpdate.
  LateUpdate();
}

void HitIndicator::LateUpdate() {
  const Camera* camera = Camera::main();
  if (!shown_ || !arrow || !hero || !camera) return;
  const Vector3 at = camera->WorldToScreenPoint(hero->transform.position());
  const Vector3 to = camera->WorldToScreenPoint(from_);
  Vector2 dir(to.x - at.x, to.y - at.y);
  // A source right on the hero has no direction on screen: the arrow keeps its last one.
  if (glm::length(dir) < 1) return;
  dir = glm::normalize(dir);
  const Canvas* canvas = arrow->gameObject->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  Transform& t = arrow->gameObject->transform;
  t.SetPosition(Vector3(at.x + dir.x * kRadius * scale, at.y + dir.y * kRadius * scale, 0));
  // Zero degrees is up and angles grow anticlockwise: a source to the right, dir (1, 0), gives
  // atan2(-1, 0) = -90.
  t.SetRotation(Math::Euler(0, 0, glm::degrees(std::atan2(-dir.x, dir.y))));
}
