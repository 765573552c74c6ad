/*
 * Describes the enemy health bar as a prefab whose function fills an empty root with pictures.
 * HPScript is added first, and the pictures that change during play are stored in its fields as
 * they are made; the dark backings are plain decoration. Each backing is created before the
 * picture that lies on it.
 */
#include "content/markings/EnemyHPBar.h"

#include "battle/HPScript.h"
#include "content/enemies/EnemyTemplates.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Vector2 kBarSize{120, 16};
constexpr Vector2 kGaugeSize{104, 8};
constexpr float kIcon = 40;

// A panel that shows only part of its width, set by its fill amount, so health and wind-up change
// without resizing anything.
Image* Filled(Transform* parent, const char* name, Color color, Vector2 size, Vector2 at) {
  Image* image = Ui::CreateImage(parent, name, Sprite{SpriteShape::Panel}, color, size, at);
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Horizontal;
  return image;
}
}  // namespace

Prefab EnemyHPBarTemplate() {
  return Prefab{"EnemyHPBar", [](GameObject& root) {
                  root.layer = Ui::kLayer;
                  // The root is 160 wide: 40 for the icon and 120 for the bar. Shifting the bar
                  // right by half an icon makes it run from -40 to 80, which leaves -80 to -40 for
                  // the icon, centred at -60.
                  root.AddComponent<RectTransform>()->SetSizeDelta(kBarSize + Vector2(kIcon, 0));
                  auto* bar = root.AddComponent<HPScript>();
                  Transform* at = &root.transform;
                  Ui::CreateImage(at, "Back", Sprite{SpriteShape::Panel}, Color(0.1f, 0.06f, 0.08f, 0.85f),
                                  kBarSize + Vector2(6, 6), Vector2(kIcon / 2, 0));
                  bar->HPFill = Filled(at, "HPFill", Color(0.95f, 0.22f, 0.2f, 1), kBarSize, Vector2(kIcon / 2, 0));
                  Ui::CreateImage(at, "GaugeBack", Sprite{SpriteShape::Panel}, Color(0.1f, 0.06f, 0.08f, 0.6f),
                                  kGaugeSize + Vector2(4, 4), Vector2(kIcon / 2, -16));
                  // The enemy tints it white, clearer as the wind-up nears its strike.
                  bar->cooltimeImage =
                      Filled(at, "cooltimeImage", Color(1, 1, 1, 0.2f), kGaugeSize, Vector2(kIcon / 2, -16));
                  // The gauge starts empty, as no wind-up is under way when the bar appears.
                  bar->cooltimeImage->SetFillAmount(0);
                  Ui::CreateImage(at, "IconBack", Sprite{SpriteShape::Circle}, Color(0.1f, 0.06f, 0.08f, 0.9f),
                                  Vector2(kIcon + 6, kIcon + 6), Vector2(-kBarSize.x / 2, -2));
                  bar->EnemyClass = Ui::CreateImage(at, "EnemyClass", Sprite{SpriteShape::Sword}, Color::White(),
                                                    Vector2(kIcon - 6, kIcon - 6), Vector2(-kBarSize.x / 2, -2));
                  bar->EnemyClassSprites = EnemyClassIcons();
                }};
}
