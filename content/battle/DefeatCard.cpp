/*
 * Builds the defeat in two parts that are siblings under the same parent: the dimmed screen with
 * its banner, and the card with the coins. Each is switched off on its own and stored in its own
 * GameManager field, so they can be shown at different moments. The card's buttons only call back
 * into GameManager.
 */
#include "content/battle/DefeatCard.h"

#include "battle/GameManager.h"
#include "content/battle/FadeFollower.h"
#include "content/battle/PanelStyle.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

using namespace PanelStyle;

namespace {
constexpr Color kDefeat{0.32f, 0.3f, 0.42f, 1};

// The banner's white rim is the picture the defeat turns opaque; its face and words fade with it.
void BuildBanner(Transform* ui, GameManager& gm) {
  Image* dim = Ui::CreateImage(ui, "GameoverObj", Sprite{}, Color(0, 0, 0, 0.65f), Vector2(0));
  Ui::RectOf(dim->gameObject)->StretchToParent();
  dim->raycastTarget = true;
  // The ribbon's lower edge is at 640 - 95 = 545 and the card's top at -60 + 500 = 440, so they do
  // not overlap.
  Image* rim =
      Ribbon(&dim->gameObject->transform, "GameoverTxt", "DEFEAT", kDefeat, Vector2(760, 190), Vector2(0, 640));
  auto* fade = rim->gameObject->AddComponent<FadeFollower>();
  fade->source = rim;
  // Must come after Ribbon has made the face and title, since only parts that exist by now are
  // followed. The rim is skipped because it is the source itself.
  for (Graphic* part : rim->gameObject->GetComponentsInChildren<Graphic>())
    if (part != rim) fade->Follow(part);
  dim->gameObject->SetActive(false);
  gm.GameoverObj = dim->gameObject;
  gm.GameoverTxt = rim->gameObject;
}
}  // namespace

void BuildDefeatCard(Transform* ui, GameManager& gm) {
  BuildBanner(ui, gm);
  Image* card = Card(ui, "LosePaper", Vector2(900, 1000), Vector2(0, -60));
  Transform* c = &card->gameObject->transform;
  gm.loseStageTxt = Bold(c, "loseStageTxt", "Stage 1", 96, kInk, Vector2(800, 120), Vector2(0, 370));
  Bold(c, "EarnedLabel", "COINS EARNED", 46, kCardEdge, Vector2(700, 70), Vector2(0, 220));
  Icon(c, "CoinIcon", SpriteShape::Coin, kGold, 110, Vector2(-150, 100));
  gm.loseTxt = Bold(c, "loseTxt", "0", 100, kInk, Vector2(400, 120), Vector2(130, 100));
  gm.loseTxt->alignment = TextAnchor::MiddleLeft;

  GameManager* controller = &gm;
  // The call also sets loseTripleTxt, through its last argument.
  gm.loseNextADBtn = TripleButton(c, "LoseNextADButton", Vector2(700, 170), Vector2(0, -160), &gm.loseTripleTxt);
  gm.loseNextADBtn->onClick.AddListener([controller] { controller->ClickLoseAD(); });
  gm.loseNextBtn = BigButton(c, "LoseNextButton", "CONTINUE", kGoOn, Vector2(480, 120), Vector2(0, -360));
  gm.loseNextBtn->onClick.AddListener([controller] { controller->ClickLose(); });
  gm.loseNextBtn->firstFocus = true;
  card->gameObject->SetActive(false);
  gm.LosePaper = card->gameObject;
}
