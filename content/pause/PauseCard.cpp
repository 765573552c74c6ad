/*
 * Builds the whole pause card in code, hides it and hands it to a PauseMenu. The menu sits on the
 * canvas root, which stays active, and only the dimmed screen under it is switched off, so the
 * component isn't disabled along with its card. Button presses go to the menu's methods, except
 * the way out, which calls the function given by the scene.
 */
#include "content/pause/PauseCard.h"

#include <utility>

#include "content/battle/PanelStyle.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"
#include "scenes/PauseMenu.h"

using namespace PanelStyle;

namespace {
// Over every other canvas, the advert's too: a pause during an advert still shows its card.
constexpr int kCardOrder = 1100;
constexpr Color kLeave{0.32f, 0.3f, 0.42f, 1};
// Indexed by the value of PlayerSetting, so the order must follow that enum.
constexpr const char* kSwitchNames[] = {"SOUND", "MUSIC", "VIBRATION"};

// A row of the card: the setting's name at the left, its ON/OFF switch at the right.
PauseMenu::Switch BuildSwitch(Transform* card, PauseMenu& menu, PlayerSetting setting, float y) {
  const int i = static_cast<int>(setting);
  Text* label = Bold(card, std::string(kSwitchNames[i]) + "Label", kSwitchNames[i], 60, kInk, Vector2(420, 110),
                     Vector2(-130, y));
  label->alignment = TextAnchor::MiddleLeft;
  Button* flip = BigButton(card, std::string(kSwitchNames[i]) + "Switch", "ON", Color::White(), Vector2(230, 110),
                           Vector2(230, y));
  PauseMenu* target = &menu;
  // The listener keeps a copy of the pointer and of the setting, as this function's parameters are
  // gone by the time of a press. The menu has to outlive the button; both hang under the same
  // canvas.
  flip->onClick.AddListener([target, setting] { target->Flip(setting); });
  // The menu gets the switch's picture and its ON/OFF caption. The search starts at the button, so
  // it can't find the setting's name, which is a child of the card.
  return {flip->gameObject->GetComponent<Image>(), flip->gameObject->GetComponentInChildren<Text>()};
}
}  // namespace

PauseMenu* BuildPauseCard(const std::string& leaveCaption, std::function<void(PauseMenu&, Button&)> leave) {
  Canvas* canvas = Ui::CreateCanvas("PauseCanvas", kCardOrder);
  GameObject* root = canvas->gameObject;
  auto* menu = root->AddComponent<PauseMenu>();

  Image* dim = Ui::CreateImage(&root->transform, "PauseCard", Sprite{}, kDimmer, Vector2(0));
  Ui::RectOf(dim->gameObject)->StretchToParent();
  // The stopped game under it gets no touch.
  dim->raycastTarget = true;
  Image* card = Card(&dim->gameObject->transform, "Card", Vector2(860, 1100), Vector2(0, -20));
  Transform* c = &card->gameObject->transform;
  Ribbon(c, "Title", "PAUSED", kRibbon, Vector2(600, 150), Vector2(0, 540));

  Button* resume = BigButton(c, "ResumeButton", "RESUME", kGoOn, Vector2(600, 160), Vector2(0, 330));
  resume->onClick.AddListener([menu] { menu->Resume(); });
  resume->firstFocus = true;
  // The setting's value picks both the slot in the menu and the row: 0 lies at y = 130, 1 at -20
  // and 2 at -170, above the way out at -380.
  for (PlayerSetting s : {PlayerSetting::Sound, PlayerSetting::Music, PlayerSetting::Vibration})
    menu->switches[static_cast<int>(s)] = BuildSwitch(c, *menu, s, 130 - 150 * static_cast<float>(s));

  Button* out = BigButton(c, "LeaveButton", leaveCaption, kLeave, Vector2(480, 130), Vector2(0, -380));
  // The function is moved into the listener, which owns it from then on. It must not be empty:
  // calling an empty std::function throws at the press.
  out->onClick.AddListener([menu, out, leave = std::move(leave)] { leave(*menu, *out); });

  // Hidden only after everything is built, so the scene starts unpaused with the card ready.
  dim->gameObject->SetActive(false);
  menu->card = dim->gameObject;
  return menu;
}
