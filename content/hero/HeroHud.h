#pragma once
// The hero's pieces of the battle HUD: the health bar with its number and the charge gauge with its sparkle,
// following the hero's head on screen, and the two full-screen flashes.
class GameObject;
class HitIndicator;
class Image;
class Slider;
class Text;
class Transform;

struct HeroHud {
  Image* HPBarImage = nullptr;
  Text* hpTxt = nullptr;
  Slider* CoolTimeImage = nullptr;
  GameObject* spEffect = nullptr;
  Image* GradientImage = nullptr;
  Image* EnemyGradientImage = nullptr;
  HitIndicator* hitIndicator = nullptr;
};

HeroHud BuildHeroHud(Transform* hud);
