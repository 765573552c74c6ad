#pragma once
// A glowing shape that lights up at full strength on every activation and fades out over `time` of game time,
// so an effect left switched on (the slash stays on until the next swing) reads as one quick flash.
#include "host/scene/Component.h"

class MeshRenderer;

class FlashFade : public Component {
 public:
  MeshRenderer* target = nullptr;
  float alpha = 1;
  float time = 0.25f;

  void OnEnable() override;
};
