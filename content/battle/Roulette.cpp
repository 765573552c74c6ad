/*
 * Builds the buff roulette on a card and hands its moving parts to the GameManager, which drives
 * them later. The frame, the pointer and the wheel are siblings under one group; sectors, dividers
 * and pictures are children of the wheel, so turning that one object carries them round while the
 * pointer stays still. One angle convention, clockwise degrees from the top, places everything on
 * the circle. The buttons are built by a separate call and only forward clicks to the GameManager.
 */
#include "content/battle/Roulette.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "content/battle/BuffWonCaption.h"
#include "content/battle/UprightPicture.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kWood{0.42f, 0.27f, 0.15f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1};
constexpr Color kPointer{0.85f, 0.22f, 0.18f, 1};
constexpr Color kSlotColors[] = {
    {0.97f, 0.7f, 0.22f, 1}, {0.27f, 0.68f, 0.86f, 1}, {0.92f, 0.4f, 0.36f, 1}, {0.42f, 0.76f, 0.38f, 1}};

// Measured from the wheel's centre: a 150-wide icon back at radius 158 covers radii 83 to 233,
// clear of the hub (55) and inside the sector edge (260).
constexpr float kWheel = 520, kIconRadius = 158;

// A point of the wheel at a clockwise angle from straight up (where the pointer is).
Vector2 Clockwise(float degrees, float radius) {
  const float a = degrees * Math::Deg2Rad;
  // Sine gives x and cosine gives y, the reverse of the usual order, because zero is up: 90
  // degrees yields (radius, 0), the right-hand side.
  return {std::sin(a) * radius, std::cos(a) * radius};
}

// A positive z rotation runs anticlockwise, hence the minus sign; it keeps this in step with
// Clockwise().
void TurnClockwise(Image* image, float degrees) { image->transform->localRotation = Math::Euler(0, 0, -degrees); }

// Slot i fills the quarter centred 90 x i degrees clockwise from the top: the spin turns the wheel back by
// 90 x i (and whole turns) to bring it under the pointer.
float SlotCentre(int i) { return 90.0f * static_cast<float>(i); }

void BuildSectors(Transform* wheel) {
  for (int i = 0; i < 4; ++i) {
    Image* sector = Ui::CreateImage(wheel, "Sector" + std::to_string(i), Sprite{SpriteShape::Circle}, kSlotColors[i],
                                    Vector2(kWheel));
    sector->type = ImageType::Filled;
    sector->fillMethod = FillMethod::Radial360;
    sector->fillOrigin = 2;
    sector->fillClockwise = true;
    sector->SetFillAmount(0.25f);
    // The quarter is filled clockwise from the top, so its own centre lies at 45 degrees. Taking
    // 45 off puts that centre on the slot: sector 0 runs from -45 to 45, sector 1 from 45 to 135.
    TurnClockwise(sector, SlotCentre(i) - 45);
  }
  for (int i = 0; i < 4; ++i) {
    const float between = SlotCentre(i) + 45;
    // The bar is half a wheel long (260) and sits at a quarter (130), so after the turn it reaches
    // from the centre to the sector edge, along the border between two slots.
    Image* divider = Ui::CreateImage(wheel, "Divider" + std::to_string(i), Sprite{SpriteShape::Panel},
                                     Color(1, 0.96f, 0.86f, 1), Vector2(8, kWheel / 2), Clockwise(between, kWheel / 4));
    TurnClockwise(divider, between);
  }
}

void BuildSlotPictures(Transform* wheel, GameManager& gm) {
  // Built before the pictures, so that it is drawn beneath them.
  BuildBuffWonMark(wheel, gm);
  for (int i = 0; i < 4; ++i) {
    const Vector2 at = Clockwise(SlotCentre(i), kIconRadius);
    Ui::CreateImage(wheel, "IconBack" + std::to_string(i), Sprite{SpriteShape::Circle}, Color(0, 0, 0, 0.16f),
                    Vector2(150), at);
    Image* icon =
        Ui::CreateImage(wheel, "buffImage" + std::to_string(i), gm.buffSprite[i], Color::White(), Vector2(118), at);
    icon->gameObject->AddComponent<UprightPicture>();
    // Appended in slot order, so picture i belongs to slot i as long as the list is empty when the
    // build starts.
    gm.buffImage.push_back(icon);
  }
}

Button* RouletteButton(Transform* card, const char* name, const char* caption, Color color, Vector2 size, Vector2 at) {
  Button* button = Ui::CreateButton(card, name, caption, Sprite{SpriteShape::Panel}, color, size, at);
  // The caption is looked up below the button, so CreateButton must already have made its Text.
  button->gameObject->GetComponentInChildren<Text>()->fontStyle = FontStyle::Bold;
  return button;
}

void ButtonIcon(Button* button, Sprite sprite, Color color, float size, float x) {
  Ui::CreateImage(&button->gameObject->transform, "Icon", sprite, color, Vector2(size), Vector2(x, 0));
}
}  // namespace

void BuildRoulette(Transform* card, GameManager& gm) {
  // Blade, shield, damage, health, heal, dragon, lightning, bigger sword.
  gm.buffSprite = {Sprite{SpriteShape::Shuriken}, Sprite{SpriteShape::Shield}, Sprite{SpriteShape::Sword},
                   Sprite{SpriteShape::Heart},    Sprite{SpriteShape::Plus},   Sprite{SpriteShape::Flame},
                   Sprite{SpriteShape::Bolt},     Sprite{SpriteShape::Arrow}};

  GameObject* rullet = Ui::CreateObject("rullet", card);
  Ui::RectOf(rullet)->SetSizeDelta(Vector2(620, 620));
  Ui::RectOf(rullet)->SetAnchoredPosition(Vector2(0, 20));
  Transform* group = &rullet->transform;
  Ui::CreateImage(group, "WheelRim", Sprite{SpriteShape::Circle}, kWood, Vector2(kWheel + 70));
  // Studs stand every 30 degrees from 15, which leaves none under the pointer at 0. Radius 278
  // with a half-width of 8 keeps them between the cream disc (266) and the rim's edge (295).
  for (int stud = 0; stud < 12; ++stud)
    Ui::CreateImage(group, "Stud" + std::to_string(stud), Sprite{SpriteShape::Circle}, kGold, Vector2(16),
                    Clockwise(30.0f * static_cast<float>(stud) + 15, kWheel / 2 + 18));
  Image* wheel = Ui::CreateImage(group, "BuffCircle", Sprite{SpriteShape::Circle}, Color(1, 0.96f, 0.86f, 1),
                                 Vector2(kWheel + 12));
  BuildSectors(&wheel->gameObject->transform);
  // Reads the first four entries of gm.buffSprite, so the list above has to be filled before this
  // call.
  BuildSlotPictures(&wheel->gameObject->transform, gm);
  // Hub and cap belong to the group and come after the wheel, so they cover the inner ends of the
  // dividers and do not turn.
  Ui::CreateImage(group, "Hub", Sprite{SpriteShape::Circle}, kWood, Vector2(110));
  Ui::CreateImage(group, "HubCap", Sprite{SpriteShape::Circle}, kGold, Vector2(56));
  Image* edge = Ui::CreateImage(group, "WheelPointerEdge", Sprite{SpriteShape::Triangle}, Color::White(),
                                Vector2(100, 88), Vector2(0, kWheel / 2 + 30));
  // Both triangles are turned upside down to point at the wheel. The larger white one is built
  // first and shows as a border round the red one.
  TurnClockwise(edge, 180);
  Image* pointer = Ui::CreateImage(group, "WheelPointer", Sprite{SpriteShape::Triangle}, kPointer, Vector2(76, 66),
                                   Vector2(0, kWheel / 2 + 34));
  TurnClockwise(pointer, 180);
  gm.BuffCircle = wheel->gameObject;
  gm.rullet = rullet;

  Ui::CreateImage(card, "KeyIcon", Sprite{SpriteShape::Key}, kGold, Vector2(70), Vector2(-60, -300));
  Text* keys =
      Ui::CreateText(card, "keyTxt", "X   1", 48, Color(0.3f, 0.2f, 0.12f, 1), Vector2(200, 70), Vector2(50, -300));
  keys->fontStyle = FontStyle::Bold;
  gm.keyTxt = keys;
}

void BuildRouletteButtons(Transform* card, GameManager& gm) {
  Button* keySpin =
      RouletteButton(card, "KeySpinButton", "SPIN", Color(0.3f, 0.7f, 0.35f, 1), Vector2(480, 120), Vector2(0, -420));
  ButtonIcon(keySpin, Sprite{SpriteShape::Key}, kGold, 70, -160);
  Button* start =
      RouletteButton(card, "StartButton", "START", Color(1.0f, 0.55f, 0.12f, 1), Vector2(560, 150), Vector2(0, -580));
  start->firstFocus = true;
  // Shares its position with the key spin button, so the two must not be shown together.
  Button* adSpin = RouletteButton(card, "AdSpinButton", "FREE SPIN", Color(0.25f, 0.5f, 0.9f, 1), Vector2(480, 120),
                                  Vector2(0, -420));
  ButtonIcon(adSpin, Sprite{SpriteShape::Play}, Color::White(), 50, -200);
  // The listeners keep this plain pointer, so the GameManager must outlive the buttons.
  GameManager* controller = &gm;
  keySpin->onClick.AddListener([controller] { controller->RollBuff(); });
  start->onClick.AddListener([controller] { controller->PressStartBtn(); });
  adSpin->onClick.AddListener([controller] { controller->RollADBuff(); });
  // The roulette shows the spin that fits the key count when the panel opens.
  keySpin->gameObject->SetActive(false);
  adSpin->gameObject->SetActive(false);
  // The order is a contract: 0 is the key spin, 1 the start and 2 the advert spin.
  gm.buffButton = {keySpin->gameObject, start->gameObject, adSpin->gameObject};
}
