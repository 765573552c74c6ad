/*
 * Shrinks its own transform once, at Awake, and publishes the factor in the static scale: 1080 x
 * 2400 gives 0.45 and shrinks, exactly 0.5 does not.
 */
#include "battle/InGameScaler.h"

#include "host/input/Screen.h"
#include "host/scene/GameObject.h"

void InGameScaler::Awake() {
  if (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) >= 0.5f) return;
  transform->localScale = Vector3(iPhoneXScale, iPhoneXScale, 1);
  scale = iPhoneXScale;
}
