/*
 * Builds the gallery's canvas: a title bar across the top, and a dock along the bottom that holds
 * the fill bars, the controls and the sprite samples. BuildGalleryUi creates the canvas and the
 * dock, and the helpers place their widgets in it at fixed offsets. Nothing here runs per frame:
 * looping tweens and a particle system supply the motion, and listeners on the button and the
 * slider rewrite their captions.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "battle/frame_count.h"
#include "content/gallery/GalleryScene.h"
#include "host/audio/AudioClips.h"
#include "host/audio/AudioSource.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/UIParticleRenderer.h"
#include "host/ui/UiBuilder.h"
#include "host/ui/UiTweens.h"

namespace {
const Color kInk{0.85f, 0.88f, 0.95f, 1};

// Each object made here is named "Caption", so code that needs a particular one must keep the
// returned pointer, as Controls does.
Text* Caption(Transform* parent, const std::string& text, Vector2 at, int size = 30) {
  return Ui::CreateText(parent, "Caption", text, size, kInk, {260, 44}, at);
}

void TitleBar(Transform* canvas) {
  Image* bar = Ui::CreateImage(canvas, "TitleBar", Sprite{}, Color(0.12f, 0.14f, 0.24f, 1), {0, 170});
  RectTransform* rect = Ui::RectOf(bar->gameObject);
  // Anchored to both top corners, the bar takes its width from the canvas; the 0 in its size adds
  // nothing to that, and 170 is the height. The pivot on the top edge makes it hang down from
  // position 0.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 0});
  Text* title = Ui::CreateText(&bar->gameObject->transform, "TitleText", "Slashbound gallery", 64, Color::White(),
                               {700, 100}, {0, 10});
  title->fontStyle = FontStyle::Bold;
  Ui::CreateText(&bar->gameObject->transform, "Subtitle", "primitives, markings, effects and widgets", 30, kInk,
                 {900, 40}, {0, -52});
}

void Fills(Transform* dock) {
  Image* track =
      Ui::CreateImage(dock, "HorizontalTrack", Sprite{}, Color(0.22f, 0.22f, 0.3f, 1), {420, 60}, {-280, 200});
  Image* fill =
      Ui::CreateImage(&track->gameObject->transform, "HorizontalFill", Sprite{}, Color(0.95f, 0.75f, 0.12f, 1), {0, 0});
  Ui::RectOf(fill->gameObject)->StretchToParent();
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  // No tween drives this fill, so it stays half full in whichever frame a screenshot is taken.
  fill->SetFillAmount(0.5f);
  Caption(dock, "horizontal", {-280, 130});

  Image* column = Ui::CreateImage(dock, "VerticalTrack", Sprite{SpriteShape::Panel}, Color(0.22f, 0.22f, 0.3f, 1),
                                  {70, 220}, {30, 170});
  Image* rising = Ui::CreateImage(&column->gameObject->transform, "VerticalFill", Sprite{SpriteShape::Panel},
                                  Color(0.3f, 0.85f, 0.95f, 1), {0, 0});
  Ui::RectOf(rising->gameObject)->StretchToParent();
  rising->type = ImageType::Filled;
  rising->fillMethod = FillMethod::Vertical;
  rising->SetFillAmount(0);
  // Up in 1.5 seconds and back in another 1.5, without end.
  FillAmountTo(rising, 1, 1.5f).SetLoops(-1, LoopType::Yoyo);
  Caption(dock, "vertical", {30, 30});

  Image* dial = Ui::CreateImage(dock, "RadialTrack", Sprite{SpriteShape::Circle}, Color(0.22f, 0.22f, 0.3f, 1),
                                {210, 210}, {300, 170});
  // Not stretched like the other two: 190 inside 210 leaves a rim of 10 of the dial showing all
  // round.
  Image* sweep = Ui::CreateImage(&dial->gameObject->transform, "RadialFill", Sprite{SpriteShape::Circle},
                                 Color(0.35f, 0.9f, 0.45f, 1), {190, 190});
  sweep->type = ImageType::Filled;
  sweep->fillMethod = FillMethod::Radial360;
  sweep->SetFillAmount(0.15f);
  // Without Yoyo each loop jumps back to the starting 0.15 and sweeps to full again.
  FillAmountTo(sweep, 1, 2).SetEase(Ease::Linear).SetLoops(-1);
  Caption(dock, "radial", {300, 30});

  // A sparkle drawn inside the UI, over the dial.
  GameObject* sparkle = Ui::CreateObject("Sparkle", &dial->gameObject->transform);
  auto* ps = sparkle->AddComponent<ParticleSystem>();
  ps->shape = ParticleShape::Sphere;
  // Lengths here are in canvas units, which is why radius, speed and size are far larger than for
  // particles in the world.
  ps->radius = 20;
  ps->rateOverTime = 25;
  ps->startSpeed = {60, 140};
  ps->startSize = {18, 34};
  ps->startLifetime = {0.5f, 0.9f};
  ps->startColor = Color(1, 1, 0.7f, 1);
  ps->sprite = Sprite{SpriteShape::Spark};
  // Runs the system one second ahead. The longest lifetime is 0.9, so it is already in its steady
  // state when first drawn.
  ps->Simulate(1.0f);
  ps->Play();
  sparkle->AddComponent<UIParticleRenderer>();
}

void Controls(Transform* dock) {
  Button* button = Ui::CreateButton(dock, "PressButton", "Press me", Sprite{SpriteShape::Panel},
                                    Color(0.2f, 0.5f, 0.95f, 1), {380, 120}, {-270, -40});
  Text* counter = Caption(dock, "clicks: 0", {-270, -135});
  auto* click = button->gameObject->AddComponent<AudioSource>();
  click->clip = AudioClips::Get("coin");
  // The count lives behind a shared pointer, so copies of the listener share it and the lambda can
  // change it without being mutable. It is raised before it is printed, so the first click shows
  // 1.
  button->onClick.AddListener([counter, click, clicks = std::make_shared<int>(0)] {
    counter->text = "clicks: " + std::to_string(++*clicks);
    click->Play();
    PunchScale(counter->transform, {0.3f, 0.3f, 0}, 0.3f);
  });

  Slider* slider = Ui::CreateSlider(dock, "Slider", {420, 34}, {250, -40}, Color(0.22f, 0.22f, 0.3f, 1),
                                    Color(0.95f, 0.45f, 0.3f, 1));
  Text* value = Caption(dock, "value 0.60", {250, -135});
  // Added before the starting value is set; the caption's first text already reads 0.60, so it is
  // right whether or not SetValue calls the listener.
  slider->onValueChanged.AddListener([value](float v) {
    char text[32];
    std::snprintf(text, sizeof text, "value %.2f", v);
    value->text = text;
  });
  slider->SetValue(0.6f);
}

void Sprites(Transform* dock) {
  const Color palette[] = {
      {1, 0.8f, 0.3f, 1}, {0.5f, 0.85f, 1, 1}, {1, 0.5f, 0.55f, 1}, {0.6f, 1, 0.6f, 1}, {0.85f, 0.7f, 1, 1}};
  // Shape 0 is left out, hence the minus one here and the i + 1 below.
  const int count = int(SpriteShape::Count) - 1;
  // Rounds up, so an odd count puts the extra sprite in the first row. With 11 shapes that is 6
  // and 5: the first row runs from x = -165 to 165, and the second starts under its left end.
  const int perRow = (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    const Sprite sprite{SpriteShape(i + 1)};
    const float x = (float(i % perRow) - float(perRow - 1) / 2) * 66;
    const float y = -215 - float(i / perRow) * 76;
    Ui::CreateImage(dock, sprite.name(), sprite, palette[i % 5], {58, 58}, {x, y});
  }
  Caption(dock, "sprites", {0, -340}, 24);
}
}  // namespace

void BuildGalleryUi() {
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Transform* root = &canvas->gameObject->transform;
  // Light, on the gallery's dark backdrop.
  canvas->gameObject->AddComponent<frame_count>()->textColor = Color(0.85f, 0.9f, 1.0f, 1);
  auto* music = canvas->gameObject->AddComponent<AudioSource>();
  music->clip = AudioClips::Get("music_lobby");
  music->loop = true;
  music->volume = 0.5f;
  music->Play();
  TitleBar(root);

  Image* dock = Ui::CreateImage(root, "Dock", Sprite{SpriteShape::Panel}, Color(0.09f, 0.1f, 0.16f, 0.9f), {-40, 720});
  RectTransform* rect = Ui::RectOf(dock->gameObject);
  // Stretched between the bottom corners, the dock is 40 narrower than the canvas, 20 on each
  // side, and sits 20 above the bottom edge.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 20});
  Fills(&dock->gameObject->transform);
  Controls(&dock->gameObject->transform);
  Sprites(&dock->gameObject->transform);
}
