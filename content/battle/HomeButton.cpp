#include "content/battle/HomeButton.h"

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

void BuildHomeButton(Transform* ui, GameManager& gm) {
  Button* home = Ui::CreateButton(ui, "HomeButton", "", Sprite{SpriteShape::Circle}, Color(0.08f, 0.09f, 0.14f, 0.75f),
                                  Vector2(110), Vector2(0));
  // The keys steer the hero in the fight; they leave by the pause card instead.
  home->navigable = false;
  RectTransform* rect = Ui::RectOf(home->gameObject);
  rect->SetAnchor(Vector2(1, 1));
  rect->SetPivot(Vector2(1, 1));
  rect->SetAnchoredPosition(Vector2(-36, -53));
  // A house: a roof over a body with a door.
  Transform* t = &home->gameObject->transform;
  Ui::CreateImage(t, "Roof", Sprite{SpriteShape::Triangle}, Color::White(), Vector2(70, 36), Vector2(0, 16));
  Ui::CreateImage(t, "Body", Sprite{SpriteShape::Square}, Color::White(), Vector2(48, 34), Vector2(0, -13));
  Ui::CreateImage(t, "Door", Sprite{SpriteShape::Square}, Color(0.08f, 0.09f, 0.14f, 1), Vector2(14, 22),
                  Vector2(0, -19));
  GameManager* controller = &gm;
  home->onClick.AddListener([controller, home] { controller->GoBacktoLobby(home); });
}
