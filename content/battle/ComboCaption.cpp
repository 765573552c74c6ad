#include "content/battle/ComboCaption.h"

#include "battle/GameManager.h"
#include "content/battle/BattleEffects.h"
#include "content/battle/FadeFollower.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kRibbon{0.93f, 0.3f, 0.1f, 1};
constexpr Color kRibbonShade{0.72f, 0.15f, 0.07f, 1};
constexpr Color kWord{1, 0.88f, 0.3f, 1};
constexpr Vector2 kRibbonSize{480, 170};

Color Hidden() { return Color(1, 1, 1, 0); }
}  // namespace

void BuildComboCaption(Transform* ui, GameManager& gm) {
  GameObject* root = Ui::CreateObject("Combo", ui);
  RectTransform* rect = Ui::RectOf(root);
  rect->SetAnchor(Vector2(1, 0.5f));
  rect->SetSizeDelta(kRibbonSize);
  rect->SetAnchoredPosition(Vector2(-280, 420));
  // A slight tilt reads as motion.
  root->transform.localRotation = Math::Euler(0, 0, 6);
  Transform* at = &root->transform;
  auto* fade = root->AddComponent<FadeFollower>();

  // The images are shown opaque white at each hit (their own colours live in the followers drawn over them),
  // so the ribbon's white is its edge.
  gm.comboBack = Ui::CreateImage(at, "comboBack", Sprite{SpriteShape::Panel}, Hidden(), kRibbonSize);
  Transform* back = &gm.comboBack->gameObject->transform;
  fade->source = gm.comboBack;
  fade->Follow(Ui::CreateImage(back, "Ribbon", Sprite{SpriteShape::Panel}, kRibbon, kRibbonSize - Vector2(16)));
  fade->Follow(Ui::CreateImage(back, "Shade", Sprite{SpriteShape::Panel}, kRibbonShade, Vector2(kRibbonSize.x - 16, 44),
                               Vector2(0, -55)));

  gm.ComboText = Ui::CreateText(at, "ComboText", "", 128, Color::White(), Vector2(250, 160), Vector2(-115, 4),
                                TextAnchor::MiddleRight);
  gm.ComboText->fontStyle = FontStyle::Bold;
  // The word fades with the ribbon, not with the number: the number's colour is reset to opaque when the
  // combo ends, while the ribbon stays faded out.
  Text* word =
      Ui::CreateText(at, "Word", "COMBO", 50, kWord, Vector2(220, 70), Vector2(128, -6), TextAnchor::MiddleLeft);
  word->fontStyle = FontStyle::Bold;
  fade->Follow(word);

  gm.comboImage =
      Ui::CreateImage(at, "comboImage", Sprite{SpriteShape::Spark}, Hidden(), Vector2(120, 120), Vector2(-225, 78));
  gm.ComboEffect = BuildHudBurst(at, "ComboEffect", kWord, Color::White(), 16, 650);
  // From the twinkle's corner, so that the sparks fly past the number instead of over it.
  Ui::RectOf(gm.ComboEffect)->SetAnchoredPosition(Vector2(-225, 78));
}
