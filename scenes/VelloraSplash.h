#pragma once
// The publisher's logo: fades in, holds a second, fades out, then hands over to the loader of the next scene.
#include "host/scene/Component.h"

class AsyncSceneTransfer;
class Image;

class VelloraSplash : public Component {
 public:
  Image* image = nullptr;
  AsyncSceneTransfer* sceneTransfer = nullptr;

  void Awake() override;
  void Start() override;
};
