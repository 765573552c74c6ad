/*
 * Creates the caption and the ring that tell the player which buff was won, and leaves both
 * switched off. Neither holds a result yet: the name is empty and the picture a plain star.
 * GameManager receives pointers to them, through which they can be filled in and shown.
 */
#include "content/battle/BuffWonCaption.h"

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1};
}

void BuildBuffWonCaption(Transform* safeArea, GameManager& gm) {
  GameObject* caption = Ui::CreateObject("buffWonObj", safeArea);
  Ui::RectOf(caption)->SetSizeDelta(Vector2(760, 190));
  Ui::RectOf(caption)->SetAnchoredPosition(Vector2(0, -470));
  Transform* group = &caption->transform;
  Ui::CreateImage(group, "Back", Sprite{SpriteShape::Panel}, Color(0.18f, 0.1f, 0.05f, 0.92f), Vector2(760, 190));
  // The disc spans x -345 to -195 and the text box -170 to 350, so 25 units stay clear between
  // them.
  Ui::CreateImage(group, "IconBack", Sprite{SpriteShape::Circle}, kGold, Vector2(150), Vector2(-270, 0));
  gm.buffWonIcon =
      Ui::CreateImage(group, "buffWonIcon", Sprite{SpriteShape::Star}, Color::White(), Vector2(112), Vector2(-270, 0));
  gm.buffWonTxt = Ui::CreateText(group, "buffWonTxt", "", 72, kGold, Vector2(520, 150), Vector2(90, 0));
  gm.buffWonTxt->fontStyle = FontStyle::Bold;
  caption->SetActive(false);
  gm.buffWonObj = caption;
}

void BuildBuffWonMark(Transform* wheel, GameManager& gm) {
  Image* ring = Ui::CreateImage(wheel, "buffWonMark", Sprite{SpriteShape::Ring}, kGold, Vector2(190));
  ring->gameObject->SetActive(false);
  gm.buffWonMark = ring->gameObject;
}
