// The floor saw: a flat toothed steel blade on a red hub, turning low over the floor inside a warning ring.
#include <string>

#include "content/hero/HeroParts.h"
#include "content/traps/TrapEffects.h"
#include "content/traps/TrapTemplates.h"
#include "enemies/traps/Saw.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kRadius = 1.2f;
constexpr float kBladeHeight = 0.35f;
constexpr int kTeeth = 14;
constexpr Mesh kDisc = Mesh::Primitive(PrimitiveType::Cylinder);

void BuildBlade(Transform* saw) {
  const auto steel = Lit({0.72f, 0.75f, 0.8f, 1}, "SawSteel");
  steel->SetFloat("_Metallic", 0.35f);
  const auto edge = Lit({0.9f, 0.92f, 0.95f, 1}, "SawEdge");
  const auto hub = Lit({0.85f, 0.16f, 0.1f, 1}, "SawHub");
  const auto bolt = Lit({0.16f, 0.15f, 0.18f, 1}, "SawBolt");
  const float d = kRadius * 2 - 0.3f;
  AddPart(saw, "Blade", kDisc, {{0, kBladeHeight, 0}, {}, {d, 0.03f, d}}, steel);
  for (int i = 0; i < kTeeth; ++i) {
    // Raked teeth, so that the spin reads from above.
    const float yaw = 360.0f / kTeeth * static_cast<float>(i);
    GameObject* pivot = AddPivot(saw, "Tooth" + std::to_string(i), {0, kBladeHeight, 0}, {0, yaw, 0});
    AddPart(&pivot->transform, "Edge", Mesh::Primitive(PrimitiveType::Box),
            {{0, 0, kRadius - 0.2f}, {0, 35, 0}, {0.34f, 0.05f, 0.34f}}, edge);
  }
  AddPart(saw, "Hub", kDisc, {{0, kBladeHeight + 0.05f, 0}, {}, {0.9f, 0.08f, 0.9f}}, hub);
  AddPart(saw, "Bolt", kDisc, {{0, kBladeHeight + 0.14f, 0}, {}, {0.3f, 0.06f, 0.3f}}, bolt);
  // A slot across the hub, so that its turn shows too.
  AddPart(saw, "Slot", Mesh::Primitive(PrimitiveType::Box), {{0, kBladeHeight + 0.1f, 0}, {}, {0.75f, 0.06f, 0.12f}},
          bolt);
}

// A red ring on the floor round the blade: where it cuts, read from the high camera.
void BuildWarningRing(Transform* saw) {
  const auto warn = Material::Make(Material::Shader::Unlit, {0.95f, 0.2f, 0.12f, 0.55f}, "SawWarning");
  warn->SetFloat("_Mode", 2);
  MeshRenderer* ring = AddPart(saw, "Warning", Mesh::Ring(0.42f), {{0, 0.04f, 0}, {90, 0, 0}, {2.9f, 2.9f, 1}}, warn);
  ring->outlined = false;
  ring->castsShadow = false;
}
}  // namespace

Prefab SawTemplate() {
  return Prefab{"Saw", [](GameObject& root) {
                  // Heavy and damped: it shoulders enemies and the hero aside instead of being carried off.
                  auto* body = root.AddComponent<Rigidbody>();
                  body->mass = 50;
                  body->drag = 20;
                  auto* collider = root.AddComponent<SphereCollider>();
                  collider->radius = kRadius;
                  collider->center = Vector3(0, kBladeHeight, 0);
                  BuildBlade(&root.transform);
                  BuildWarningRing(&root.transform);
                  auto* saw = root.AddComponent<Saw>();
                  saw->hitEffect = BuildSparkBurst(&root.transform, "SawSpark", Vector3(0, kBladeHeight, 0),
                                                   {1, 0.95f, 0.7f, 1}, {1, 0.55f, 0.15f, 1}, 16);
                }};
}
