#pragma once
// The lobby's way into the battle: preloads "Game" from the start, and on the start button sinks the figure
// into the warp, fades to black and lets the battle activate.
#include <memory>

#include "host/core/Math.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"

struct AsyncOperation;
class Animator;
class GameObject;
class Image;

class Loading : public Component {
 public:
  Image* panel = nullptr;
  GameObject* Player = nullptr;
  GameObject* WarfEffect = nullptr;
  Animator* _ani = nullptr;
  GameObject* UI = nullptr;
  Image* blackPanel = nullptr;
  Color _color{0, 0, 0, 0};
  Color _color1{0, 0, 0, 0};
  std::shared_ptr<AsyncOperation> oper;

  void Start() override;
  void LoadStart();
  // The final fade and switch on their own.
  void LoadingToGame();

 private:
  Routine LoadCor();
  Routine WarfCor();
  Routine FadeToGameCor();
};
