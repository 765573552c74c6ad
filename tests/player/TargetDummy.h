#pragma once
// An ordinary enemy that only notes the damage it takes: a body and a collider the hero's volumes can touch,
// and an endurance no hit overcomes, so it never staggers or slides out of reach.
#include <vector>

#include "enemies/AI.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

class TargetDummy : public AI {
 public:
  std::vector<float> taken;

  static TargetDummy* Make(Vector3 at, const char* tag = "AI") {
    GameObject* body = GameObject::Create("Dummy");
    body->tag = Name(tag);
    body->transform.SetPosition(at);
    body->AddComponent<Rigidbody>()->isKinematic = true;
    body->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* dummy = body->AddComponent<TargetDummy>();
    dummy->Indurance = 100;
    return dummy;
  }

 protected:
  void EnemyGetDamageChild(float _damage) override { taken.push_back(_damage); }
};
