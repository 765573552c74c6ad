/*
 * Builds the revive offer as one tree under a full-screen dimmer, so switching the dimmer's object
 * shows or hides the whole offer. The two buttons decide nothing themselves: each calls its own
 * GameManager method. GameManager gets pointers to the panel and to both buttons.
 */
#include "content/battle/RevivePanel.h"

#include "battle/GameManager.h"
#include "content/battle/PanelStyle.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

using namespace PanelStyle;

namespace {
constexpr Color kHeart{0.92f, 0.25f, 0.3f, 1};
constexpr Color kRefuse{0.6f, 0.55f, 0.5f, 1};
}  // namespace

void BuildRevivePanel(Transform* ui, GameManager& gm) {
  Image* dim = Ui::CreateImage(ui, "revivePanel", Sprite{}, Color(0, 0, 0, 0.6f), Vector2(0));
  Ui::RectOf(dim->gameObject)->StretchToParent();
  // The offer takes every touch: the fight under it is stopped.
  dim->raycastTarget = true;
  Transform* panel = &dim->gameObject->transform;

  Image* card = Card(panel, "Card", Vector2(880, 1000), Vector2(0, -20));
  Transform* c = &card->gameObject->transform;
  // Centred 10 units below the card's top edge at 500, so the ribbon straddles it, from 415 to
  // 565.
  Ribbon(c, "Title", "REVIVE?", kRibbon, Vector2(600, 150), Vector2(0, 490));
  // Glow, heart and plus are made back to front, since later siblings cover earlier ones.
  Icon(c, "HeartGlow", SpriteShape::Glow, Color(1, 0.5f, 0.5f, 0.7f), 380, Vector2(0, 230));
  Icon(c, "Heart", SpriteShape::Heart, kHeart, 240, Vector2(0, 230));
  Icon(c, "Plus", SpriteShape::Plus, Color::White(), 90, Vector2(0, 240));
  Bold(c, "Offer", "Watch a video and fight on with full health", 46, kInk, Vector2(760, 150), Vector2(0, 10));

  GameManager* controller = &gm;
  Button* ok = BigButton(c, "ReviveADButton", "REVIVE", kAdvert, Vector2(620, 160), Vector2(0, -190));
  Icon(&ok->gameObject->transform, "PlayBack", SpriteShape::Circle, Color::White(), 110, Vector2(-220, 0));
  // Four units right of the disc's centre: a play triangle carries its weight at its flat left
  // side, so the shift makes it look centred.
  Icon(&ok->gameObject->transform, "Play", SpriteShape::Play, kAdvert, 54, Vector2(-216, 0));
  ok->onClick.AddListener([controller] { controller->ReviveBtnClick(); });
  Button* no = BigButton(c, "ReviveNoButton", "NO, THANKS", kRefuse, Vector2(420, 100), Vector2(0, -380));
  no->onClick.AddListener([controller] { controller->ReviveNoBtnClick(); });
  // Enter goes on, as on every card, rather than into an advert.
  no->firstFocus = true;
  gm.reviveOKBtn = ok->gameObject;
  gm.reviveNoBtn = no->gameObject;

  dim->gameObject->SetActive(false);
  gm.revivePanel = dim->gameObject;
}
