/*
 * Builds the boss victory card, its banner and the coin burst, and stores in the GameManager the
 * objects it later shows, fills in or animates. Card and banner start hidden, and the two card
 * buttons forward their clicks to the GameManager. The banner and the coin burst hang from the UI
 * root instead of the card, so hiding the card does not hide them.
 */
#include "content/battle/WinPanel.h"

#include <string>

#include "battle/GameManager.h"
#include "content/battle/BattleEffects.h"
#include "content/battle/FadeFollower.h"
#include "content/battle/PanelStyle.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

using namespace PanelStyle;

namespace {
constexpr Color kStarSlot{0.8f, 0.74f, 0.64f, 1};

// A star drawn white round a gold middle: the white one is the star the win panel turns, the gold one fades
// with it.
void BuildStar(Transform* card, GameManager& gm, int i) {
  const bool middle = i == 1;
  const float size = middle ? 250 : 200;
  // Gives x of -250, 0 and 250; the middle star is also larger and 40 units higher.
  const Vector2 at(static_cast<float>(i - 1) * 250, middle ? 330 : 290);
  Icon(card, "StarSlot" + std::to_string(i), SpriteShape::Star, kStarSlot, size * 0.9f, at);
  Image* star = Icon(card, "Star" + std::to_string(i), SpriteShape::Star, Color::White(), size, at);
  // A child of the white star, so it turns along with it; at 78 percent of the size it leaves a
  // white border.
  Image* gold = Icon(&star->gameObject->transform, "Gold", SpriteShape::Star, kGold, size * 0.78f, Vector2(0, -4));
  auto* fade = star->gameObject->AddComponent<FadeFollower>();
  fade->source = star;
  fade->Follow(gold);
  // Stars and StartsEffect are written by index, so both need room for three entries beforehand.
  gm.Stars[i] = star;
  gm.StartsEffect[i] = BuildHudBurst(card, "StartsEffect", kGold, Color::White(), 20, 600);
  // The burst hangs from the card, not the star, so it must be moved to the star's place itself,
  // and the star's turning leaves it alone.
  Ui::RectOf(gm.StartsEffect[i])->SetAnchoredPosition(at);
}
}  // namespace

void BuildWinPanel(Transform* ui, GameManager& gm) {
  Image* card = Card(ui, "WinPanel", Vector2(940, 1180), Vector2(0, -80));
  Transform* c = &card->gameObject->transform;
  gm.WinStageTxt = Bold(c, "WinStageTxt", "STAGE 1", 96, kInk, Vector2(860, 120), Vector2(0, 490));
  for (int i = 0; i < 3; ++i) BuildStar(c, gm, i);

  Bold(c, "EarnedLabel", "COINS EARNED", 46, kCardEdge, Vector2(700, 70), Vector2(0, 110));
  Icon(c, "CoinIcon", SpriteShape::Coin, kGold, 110, Vector2(-150, 10));
  gm.moneyTxt = Bold(c, "moneyTxt", "0", 100, kInk, Vector2(400, 120), Vector2(130, 10));
  // Left-aligned so that a longer sum grows away from the coin: the text box starts at 130 - 200 =
  // -70, the coin ends at -95.
  gm.moneyTxt->alignment = TextAnchor::MiddleLeft;

  GameManager* controller = &gm;
  // The last argument lets the helper hand back the button's amount text through gm.moenyMoreTxt.
  gm.WinNextADBtn = TripleButton(c, "WinNextADButton", Vector2(700, 170), Vector2(0, -220), &gm.moenyMoreTxt);
  gm.WinNextADBtn->onClick.AddListener([controller] { controller->ClickNextStageAD(); });
  gm.WinNextBtn = BigButton(c, "WinNextButton", "CONTINUE", kGoOn, Vector2(480, 120), Vector2(0, -430));
  gm.WinNextBtn->onClick.AddListener([controller] { controller->ClickNextStage(); });
  gm.WinNextBtn->firstFocus = true;
  card->gameObject->SetActive(false);
  gm.WinPanel = card->gameObject;

  Image* banner = Ribbon(ui, "BossClearObj", "BOSS CLEAR!", kRibbon, Vector2(880, 190), Vector2(0, 640));
  banner->gameObject->SetActive(false);
  gm.BossClearObj = banner->gameObject;
}

void BuildMoneyEffect(Transform* ui, GameManager& gm) {
  gm.moneyEffect = BuildHudBurst(ui, "moneyEffect", kGold, Color(1, 0.95f, 0.6f, 1), 60, 1400);
}
