#include "content/enemies/EnemyTemplates.h"
#include "content/hero/HeroParts.h"
#include "content/markings/MarkingParts.h"
#include "enemies/Bullet0.h"
#include "enemies/Bullet0Effect.h"
#include "enemies/Bullet1.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

namespace {
struct BulletLook {
  const char* name;
  bool homing;
  float speed;     // world units per second
  float lifeTime;  // seconds
  float size;      // diameter of the orb as drawn
  float radius;    // of the volume that hits
  float blast;     // radius of the blast that hurts
  Color color;
};

// In BulletRow order. Homing bullets are slow and live long, so that the hero can outrun their turn. The
// colours stand out on the sand of every arena (an orange shot on the desert floor was all but unseen).
constexpr BulletLook kBullets[] = {
    {"BulletFast", false, 22, 2.0f, 0.6f, 0.225f, 1.0f, {0.2f, 0.85f, 1, 1}},
    {"BulletNormal", false, 13, 3.0f, 0.75f, 0.275f, 1.2f, {1, 0.15f, 0.35f, 1}},
    {"BulletHoming", true, 8, 4.5f, 0.8f, 0.325f, 1.3f, {0.75f, 0.25f, 1, 1}},
    {"BulletSmall", false, 13, 2.5f, 0.5f, 0.175f, 0.9f, {0.45f, 1, 0.2f, 1}},
};
static_assert(std::size(kBullets) == static_cast<std::size_t>(BulletRow::Count));

// The burst a bullet leaves where it hit: a flash on the floor and sparks, hurting only at first.
GameObject* Blast(GameObject& bullet, const BulletLook& look) {
  GameObject* blast = GameObject::Create("AttackEffect", &bullet.transform);
  auto* volume = blast->AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = look.blast;
  auto* effect = blast->AddComponent<Bullet0Effect>();
  effect->Parent = &bullet;

  ParticleSystem* flash = AddOneShotBurst(blast, 1, {0.25f, 0.25f});
  flash->shape = ParticleShape::Point;
  flash->startSpeed = {0, 0};
  flash->startSize = {look.blast * 2, look.blast * 2};
  flash->endSize = 1.3f;
  flash->startColor = flash->startColorAlt = look.color;
  flash->sprite = Sprite{SpriteShape::Ring};
  flash->renderMode = ParticleRenderMode::Horizontal;
  GameObject* sparksObj = GameObject::Create("Sparks", &blast->transform);
  ParticleSystem* sparks = AddOneShotBurst(sparksObj, 12, {0.2f, 0.45f});
  sparks->shape = ParticleShape::Sphere;
  sparks->radius = 0.2f;
  sparks->startSpeed = {3, 6};
  sparks->drag = 3;
  sparks->startSize = {0.2f, 0.45f};
  sparks->startColor = look.color;
  sparks->startColorAlt = Color::White();
  sparks->endSize = 0.2f;
  sparks->sprite = Sprite{SpriteShape::Spark};
  blast->SetActive(false);
  return blast;
}

template <class Kind>
void BuildBullet(GameObject& root, const BulletLook& look) {
  // Triggers meet walls only on a body; a kinematic one follows the flight.
  root.AddComponent<Rigidbody>()->isKinematic = true;
  auto* volume = root.AddComponent<SphereCollider>();
  volume->isTrigger = true;
  // Drawn larger than it hits, so that it is seen in time without being any harder to dodge.
  volume->radius = look.radius;
  // A white-hot core in a coloured shell under a glow, dragging a long streak that shows where it flies from.
  AddPart(&root.transform, "Core", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(look.size * 0.55f)},
          Material::Make(Material::Shader::Unlit, Color::White(), "BulletCore"));
  AddPart(&root.transform, "Orb", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(look.size)},
          Material::Make(Material::Shader::Unlit, {look.color.r, look.color.g, look.color.b, 0.8f}, look.name));
  AddPart(&root.transform, "Halo", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(look.size * 2.2f)},
          Glow({look.color.r, look.color.g, look.color.b, 0.5f}, look.name));
  auto* trail = root.AddComponent<TrailRenderer>();
  trail->time = 0.4f;
  trail->startWidth = look.size;
  trail->startColor = {look.color.r, look.color.g, look.color.b, 0.85f};
  trail->endColor = {look.color.r, look.color.g, look.color.b, 0};

  auto* bullet = root.AddComponent<Kind>();
  bullet->Speed = look.speed;
  bullet->BulletLifeTime = look.lifeTime;
  bullet->AttackEffect = Blast(root, look);
}
}  // namespace

std::vector<Prefab> BulletTemplates() {
  std::vector<Prefab> rows;
  for (const BulletLook& look : kBullets)
    rows.push_back(Prefab{look.name, [look](GameObject& root) {
                            if (look.homing)
                              BuildBullet<Bullet1>(root, look);
                            else
                              BuildBullet<Bullet0>(root, look);
                          }});
  return rows;
}
