/*
 * Draws the boss warning from simple shapes and text, all placed from the centre of one banner
 * image, so that showing, hiding or scaling the banner takes everything with it. The hazard bands
 * are computed from kBanner, but the signs and captions have fixed places and must be adjusted by
 * hand when its size changes.
 */
#include "content/battle/BossWarningBanner.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/UiBuilder.h"

namespace {
// Narrow enough that the banner's breathing (up to 1.2 times) stays inside a 1080-wide screen.
constexpr Vector2 kBanner{820, 260};
constexpr float kBand = 26;
constexpr int kBandCells = 20;
constexpr Color kBannerRed{0.55f, 0.04f, 0.05f, 0.96f};
constexpr Color kHazardYellow{1, 0.8f, 0.1f, 1};
constexpr Color kHazardDark{0.1f, 0.08f, 0.08f, 1};

// Lays coloured cells edge to edge across the banner. With 820 / 20 = 41 units a cell, the centres
// run from -389.5 to 389.5, so the band ends flush with both sides.
void HazardBand(Transform* banner, const char* name, float y) {
  const float cell = kBanner.x / kBandCells;
  for (int i = 0; i < kBandCells; ++i)
    Ui::CreateImage(banner, std::string(name) + std::to_string(i), Sprite{SpriteShape::Square},
                    i % 2 ? kHazardDark : kHazardYellow, Vector2(cell, kBand),
                    Vector2(-kBanner.x / 2 + cell * (static_cast<float>(i) + 0.5f), y));
}

void Sign(Transform* banner, float x) {
  Image* sign =
      Ui::CreateImage(banner, "Sign", Sprite{SpriteShape::Triangle}, kHazardYellow, Vector2(110, 100), Vector2(x, 8));
  Text* mark =
      Ui::CreateText(&sign->gameObject->transform, "Mark", "!", 70, kHazardDark, Vector2(60, 90), Vector2(0, -8));
  mark->fontStyle = FontStyle::Bold;
}

Text* Bold(Transform* parent, const char* name, const char* text, int size, Color color, Vector2 box, Vector2 at) {
  Text* t = Ui::CreateText(parent, name, text, size, color, box, at);
  t->fontStyle = FontStyle::Bold;
  return t;
}
}  // namespace

GameObject* BuildBossWarningBanner(Transform* ui) {
  Image* banner = Ui::CreateImage(ui, "BossWarning", Sprite{SpriteShape::Square}, kBannerRed, kBanner, Vector2(0, 560));
  Transform* at = &banner->gameObject->transform;
  // Half a band in from the edge: 130 - 13 = 117, which puts the band's outer side exactly on the
  // banner's.
  HazardBand(at, "BandTop", kBanner.y / 2 - kBand / 2);
  HazardBand(at, "BandBottom", -kBanner.y / 2 + kBand / 2);
  Sign(at, -335);
  Sign(at, 335);
  Bold(at, "Warning", "WARNING!", 80, kHazardYellow, Vector2(600, 100), Vector2(0, 30));
  Bold(at, "Coming", "THE BOSS IS COMING", 40, Color::White(), Vector2(640, 60), Vector2(0, -50));
  banner->gameObject->SetActive(false);
  return banner->gameObject;
}
