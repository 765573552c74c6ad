/*
 * Collects the four boss templates and builds the single pair of health and SP bars that the
 * GameManager keeps for whichever boss is fought. The bars, their backs and the caption hang from
 * one root, so switching that root on or off shows or hides them together.
 */
#include "content/bosses/BossTemplates.h"

#include "battle/GameManager.h"
#include "battle/HPBossScript.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Vector2 kHPSize{320, 28};
constexpr Vector2 kSPSize{320, 12};

Image* Filled(Transform* parent, const char* name, Color color, Vector2 size, Vector2 at) {
  Image* image = Ui::CreateImage(parent, name, Sprite{SpriteShape::Panel}, color, size, at);
  // In filled mode the fill amount sets how much of the bar is drawn, while its rectangle keeps
  // its full size.
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Horizontal;
  return image;
}
}  // namespace

std::vector<Prefab> BossTemplates() {
  return {KnightBossTemplate(), ArcherBossTemplate(), MageBossTemplate(), SpearBossTemplate()};
}

void FillBossTemplates(GameManager& gm, Transform* bars) {
  gm.BossTemplate = BossTemplates();
  GameObject* root = Ui::CreateObject("BossHPObj", bars);
  Ui::RectOf(root)->SetSizeDelta(kHPSize + Vector2(12, 70));
  root->AddComponent<HPBossScript>();
  Transform* at = &root->transform;
  const Color back(0.08f, 0.04f, 0.06f, 0.88f);
  // Each back is built before its fill to lie behind it; 10 extra units leave a 5-unit border.
  Ui::CreateImage(at, "Back", Sprite{SpriteShape::Panel}, back, kHPSize + Vector2(10, 10), Vector2(0, 8));
  gm.BossHPFillImage = Filled(at, "HPFill", Color(0.92f, 0.16f, 0.14f, 1), kHPSize, Vector2(0, 8));
  Ui::CreateImage(at, "SPBack", Sprite{SpriteShape::Panel}, back, kSPSize + Vector2(8, 8), Vector2(0, -20));
  gm.BossSPFillImage = Filled(at, "SPFill", Color(0.35f, 0.7f, 1, 1), kSPSize, Vector2(0, -20));
  // The SP bar starts empty.
  gm.BossSPFillImage->SetFillAmount(0);
  Text* caption =
      Ui::CreateText(at, "BossName", "BOSS", 30, Color(1, 0.85f, 0.4f, 1), Vector2(200, 40), Vector2(0, 44));
  caption->fontStyle = FontStyle::Bold;
  root->SetActive(false);
  gm.BossHPObj = root;
}
