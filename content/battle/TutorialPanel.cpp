/*
 * Builds the tutorial overlay as one full-screen button with a card of three hints on it, and
 * hands it to the GameManager hidden. The button sits on the panel rather than on the card, so its
 * area is the whole screen.
 */
#include "content/battle/TutorialPanel.h"

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr Color kInk{0.95f, 0.93f, 0.88f, 1};
constexpr Color kGold{1, 0.78f, 0.25f, 1};

void Hint(Transform* card, const char* name, SpriteShape icon, const char* text, float y) {
  // The icon ends at x = -265 and the text box starts at -200, so a longer text has to fit the 620
  // box. Callers step y by 170, which leaves 20 between boxes 150 high.
  Ui::CreateImage(card, name, Sprite{icon}, kGold, Vector2(110, 110), Vector2(-320, y));
  Text* line = Ui::CreateText(card, "Text", text, 42, kInk, Vector2(620, 150), Vector2(110, y), TextAnchor::MiddleLeft);
  line->fontStyle = FontStyle::Bold;
}
}  // namespace

void BuildTutorialPanel(Transform* ui, GameManager& gm) {
  Image* panel = Ui::CreateImage(ui, "tutorialPanel", Sprite{}, Color(0, 0, 0, 0.7f), Vector2(0));
  Ui::RectOf(panel->gameObject)->StretchToParent();
  auto* tap = panel->gameObject->AddComponent<Button>();
  tap->targetGraphic = panel;
  GameManager* controller = &gm;
  // The listener holds a bare pointer, so the GameManager has to outlive this panel.
  tap->onClick.AddListener([controller] { controller->TutoClick(); });

  Image* card = Ui::CreateImage(&panel->gameObject->transform, "Card", Sprite{SpriteShape::Panel},
                                Color(0.12f, 0.14f, 0.22f, 0.95f), Vector2(900, 820), Vector2(0, 80));
  Transform* c = &card->gameObject->transform;
  Text* title = Ui::CreateText(c, "Title", "HOW TO PLAY", 72, kGold, Vector2(800, 110), Vector2(0, 310));
  title->fontStyle = FontStyle::Bold;
  Hint(c, "Drag", SpriteShape::Arrow, "Drag anywhere to run", 150);
  Hint(c, "Strike", SpriteShape::Sword, "Let go: face the nearest enemy and slash", -20);
  Hint(c, "Charge", SpriteShape::Bolt, "Hold longer, then let go: sword wave", -190);
  // On the card, clear of the joystick ring below it.
  Text* go = Ui::CreateText(c, "TapToPlay", "TAP TO PLAY", 64, Color::White(), Vector2(800, 100), Vector2(0, -330));
  go->fontStyle = FontStyle::Bold;
  panel->gameObject->SetActive(false);
  gm.tutorialPanel = panel->gameObject;
}
