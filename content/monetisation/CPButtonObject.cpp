/*
 * Assembles the promotion tile from a clickable picture, a strip that sweeps over it and a video
 * player, with the CPButton on the root that holds them.
 */
#include "content/monetisation/CPButtonObject.h"

#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"
#include "host/video/VideoPlayer.h"
#include "monetisation/CPButton.h"

CPButton* BuildCPButton(Transform* ui) {
  GameObject* root = Ui::CreateObject("CPButton", ui);
  Ui::RectOf(root)->SetAnchoredPosition(Vector2(-400, 640));
  // Built switched off so the whole set is wired before the first draw.
  root->SetActive(false);
  Button* picture =
      Ui::CreateButton(&root->transform, "CPVideo", "", Sprite{SpriteShape::Panel}, Color::White(), Vector2(200, 200));
  Image* sweep =
      Ui::CreateImage(picture->transform, "Sweep", Sprite{SpriteShape::Panel}, Color(1, 1, 1, 0.7f), Vector2(30, 180));
  auto* player = root->AddComponent<VideoPlayer>();
  // The player draws into the button's own image, so the clip and the tap area are the same
  // rectangle.
  player->target = picture->gameObject->GetComponent<Image>();
  player->sweep = sweep->gameObject->GetComponent<RectTransform>();
  auto* button = root->AddComponent<CPButton>();
  root->SetActive(true);
  return button;
}
