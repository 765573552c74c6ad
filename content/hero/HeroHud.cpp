#include "content/hero/HeroHud.h"

#include "battle/HPMyScript.h"
#include "battle/HitIndicator.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UIParticleRenderer.h"
#include "host/ui/UiBuilder.h"

namespace {
// Offsets from the point over the hero's head that the bar follows.
constexpr Vector2 kBarAt{0, -70};
constexpr Vector2 kBarSize{170, 24};
constexpr Vector2 kGaugeAt{0, -99};

Image* Flash(Transform* hud, const char* name, Sprite sprite, Color color) {
  Image* image = Ui::CreateImage(hud, name, sprite, color, {0, 0});
  Ui::RectOf(image->gameObject)->StretchToParent();
  return image;
}

GameObject* Sparkle(Transform* hud) {
  GameObject* obj = Ui::CreateObject("spEffect", hud);
  Ui::RectOf(obj)->SetAnchoredPosition(kGaugeAt);
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->shape = ParticleShape::Sphere;
  ps->radius = 0.9f;
  ps->rateOverTime = 24;
  ps->startSpeed = {0.2f, 0.6f};
  ps->startSize = {0.15f, 0.35f};
  ps->startLifetime = {0.3f, 0.6f};
  ps->startColor = {1, 0.95f, 0.6f, 1};
  ps->startColorAlt = {0.6f, 0.9f, 1, 1};
  ps->sprite = Sprite{SpriteShape::Spark};
  auto* renderer = obj->AddComponent<UIParticleRenderer>();
  // Each charge tier sets the size; none until the first.
  renderer->scale = 0;
  return obj;
}
}  // namespace

HeroHud BuildHeroHud(Transform* screen) {
  HeroHud out;
  out.GradientImage = Flash(screen, "GradientImage", Sprite{}, {1, 0.1f, 0.1f, 0});
  // The strike flash lights the edges of the screen and leaves the fight in the middle in view.
  out.EnemyGradientImage = Flash(screen, "EnemyGradientImage", Sprite{SpriteShape::Vignette}, {1, 1, 1, 0});

  GameObject* indicator = Ui::CreateObject("HitIndicator", screen);
  out.hitIndicator = indicator->AddComponent<HitIndicator>();
  out.hitIndicator->arrow =
      Ui::CreateImage(&indicator->transform, "HitArrow", Sprite{SpriteShape::Arrow}, {1, 0.15f, 0.1f, 0}, {90, 90});

  // The bar, its number, the gauge and the sparkle travel together over the hero's head.
  GameObject* follower = Ui::CreateObject("HeroBar", screen);
  follower->AddComponent<HPMyScript>();
  Transform* hud = &follower->transform;

  Image* back = Ui::CreateImage(hud, "PlayerHPBar", Sprite{SpriteShape::Panel}, {0.12f, 0.08f, 0.1f, 0.85f},
                                kBarSize + Vector2(8, 8), kBarAt);
  // White so that the hit flash (yellow and back) reads on it.
  out.HPBarImage =
      Ui::CreateImage(&back->gameObject->transform, "HPFill", Sprite{SpriteShape::Panel}, Color::White(), kBarSize);
  out.HPBarImage->type = ImageType::Filled;
  out.HPBarImage->fillMethod = FillMethod::Horizontal;
  out.hpTxt = Ui::CreateText(&back->gameObject->transform, "hpTxt", "100", 40, Color::White(), {240, 50}, {0, 38});
  out.hpTxt->fontStyle = FontStyle::Bold;

  out.CoolTimeImage =
      Ui::CreateSlider(hud, "CoolTimeImage", {150, 14}, kGaugeAt, {0.1f, 0.1f, 0.16f, 0.8f}, {0.35f, 0.85f, 1, 1});
  // A gauge, not a control: presses go through it to the joystick, and it is not drawn faded.
  out.CoolTimeImage->interactable = false;
  out.CoolTimeImage->disabledColor = Color::White();
  if (out.CoolTimeImage->handleRect) out.CoolTimeImage->handleRect->gameObject->SetActive(false);
  out.spEffect = Sparkle(hud);
  return out;
}
