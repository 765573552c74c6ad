// The combo counter of the hero's landed hits, kept alive by each hit for ComboTimer seconds of game time.
#include <string>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"

void GameManager::UIComboTexting() {
  ComboInt += 1;
  if (ComboText) ComboText->text = std::to_string(ComboInt);
  if (ComboEffect) ComboEffect->SetActive(false);
  // Rewound before they are stopped, so that a hit in the middle of a punch or a fade starts from rest.
  if (ComboText) {
    Tweens::Rewind(ComboText->transform);
    Tweens::Kill(ComboText->transform);
  }
  for (Image* image : {comboBack, comboImage}) {
    if (!image) continue;
    Tweens::Rewind(image);
    Tweens::Kill(image);
    image->color = Color::White();
  }
  if (ComboText) {
    PunchScale(ComboText->transform, Vector3(0.2f), 0.2f, 10, 1);
    Tweens::Rewind(ComboText);
    Tweens::Kill(ComboText);
    // Scaled time: hit-stop and slow motion stretch the combo's life with the fight.
    FadeTo(ComboText, 0, ComboTimer).OnComplete([this] { UIComboInit(); });
  }
  for (Image* image : {comboBack, comboImage})
    if (image) FadeTo(image, 0, ComboTimer);
  if (ComboEffect) ComboEffect->SetActive(true);
}

void GameManager::UIComboInit() {
  ComboInt = 0;
  if (!ComboText) return;
  ComboText->text.clear();
  ComboText->color = Color::White();
}
