/*
 * Builds the gallery's 3D half: camera and light, a floor with rows of primitives and a small
 * figure, attack markings, and effects. Objects are placed by hand in world coordinates, with the
 * floor's top at height 0. The order matters once: Primitives returns the capsule that Effects
 * then makes blink. Movement comes from tweens that loop without end, from the particle system and
 * from the trail, so nothing here needs a per-frame update.
 */
#include "content/gallery/GalleryScene.h"
#include "host/render/AmbientOcclusionEffect.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Model.h"
#include "host/render/OutlineEffect.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Primitives.h"
#include "host/render/RenderTweens.h"
#include "host/render/RenderWorld.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"

namespace {
// A knight-like figure: body, head, helmet crest and a sword, sharing one body material.
Model Figure() {
  Model m;
  m.name = "Figure";
  m.materials = {Material::Make(Material::Shader::Standard, Color(0.3f, 0.45f, 0.9f)),
                 Material::Make(Material::Shader::Standard, Color(0.95f, 0.8f, 0.65f)),
                 Material::Make(Material::Shader::Standard, Color(0.85f, 0.85f, 0.9f))};
  // The last two numbers of a part are its material index and its parent's index, with -1 for
  // none. The guard names part 3, the sword, so inserting a part before the sword means changing
  // that 3. The guard's offset and scale are relative to the sword: 3 times 0.12 makes it 0.36
  // wide.
  m.parts = {
      {"Body", Mesh::Primitive(PrimitiveType::Capsule), {0, 1.0f, 0}, {0, 0, 0}, {0.9f, 0.5f, 0.7f}, 0, -1},
      {"Head", Mesh::Primitive(PrimitiveType::Sphere), {0, 1.95f, 0}, {0, 0, 0}, {0.7f, 0.7f, 0.7f}, 1, -1},
      {"Crest", Mesh::Primitive(PrimitiveType::Box), {0, 2.35f, 0}, {0, 0, 0}, {0.12f, 0.3f, 0.6f}, 0, -1},
      {"Sword", Mesh::Primitive(PrimitiveType::Box), {0.65f, 1.3f, 0.2f}, {20, 0, 0}, {0.12f, 1.6f, 0.05f}, 2, -1},
      {"Guard", Mesh::Primitive(PrimitiveType::Box), {0, -0.3f, 0}, {0, 0, 0}, {3, 0.06f, 2}, 2, 3},
  };
  return m;
}

// Created without a parent, so the position given is also the world position.
GameObject* Primitive(Mesh mesh, const char* name, Vector3 at, Color color, Vector3 euler = {0, 0, 0},
                      Vector3 scale = {1, 1, 1}) {
  GameObject* obj = CreatePrimitive(mesh, name, nullptr, color);
  obj->transform.localPosition = at;
  obj->transform.SetEulerAngles(euler);
  obj->transform.localScale = scale;
  return obj;
}

void CameraAndLight() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  // Pitched 63 degrees down from a height of 23, the view's centre meets the floor 23 / tan 63 =
  // 11.7 ahead, near z = -0.3. With 46 as the vertical angle, the view spans roughly z = -10 to
  // 15. The exhibits stand between about -3 and 10, which leaves the lower part of the screen for
  // the dock.
  cam->transform.localPosition = {0, 23, -12};
  cam->transform.SetEulerAngles({63, 0, 0});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 46;
  camera->backgroundColor = Color(0.16f, 0.2f, 0.3f);
  cam->AddComponent<OutlineEffect>();
  cam->AddComponent<AmbientOcclusionEffect>();

  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform.SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->color = Color(1, 0.96f, 0.88f);
  light->intensity = 0.85f;
  // Ambient light is a global render setting, not part of the sun object, so removing the sun does
  // not undo it.
  RenderSettings::SetAmbientLight(Color(0.45f, 0.47f, 0.55f));
}

// Returns the capsule, which the effects make blink.
GameObject* Primitives() {
  // One unit thick and centred at -0.5, so its top lies at height 0. The solids are raised by half
  // their height to rest on it: the red box is 1.5 tall and sits at 0.75.
  GameObject* floor = Primitive(Mesh::Primitive(PrimitiveType::Box), "Floor", {0, -0.5f, 3}, Color(0.5f, 0.6f, 0.5f),
                                {0, 0, 0}, {30, 1, 34});
  floor->GetComponent<MeshRenderer>()->outlined = false;

  // Disc, ring and sector are flat in their own XY plane; a quarter turn around X lays them down.
  // They hover at 0.02 so that they do not flicker against the floor.
  const Vector3 flatUp{90, 0, 0};
  Primitive(Mesh::Primitive(PrimitiveType::Box), "RedBox", {-3.6f, 0.75f, 9}, Color(0.9f, 0.15f, 0.12f), {0, 25, 0},
            {1.5f, 1.5f, 1.5f});
  Primitive(Mesh::Primitive(PrimitiveType::Sphere), "Sphere", {0, 0.8f, 9}, Color(1, 0.55f, 0.1f), {0, 0, 0},
            {1.6f, 1.6f, 1.6f});
  GameObject* capsule =
      Primitive(Mesh::Primitive(PrimitiveType::Capsule), "Capsule", {3.6f, 1.0f, 9}, Color(0.95f, 0.85f, 0.2f));
  Primitive(Mesh::Primitive(PrimitiveType::Cylinder), "Cylinder", {-3.6f, 0.8f, 5.5f}, Color(0.2f, 0.75f, 0.35f),
            {0, 0, 0}, {1.4f, 0.8f, 1.4f});
  Primitive(Mesh::Primitive(PrimitiveType::Disc), "Disc", {0, 0.02f, 5.5f}, Color(0.2f, 0.8f, 0.85f), flatUp,
            {2, 2, 2});
  Primitive(Mesh::Ring(0.35f), "Ring", {3.6f, 0.02f, 5.5f}, Color(0.25f, 0.4f, 0.95f), flatUp, {2, 2, 2});
  Primitive(Mesh::Sector(100), "Sector", {-3.6f, 0.02f, 1.5f}, Color(0.65f, 0.3f, 0.85f), flatUp, {2.6f, 2.6f, 2.6f});
  Primitive(Mesh::Primitive(PrimitiveType::Quad), "Quad", {0, 1, 2}, Color(0.95f, 0.95f, 0.95f), {0, 0, 0},
            {1.6f, 1.6f, 1.6f});
  GameObject* figure = GameObject::Create("Figure");
  figure->transform.localPosition = {3.6f, 0, 1.5f};
  // A turn of 180 would face the camera's side squarely; 20 more shows the figure at a slight
  // angle.
  figure->transform.SetEulerAngles({0, 200, 0});
  BuildModel(Figure(), *figure);
  return capsule;
}

// Plate and fill lie in the same plane, so depth cannot separate them; the higher order puts the
// fill on top.
SpriteRenderer* MarkingSprite(GameObject* obj, SpriteShape shape, Color color, Vector2 size, int order) {
  auto* sprite = obj->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite{shape};
  sprite->color = color;
  sprite->size = size;
  sprite->sortingOrder = order;
  return sprite;
}

// After the turn, a child's local Y runs along world Z, which is how the lane below gets its
// length.
GameObject* FlatOnFloor(const char* name, Vector3 at) {
  GameObject* obj = GameObject::Create(name);
  obj->transform.localPosition = at;
  obj->transform.SetEulerAngles({90, 0, 0});
  return obj;
}

// Attack markings as the game announces them: a plate, and a fill that grows over it again and again.
void Markings() {
  // An area marking fills from its centre.
  GameObject* circle = FlatOnFloor("CircleMarking", {-3.9f, 0.03f, -1.2f});
  MarkingSprite(circle, SpriteShape::Ring, Color(1, 0.25f, 0.2f, 0.9f), {3, 3}, 0);
  GameObject* circleFill = GameObject::Create("Fill", &circle->transform);
  MarkingSprite(circleFill, SpriteShape::Circle, Color(1, 0.25f, 0.2f, 0.5f), {3, 3}, 1);
  // Plate and fill are both 3 across, so scale 1 covers the plate exactly. Growth is linear: half
  // way through the 1.5 seconds the fill is 1.5 across.
  circleFill->transform.localScale = {0, 0, 0};
  ScaleTo(&circleFill->transform, 1.0f, 1.5f).SetEase(Ease::Linear).SetLoops(-1);

  // A fan in front of its owner, as a mesh: the sector's point stays where the owner stands.
  GameObject* fan =
      CreatePrimitive(Mesh::Sector(70), "FanMarking", nullptr, Color(1, 0.7f, 0.1f, 0.3f), Material::Shader::Unlit);
  fan->transform.localPosition = {-1.3f, 0.03f, -2.6f};
  fan->transform.SetEulerAngles({90, 0, 0});
  fan->transform.localScale = {3.6f, 3.6f, 1};
  // Both fan materials need this mode for their alpha to show; otherwise the plate would hide the
  // floor and the fill would not read as a layer over it.
  fan->GetComponent<MeshRenderer>()->material()->SetFloat("_Mode", 2);
  GameObject* fanFill =
      CreatePrimitive(Mesh::Sector(70), "Fill", &fan->transform, Color(1, 0.7f, 0.1f, 0.6f), Material::Shader::Unlit);
  auto* fanFillRenderer = fanFill->GetComponent<MeshRenderer>();
  fanFillRenderer->material()->SetFloat("_Mode", 2);
  fanFillRenderer->sortingOrder = 1;
  // As a child of the fan it inherits the 3.6, so a scale of 1 is the full fan. The mesh's origin
  // is the sector's point, which therefore stays put while the fill grows.
  fanFill->transform.localScale = {0, 0, 0};
  ScaleTo(&fanFill->transform, 1.0f, 1.5f).SetEase(Ease::Linear).SetLoops(-1);

  // A lane keeps its width and grows along its length from the end at its owner.
  GameObject* lane = FlatOnFloor("LaneMarking", {1.3f, 0.03f, -1.2f});
  MarkingSprite(lane, SpriteShape::Panel, Color(0.3f, 0.6f, 1, 0.35f), {1.2f, 4}, 0);
  GameObject* laneStart = GameObject::Create("Fill", &lane->transform);
  // The lane is 4 long and centred, so its near end is at -2. This pivot sits there and the sprite
  // is moved 2 forward, putting the sprite's near edge on the pivot. Scaling the pivot along Y
  // then moves just the far edge: at 0.5 the fill covers -2 to 0, at 1 it reaches 2. Scaling the
  // sprite itself would grow it from the middle.
  laneStart->transform.localPosition = {0, -2, 0};
  laneStart->transform.localScale = {1, 0, 1};
  GameObject* laneFill = GameObject::Create("Sprite", &laneStart->transform);
  laneFill->transform.localPosition = {0, 2, 0};
  MarkingSprite(laneFill, SpriteShape::Square, Color(0.3f, 0.6f, 1, 0.6f), {1.2f, 4}, 1);
  ScaleYTo(&laneStart->transform, 1.0f, 1.5f).SetEase(Ease::Linear).SetLoops(-1);
}

void Effects(GameObject* blinking) {
  // The death fade of a body: "_Mode" 2 lets its alpha show.
  GameObject* ghost = Primitive(Mesh::Primitive(PrimitiveType::Sphere), "FadingSphere", {3.9f, 1, -1.2f},
                                Color(0.6f, 0.9f, 1), {0, 0, 0}, {1.6f, 1.6f, 1.6f});
  auto* ghostRenderer = ghost->GetComponent<MeshRenderer>();
  ghostRenderer->material()->SetFloat("_Mode", 2);
  FadeTo(ghostRenderer, 0.15f, 1.2f).SetLoops(-1, LoopType::Yoyo);
  // The hit blink: "_Metallic" lights the capsule up.
  FloatTo(blinking->GetComponent<MeshRenderer>(), 1, "_Metallic", 0.4f).SetLoops(-1, LoopType::Yoyo);

  GameObject* fountain = GameObject::Create("Fountain");
  fountain->transform.localPosition = {0, 0.2f, 9};
  // Particles leave along the object's forward; this turn points that upward, and the cone angle
  // spreads them by 20 degrees.
  fountain->transform.SetEulerAngles({-90, 0, 0});
  auto* ps = fountain->AddComponent<ParticleSystem>();
  ps->rateOverTime = 40;
  ps->bursts = {{0, 20}};
  ps->startLifetime = {0.8f, 1.4f};
  ps->startSpeed = {4, 7};
  ps->startSize = {0.3f, 0.6f};
  ps->startColor = Color(1, 0.8f, 0.3f, 1);
  ps->startColorAlt = Color(1, 0.4f, 0.1f, 1);
  ps->gravity = 6;
  ps->angle = 20;
  ps->endSize = 0.3f;
  // Particles in flight stay where they are in the world even if the emitter is moved.
  ps->simulationSpace = SimulationSpace::World;
  // Starts one second in, so the first frame shows a running fountain instead of an empty one.
  ps->Simulate(1.0f);
  ps->Play();

  // A ball circling on a pivot, leaving a trail.
  GameObject* pivot = GameObject::Create("TrailPivot");
  pivot->transform.localPosition = {0, 1.6f, 5.5f};
  GameObject* ball = Primitive(Mesh::Primitive(PrimitiveType::Sphere), "TrailBall", {0, 0, 0}, Color(0.9f, 0.3f, 0.9f),
                               {0, 0, 0}, {0.4f, 0.4f, 0.4f});
  // Passing false keeps the local values instead of the world position. The offset of 1.5 set next
  // is then the radius of the circle.
  ball->transform.SetParent(&pivot->transform, false);
  ball->transform.localPosition = {1.5f, 0, 0};
  auto* trail = ball->AddComponent<TrailRenderer>();
  // A turn takes 1.6 seconds, so a trail of 0.6 seconds covers three eighths of the circle and
  // does not close on itself.
  trail->time = 0.6f;
  trail->startWidth = 0.35f;
  trail->startColor = Color(1, 0.5f, 1, 0.9f);
  trail->endColor = Color(0.4f, 0.3f, 1, 0);
  // A turn to 360 ends in the orientation it began with, so the default shortest path would not
  // move at all; FastBeyond360 makes it go the whole way round. Linear easing hides the seam
  // between loops.
  RotateTo(&pivot->transform, {0, 360, 0}, 1.6f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
}
}  // namespace

void BuildGalleryWorld() {
  CameraAndLight();
  GameObject* capsule = Primitives();
  Markings();
  Effects(capsule);
}
