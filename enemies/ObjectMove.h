#pragma once
// The simplest mover: its body goes at Speed, which friction wears down every frame.
#include "enemies/ObjectStatus.h"

class Rigidbody;

class ObjectMove : public ObjectStatus {
 public:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  Rigidbody* _rb = nullptr;
};
