/*
 * Builds the lobby's canvas and connects it to the figure's LobbyCharMove in both directions.
 * Labels, card faces, covers and spark rings are stored in that object's fields for it to update,
 * while taps on the cards and the start button call back into it. BuildLobbyHud stacks three
 * layers under the canvas: the tray, the "UI" object with the purse, stage badge, cards and start
 * button, and a full-screen panel. Siblings created later draw over earlier ones, so the order of
 * creation is also the order of depth.
 */
#include "content/lobby/LobbyHud.h"

#include <string>

#include "battle/InGameScaler.h"
#include "content/battle/BattleEffects.h"
#include "content/lobby/StageLabel.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"
#include "lobby/LobbyCharMove.h"

namespace {
constexpr Color kInk{0.22f, 0.15f, 0.1f, 1};
constexpr Color kGold{1, 0.82f, 0.22f, 1};
constexpr Color kCardFace{0.99f, 0.96f, 0.9f, 1};
// Partly transparent, so a covered card can still be read through it.
constexpr Color kCover{0.05f, 0.05f, 0.08f, 0.62f};

// The button itself takes the dark shade and the face laid over it the bright one, which also
// tints the purchase sparks.
struct CardLook {
  const char* button;
  const char* title;
  SpriteShape icon;
  Color colour, dark;
};

// The position in this table is the upgrade's index everywhere: in the shop's arrays, in
// UpgradeBtn and in the order of the figure's UpgradeEffectTemplate. Reordering rows here alone
// would pair a card with another upgrade's action.
constexpr CardLook kCards[3] = {
    {"AttackUpgradeBtn", "ATTACK", SpriteShape::Sword, {0.93f, 0.33f, 0.27f, 1}, {0.62f, 0.17f, 0.14f, 1}},
    {"HPUpgradeBtn", "HEALTH", SpriteShape::Heart, {0.32f, 0.78f, 0.38f, 1}, {0.16f, 0.5f, 0.22f, 1}},
    {"SPUpgradeBtn", "SP", SpriteShape::Bolt, {0.3f, 0.58f, 0.96f, 1}, {0.15f, 0.32f, 0.66f, 1}},
};

// The position is an offset from the anchor point, given as fractions of the parent: with a top
// anchor (y 1) a negative y hangs down, with a bottom anchor (y 0) a positive y rises.
RectTransform* Hang(GameObject* obj, Vector2 anchor, Vector2 position) {
  RectTransform* rect = Ui::RectOf(obj);
  rect->SetAnchor(anchor);
  rect->SetAnchoredPosition(position);
  return rect;
}

Text* Bold(Transform* parent, const char* name, const std::string& text, int size, Color colour, Vector2 box,
           Vector2 at) {
  Text* t = Ui::CreateText(parent, name, text, size, colour, box, at);
  t->fontStyle = FontStyle::Bold;
  return t;
}

// The purse, big at the top: a dark pill with a gold coin and the count.
void BuildPurse(Transform* ui, LobbyCharMove& shop) {
  Image* pill =
      Ui::CreateImage(ui, "MoneyPanel", Sprite{SpriteShape::Panel}, Color(0.1f, 0.1f, 0.16f, 0.82f), Vector2(520, 140));
  Hang(pill->gameObject, {0.5f, 1}, {0, -120});
  Transform* at = &pill->gameObject->transform;
  // The rim is made first and is 14 units wider than the coin, so 7 units of it show all round.
  Ui::CreateImage(at, "CoinRim", Sprite{SpriteShape::Circle}, Color(0.8f, 0.55f, 0.1f, 1), Vector2(118, 118),
                  {-190, 0});
  Ui::CreateImage(at, "Coin", Sprite{SpriteShape::Coin}, kGold, Vector2(104, 104), {-190, 0});
  // The figure's set-up writes the count before the first frame.
  shop.MoneyTxt = Bold(at, "MoneyTxt", "", 88, Color::White(), Vector2(360, 120), {50, 0});
}

// Under the purse: the stage the start button leads to.
void BuildStageBadge(Transform* ui) {
  Image* badge = Ui::CreateImage(ui, "StageBadge", Sprite{SpriteShape::Panel}, Color(1, 1, 1, 0.85f), Vector2(300, 80));
  // The purse is 140 high and centred 120 below the top, so it ends at 190; this badge, 80 high
  // and centred at 245, starts at 205.
  Hang(badge->gameObject, {0.5f, 1}, {0, -245});
  auto* stage = badge->gameObject->AddComponent<StageLabel>();
  stage->label = Bold(&badge->gameObject->transform, "StageTxt", "", 48, kInk, Vector2(290, 70), {0, 0});
}

void BuildUpgradeCard(Transform* tray, LobbyCharMove& shop, int index) {
  const CardLook& look = kCards[index];
  // Centres the row on the middle card: indices 0, 1 and 2 give -340, 0 and 340, and cards 310
  // wide leave gaps of 30.
  const float x = (index - 1) * 340.0f;
  Button* button =
      Ui::CreateButton(tray, look.button, "", Sprite{SpriteShape::Panel}, look.dark, Vector2(310, 420), {x, 0});
  Transform* card = &button->gameObject->transform;
  // The caption child of a plain button is not wanted: the card has its own labels.
  if (Transform* caption = card->Find("Text")) caption->gameObject->SetActive(false);
  // Smaller than the button and raised by 6, so the dark shade shows 2 units above, 8 at each side
  // and 14 below, like a thick lower edge.
  Image* face = Ui::CreateImage(card, "Face", Sprite{SpriteShape::Panel}, look.colour, Vector2(294, 404), {0, 6});
  shop.UpgradeImage[index] = face;
  Transform* f = &face->gameObject->transform;
  Bold(f, "Title", look.title, 46, Color::White(), Vector2(280, 60), {0, 160});
  Ui::CreateImage(f, "IconBack", Sprite{SpriteShape::Circle}, Color(1, 1, 1, 0.25f), Vector2(150, 150), {0, 55});
  Ui::CreateImage(f, "Icon", Sprite{look.icon}, Color::White(), Vector2(110, 110), {0, 55});
  shop.upgradeLevelTxt[index] = Bold(f, "LevelTxt", "LV . 1", 44, Color::White(), Vector2(280, 56), {0, -50});
  Image* price = Ui::CreateImage(f, "Price", Sprite{SpriteShape::Panel}, kCardFace, Vector2(260, 92), {0, -135});
  Transform* p = &price->gameObject->transform;
  Ui::CreateImage(p, "Coin", Sprite{SpriteShape::Coin}, kGold, Vector2(64, 64), {-84, 0});
  shop.upgradeCostTxt[index] = Bold(p, "CostTxt", "10", 54, kInk, Vector2(170, 80), {30, 0});
  // The ring of sparks that plays over the card at each purchase.
  GameObject* ring = BuildHudBurst(card, "UpgradeCircleEffect", look.colour, Color(1, 1, 0.8f, 1), 24, 900);
  shop.UpgradeCircleEffect[index] = ring;
  // Shown while the purse is short of the price; taps still reach the button, which then does nothing.
  Image* cover = Ui::CreateImage(card, "Cover", Sprite{SpriteShape::Panel}, kCover, Vector2(310, 420));
  Ui::CreateImage(&cover->gameObject->transform, "Lock", Sprite{SpriteShape::Lock}, Color(1, 1, 1, 0.85f),
                  Vector2(90, 90), {0, 55});
  cover->gameObject->SetActive(false);
  shop.upgradeBlackImage[index] = cover->gameObject;
  // The handler keeps a plain pointer and its own copy of the index, so the shop must outlive the
  // button.
  LobbyCharMove* target = &shop;
  button->onClick.AddListener([target, index] { target->UpgradeBtn(index); });
}

void BuildStartButton(Transform* ui, LobbyCharMove& shop) {
  Button* start = Ui::CreateButton(ui, "GameStartBtn", "", Sprite{SpriteShape::Panel}, Color(0.8f, 0.45f, 0.05f, 1),
                                   Vector2(600, 176));
  // Spans 532 to 708 above the bottom edge, clear of the cards, whose tops reach 480 (270 plus
  // half of 420).
  Hang(start->gameObject, {0.5f, 0}, {0, 620});
  start->firstFocus = true;
  Transform* at = &start->gameObject->transform;
  if (Transform* caption = at->Find("Text")) caption->gameObject->SetActive(false);
  Image* face =
      Ui::CreateImage(at, "Face", Sprite{SpriteShape::Panel}, Color(1, 0.68f, 0.12f, 1), Vector2(580, 152), {0, 8});
  Transform* f = &face->gameObject->transform;
  Ui::CreateImage(f, "Play", Sprite{SpriteShape::Play}, Color::White(), Vector2(80, 80), {-170, 0});
  Bold(f, "Caption", "START", 96, Color::White(), Vector2(400, 140), {40, 0});
  shop.GameStartBtn = start;
  LobbyCharMove* target = &shop;
  start->onClick.AddListener([target] { target->LobbyToLoding(); });
}
}  // namespace

LobbyHud BuildLobbyHud(LobbyCharMove& shop) {
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Transform* root = &canvas->gameObject->transform;
  LobbyHud hud;
  // A dusky tray under the shop so that its cards stand out from the street.
  hud.blackPanel = Ui::CreateImage(root, "blackPanel", Sprite{}, Color(0.05f, 0.04f, 0.1f, 0.45f), Vector2(0, 0));
  RectTransform* tray = Ui::RectOf(hud.blackPanel->gameObject);
  // With the anchors spread and a zero size delta, the tray fills the full width and the lowest
  // 27% of the canvas at any resolution.
  tray->SetAnchors({0, 0}, {1, 0.27f});
  tray->SetSizeDelta({0, 0});
  tray->SetAnchoredPosition({0, 0});

  GameObject* ui = Ui::CreateObject("UI", root);
  Ui::RectOf(ui)->StretchToParent();
  ui->AddComponent<InGameScaler>();
  hud.UI = ui;
  BuildPurse(&ui->transform, shop);
  BuildStageBadge(&ui->transform);
  GameObject* cards = Ui::CreateObject("UpgradeCards", &ui->transform);
  Hang(cards, {0.5f, 0}, {0, 270});
  for (int i = 0; i < 3; ++i) BuildUpgradeCard(&cards->transform, shop, i);
  BuildStartButton(&ui->transform, shop);

  // Created last so that it lies over everything else; with zero alpha it shows nothing until its
  // colour is changed.
  hud.panel = Ui::CreateImage(root, "panel", Sprite{}, Color(0, 0, 0, 0), Vector2(0, 0));
  Ui::RectOf(hud.panel->gameObject)->StretchToParent();
  return hud;
}
