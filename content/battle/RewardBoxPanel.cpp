/*
 * Builds the reward card with nine boxes in a three by three grid and two buttons under them. Taps
 * go to GameManager: a box reports its own index, and the buttons call BoxOpenAD and BoxOpen. Each
 * box's button, amount and burst are stored in GameManager under that same index, so entry i of
 * each array belongs to box i.
 */
#include "content/battle/RewardBoxPanel.h"

#include <string>

#include "battle/GameManager.h"
#include "content/battle/BattleEffects.h"
#include "content/battle/PanelStyle.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

using namespace PanelStyle;

namespace {
constexpr Color kBox{0.93f, 0.62f, 0.22f, 1};
constexpr Color kSlot{0.9f, 0.84f, 0.72f, 1};
// Slots are 240 wide, so a step of 260 leaves 20 between them, and a box of 210 shows 15 of its
// slot on each side.
constexpr float kBoxSize = 210, kGridStep = 260, kGridTop = 330;

void BuildBox(Transform* card, GameManager& gm, int i) {
  // The column is i % 3 and the row i / 3, which must stay an integer division. Box 5 is column 2,
  // row 1, so it lands at (260, 70).
  const Vector2 at((static_cast<float>(i % 3) - 1) * kGridStep, kGridTop - static_cast<float>(i / 3) * kGridStep);
  Ui::CreateImage(card, "Slot" + std::to_string(i), Sprite{SpriteShape::Panel}, kSlot, Vector2(240), at);
  // The burst sits beside the box, not on it, so the box's pop does not scale it.
  gm.boxOpenEffect[i] = BuildHudBurst(card, "boxOpenEffect", kGold, Color(1, 1, 0.85f, 1), 24, 700);
  Ui::RectOf(gm.boxOpenEffect[i])->SetAnchoredPosition(at);

  Button* box = Ui::CreateButton(card, "Box" + std::to_string(i), "", gm.boxNormalSprite, kBox, Vector2(kBoxSize), at);
  GameManager* controller = &gm;
  // The index is captured by value, because i is gone by the time of a tap.
  box->onClick.AddListener([controller, i] { controller->BoxClick(i); });
  // An opened box is shown, not greyed out, though it takes no more taps.
  box->disabledColor = Color::White();
  gm.boxButton[i] = box;

  // The amount reads on from the coin at its left, however many figures it has.
  Text* amount = Bold(&box->gameObject->transform, "boxGoldTxt", "0", 58, kInk, Vector2(200, 80), Vector2(30, 0));
  amount->alignment = TextAnchor::MiddleLeft;
  // A child of the amount, so coin and figures appear together.
  Icon(&amount->gameObject->transform, "Coin", SpriteShape::Coin, kGold, 52, Vector2(-130, 0));
  amount->gameObject->SetActive(false);
  gm.boxGoldTxt[i] = amount;
}
}  // namespace

void BuildRewardBoxPanel(Transform* ui, GameManager& gm) {
  // Set before the loop, because BuildBox reads boxNormalSprite for each button.
  gm.boxNormalSprite = Sprite{SpriteShape::Box};
  gm.boxOpenSprite = Sprite{SpriteShape::BoxOpen};

  Image* card = Card(ui, "boxPanel", Vector2(960, 1420), Vector2(0, -40));
  Transform* c = &card->gameObject->transform;
  Ribbon(c, "Title", "REWARD", kRibbon, Vector2(640, 150), Vector2(0, 700));
  // Wide enough for a five-figure total on one line.
  gm.goldTxt = Bold(c, "goldTxt", "0 gold in these 9 box", 50, kInk, Vector2(860, 80), Vector2(0, 580));
  Bold(c, "Hint", "Open 3 boxes", 44, kCardEdge, Vector2(700, 70), Vector2(0, 500));
  for (int i = 0; i < 9; ++i) BuildBox(c, gm, i);

  GameManager* controller = &gm;
  Button* all = BigButton(c, "OpenAllADButton", "OPEN ALL", kAdvert, Vector2(620, 140), Vector2(0, -420));
  Icon(&all->gameObject->transform, "PlayBack", SpriteShape::Circle, Color::White(), 96, Vector2(-230, 0));
  Icon(&all->gameObject->transform, "Play", SpriteShape::Play, kAdvert, 48, Vector2(-226, 0));
  all->onClick.AddListener([controller] { controller->BoxOpenAD(); });
  Button* next = BigButton(c, "ContinueButton", "CONTINUE", kGoOn, Vector2(480, 120), Vector2(0, -590));
  next->onClick.AddListener([controller] { controller->BoxOpen(); });
  next->firstFocus = true;
  // Switched off apart from the card, so showing the card alone does not bring them up.
  all->gameObject->SetActive(false);
  next->gameObject->SetActive(false);
  gm.boxOpenAdBtn = all;
  gm.boxOpenBtn = next;

  card->gameObject->SetActive(false);
  gm.boxPanel = card->gameObject;
}
