/*
 * Looks up the loader by the object name "SceneTransfer" in Awake, then runs one tween sequence
 * from Start whose last step calls Transfer, so the next scene waits for both fades.
 */
#include "scenes/VelloraSplash.h"

#include "host/scene/GameObject.h"
#include "host/tweens/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"
#include "scenes/AsyncSceneTransfer.h"

void VelloraSplash::Awake() {
  image = gameObject->GetComponent<Image>();
  if (GameObject* loader = GameObject::Find("SceneTransfer"))
    sceneTransfer = loader->GetComponent<AsyncSceneTransfer>();
}

void VelloraSplash::Start() {
  if (!image) return;
  // Alpha starts at zero so that the first fade has the whole range to cover.
  image->color = Color(1, 1, 1, 0);
  // Fully visible from 1 s to 2 s, gone at 3 s.
  Tweens::Sequence()
      .Append(FadeTo(image, 1, 1))
      .Append(FadeTo(image, 0, 1).SetDelay(1))
      .AppendCallback([this] {
        if (sceneTransfer) sceneTransfer->Transfer();
      })
      .SetTarget(this);
}
