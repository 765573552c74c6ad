/*
 * Builds the stage messages and the black cover, and stores them in GameManager. The clear banner
 * is hidden by switching its object off, whereas the cover stays active and is hidden by its zero
 * alpha.
 */
#include "content/battle/StageBanners.h"

#include "battle/GameManager.h"
#include "content/battle/BossWarningBanner.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
Text* Bold(Transform* parent, const char* name, const char* text, int size, Color color, Vector2 box, Vector2 at) {
  Text* t = Ui::CreateText(parent, name, text, size, color, box, at);
  t->fontStyle = FontStyle::Bold;
  return t;
}
}  // namespace

void BuildStageBanners(Transform* ui, GameManager& gm) {
  gm.BossWarning = BuildBossWarningBanner(ui);

  Image* clear = Ui::CreateImage(ui, "StageClearObj", Sprite{SpriteShape::Panel}, Color(1, 0.7f, 0.15f, 1),
                                 Vector2(820, 180), Vector2(0, 700));
  Bold(&clear->gameObject->transform, "Text", "STAGE CLEAR", 90, Color::White(), Vector2(800, 160), Vector2(0));
  clear->gameObject->SetActive(false);
  gm.StageClearObj = clear->gameObject;
}

// Later siblings draw on top, so the cover hides only what was added to the same parent before it;
// call this after the other builders.
void BuildBlackFade(Transform* ui, GameManager& gm) {
  Image* black = Ui::CreateImage(ui, "blackPanel", Sprite{}, Color(0, 0, 0, 0), Vector2(0));
  Ui::RectOf(black->gameObject)->StretchToParent();
  gm.blackPanel = black;
}
