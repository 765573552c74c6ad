/*
 * Lays out the count-in over the arena, each piece switched off and its pointer stored in
 * GameManager. Later siblings draw over earlier ones, so the band is made first and the captions
 * land on top of it.
 */
#include "content/battle/CountIn.h"

#include <string>

#include "battle/GameManager.h"
#include "content/battle/BattleEffects.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
// The back layer keeps this colour; the front one turns white and steps up and left of it.
constexpr Color kReady{1.0f, 0.62f, 0.12f, 1};

RectTransform* BigCaption(Transform* ui, const char* name, const std::string& text, int size, Color color) {
  Text* caption = Ui::CreateText(ui, name, text, size, color, Vector2(1080, size * 1.3f));
  caption->fontStyle = FontStyle::Bold;
  caption->gameObject->SetActive(false);
  return Ui::RectOf(caption->gameObject);
}
}  // namespace

void BuildCountIn(Transform* ui, GameManager& gm) {
  Image* band = Ui::CreateImage(ui, "ReadyFightBack", Sprite{}, Color(0.04f, 0.03f, 0.08f, 0.6f), Vector2(0, 440));
  RectTransform* rect = Ui::RectOf(band->gameObject);
  // Stretched between the side edges, so the zero width below means the full width of the parent.
  rect->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
  rect->SetSizeDelta(Vector2(0, 440));
  band->gameObject->SetActive(false);
  gm.ReadyFightBack = band->gameObject;

  // A braced list is evaluated left to right, so entry 1 is made second and lies in front.
  gm.ReadyTxt = {BigCaption(ui, "ReadyTxt0", "READY", 230, kReady), BigCaption(ui, "ReadyTxt1", "READY", 230, kReady)};
  gm.Gotxt = BigCaption(ui, "Gotxt", "GO!", 300, Color::White());
  gm.bossFightTxt = BigCaption(ui, "bossFightTxt", "BOSS FIGHT!", 170, Color::White());
  gm.ReadyEffect = BuildHudBurst(ui, "ReadyEffect", kReady, Color(1, 0.95f, 0.6f, 1), 40, 900);
  gm.GoEffect = BuildHudBurst(ui, "GoEffect", Color(0.6f, 0.95f, 1, 1), Color::White(), 70, 1500);
}
