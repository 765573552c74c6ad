#include "host/ui/UiTweens.h"
#include "host/tweens/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "player/HealthText.h"
#include "player/PlayerMove.h"

namespace {
constexpr Color kFlashYellow{1, 0.92f, 0.016f, 1};
}  // namespace

void PlayerMove::ChangeHPBarImage() {
  if (HPBarImage) {
    Image* bar = HPBarImage;
    DOTween::Kill(bar);
    bar->SetFillAmount(CurHP / MaxHP);
    DOColor(bar, kFlashYellow, 0.1f).OnComplete([bar] {
      DOTween::Rewind(bar);
      DOTween::Kill(bar);
      DOColor(bar, Color::White(), 0.1f);
    });
  }
  if (hpTxt) hpTxt->text = HealthText(CurHP);
}

// Hits land once the hero's damage, death and revive are built; until then the hero takes none.
void PlayerMove::PlayerGetDamage(float, GameObject*) {}
