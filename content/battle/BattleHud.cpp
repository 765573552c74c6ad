/*
 * Creates the battle canvas and the frame that the rest of the HUD hangs on. Below the canvas lies
 * a full-size safe area, and in it the hero's layer, the joystick and the stage badge, made in
 * this order because later siblings draw over earlier ones. The joystick parts go straight into
 * UIManager's fields, while the other pieces return to the caller in BattleHud.
 */
#include "content/battle/BattleHud.h"

#include "battle/InGameScaler.h"
#include "battle/UIManager.h"
#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kJoystickIdle{1, 1, 1, 0.3f};

Transform* FullScreen(Transform* parent, const char* name) {
  GameObject* obj = Ui::CreateObject(name, parent);
  Ui::RectOf(obj)->StretchToParent();
  return &obj->transform;
}

// Returns the text, not the panel, since the caller needs the caption to change the stage number.
Text* BuildStageBadge(Transform* ui) {
  Image* badge = Ui::CreateImage(ui, "StageBadge", Sprite{SpriteShape::Panel}, Color(0.08f, 0.09f, 0.14f, 0.75f),
                                 Vector2(260, 96));
  RectTransform* rect = Ui::RectOf(badge->gameObject);
  // With anchor and pivot both in the top left corner, the offset is the margin between the two
  // corners: 36 in from the left and 60 down, whatever the screen size.
  rect->SetAnchor(Vector2(0, 1));
  rect->SetPivot(Vector2(0, 1));
  rect->SetAnchoredPosition(Vector2(36, -60));
  Text* caption =
      Ui::CreateText(&badge->gameObject->transform, "stage_txt", "1-1", 56, Color::White(), Vector2(240, 90));
  caption->fontStyle = FontStyle::Bold;
  return caption;
}

// The base hangs from the bottom centre; the hero moves it under the finger and back to rest.
void BuildJoystick(Transform* ui, UIManager* manager) {
  Image* back = Ui::CreateImage(ui, "JoystickBack", Sprite{SpriteShape::Ring}, kJoystickIdle, Vector2(300, 300));
  RectTransform* rect = Ui::RectOf(back->gameObject);
  rect->SetAnchor(Vector2(0.5f, 0));
  rect->SetAnchoredPosition(Vector2(0, 450));
  // The knob is a child of the ring, so moving the ring carries it along; at rest 80 units remain
  // between their edges.
  Image* knob = Ui::CreateImage(&back->gameObject->transform, "Joystick", Sprite{SpriteShape::Circle}, kJoystickIdle,
                                Vector2(140, 140));
  manager->JoystickBack = back->gameObject;
  manager->Joystick = knob->gameObject;
}
}  // namespace

BattleHud BuildBattleHud() {
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  auto* manager = canvas->gameObject->AddComponent<UIManager>();
  BattleHud hud;
  hud.safeArea = FullScreen(&canvas->gameObject->transform, "SafeArea");
  hud.safeArea->gameObject->AddComponent<InGameScaler>();
  hud.heroHud = FullScreen(hud.safeArea, "HeroHud");
  BuildJoystick(hud.safeArea, manager);
  hud.stageBadge = BuildStageBadge(hud.safeArea);
  return hud;
}
