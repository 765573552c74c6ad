#include "content/battle/Arenas.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/MapObstacle.h"
#include "content/battle/ArenaSky.h"
#include "host/physics/BoxCollider.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

namespace {
struct ArenaStyle {
  const char* name;
  Color floor, inlay, trim, wall, wallCap, block, blockCap, accent;
  bool glowingAccent;          // the crimson keep's lava cracks light up
  Color outskirts, rock, sky;  // the land beyond the walls, the rocks strewn on it, the sky at its horizon
};

// One wall or block of a layout: centre on the floor, size, turn about the vertical.
struct Piece {
  bool wall;
  float x, z;
  float sizeX, sizeZ;
  float yaw = 0;
};
using Layout = std::vector<Piece>;

constexpr float kWallHeight = 3;
constexpr float kBlockHeight = 1.6f;

struct Palette {
  std::shared_ptr<Material> floor, inlay, trim, wall, wallCap, block, blockCap, accent;
  explicit Palette(const ArenaStyle& s)
      : floor(Material::Make(Material::Shader::Standard, s.floor, "Floor")),
        inlay(Material::Make(Material::Shader::Standard, s.inlay, "FloorInlay")),
        trim(Material::Make(Material::Shader::Standard, s.trim, "FloorTrim")),
        wall(Material::Make(Material::Shader::Standard, s.wall, "Wall")),
        wallCap(Material::Make(Material::Shader::Standard, s.wallCap, "WallCap")),
        block(Material::Make(Material::Shader::Standard, s.block, "Block")),
        blockCap(Material::Make(Material::Shader::Standard, s.blockCap, "BlockCap")),
        accent(Material::Make(s.glowingAccent ? Material::Shader::Unlit : Material::Shader::Standard, s.accent,
                              "Accent")) {}
};

GameObject* Shape(Transform* parent, const std::string& name, PrimitiveType type, Vector3 position, Vector3 scale,
                  const std::shared_ptr<Material>& material, float yaw = 0) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->transform.localPosition = position;
  obj->transform.localRotation = Math::Euler(0, yaw, 0);
  obj->transform.localScale = scale;
  auto* renderer = obj->AddComponent<MeshRenderer>();
  renderer->mesh = Mesh::Primitive(type);
  renderer->SetSharedMaterial(material);
  return obj;
}

// A flat marking on the floor, just above it so that it never flickers into the floor.
GameObject* Marking(Transform* parent, const std::string& name, Mesh mesh, Vector3 position, Vector2 size,
                    const std::shared_ptr<Material>& material, float yaw = 0) {
  GameObject* obj = GameObject::Create(name, parent);
  obj->transform.localPosition = position + Vector3(0, 0.02f, 0);
  obj->transform.localRotation = Math::Euler(90, yaw, 0);
  obj->transform.localScale = Vector3(size.x, size.y, 1);
  auto* renderer = obj->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->outlined = false;
  renderer->castsShadow = false;
  renderer->SetSharedMaterial(material);
  return obj;
}

// A solid piece with a lighter cap, so that tops read from the high camera.
void Solid(Transform* parent, const Piece& p, const Palette& palette) {
  const float height = p.wall ? kWallHeight : kBlockHeight;
  GameObject* obj = Shape(parent, p.wall ? "Wall" : "Block", PrimitiveType::Box, Vector3(p.x, height / 2, p.z),
                          Vector3(p.sizeX, height, p.sizeZ), p.wall ? palette.wall : palette.block, p.yaw);
  obj->tag = p.wall ? Name("Wall") : Name("Obj");
  if (p.wall) obj->layer = kWallLayer;
  obj->AddComponent<BoxCollider>();
  GameObject* cap = Shape(&obj->transform, "Cap", PrimitiveType::Box, Vector3(0, 0.5f, 0),
                          Vector3(1.06f, 0.12f / height, 1.06f), p.wall ? palette.wallCap : palette.blockCap);
  cap->GetComponent<MeshRenderer>()->castsShadow = false;
}

void BuildFloor(Transform* root, const Palette& palette, const ArenaStyle& style) {
  Shape(root, "Floor", PrimitiveType::Box, Vector3(0, -0.5f, 0), Vector3(kArenaSizeX, 1, kArenaSizeZ), palette.floor)
      ->GetComponent<MeshRenderer>()
      ->castsShadow = false;
  Marking(root, "Inlay", Mesh::Primitive(PrimitiveType::Quad), Vector3(0), Vector2(kArenaSizeX - 10, kArenaSizeZ - 10),
          palette.inlay);
  // The centre seal, where the hero rises through the portal.
  Marking(root, "Seal", Mesh::Ring(0.38f), Vector3(0, 0.01f, 0), Vector2(9, 9), palette.trim);
  Marking(root, "SealCore", Mesh::Primitive(PrimitiveType::Disc), Vector3(0, 0.01f, 0), Vector2(5, 5), palette.trim);
  for (int side : {-1, 1}) {
    Marking(root, "TrimX", Mesh::Primitive(PrimitiveType::Quad), Vector3(side * (kArenaSizeX / 2 - 5), 0.01f, 0),
            Vector2(0.6f, kArenaSizeZ - 10), palette.trim);
    Marking(root, "TrimZ", Mesh::Primitive(PrimitiveType::Quad), Vector3(0, 0.01f, side * (kArenaSizeZ / 2 - 5)),
            Vector2(kArenaSizeX - 10, 0.6f), palette.trim);
  }
  // Cracks (or sand ripples): fixed spots, so that every clone of an arena looks the same.
  static constexpr float kSpots[][3] = {{-18, 30, 20},  {14, 22, -35}, {-8, -20, 60}, {22, -30, 10},
                                        {-24, -4, -15}, {6, 38, 80},   {19, 6, 45},   {-14, -38, -60}};
  for (const auto& s : kSpots)
    Marking(root, style.glowingAccent ? "Crack" : "Ripple", Mesh::Primitive(PrimitiveType::Quad),
            Vector3(s[0], 0.01f, s[1]), Vector2(0.35f, 5), palette.accent, s[2]);
}

// The land the arena stands in, out to the horizon, with rocks strewn at fixed spots so that the edge of the
// arena reads as a wall in a landscape rather than the end of the world.
void BuildOutskirts(GameObject& root, const ArenaStyle& style) {
  constexpr float kReach = 600;
  auto ground = Material::Make(Material::Shader::Standard, style.outskirts, "Outskirts");
  auto rock = Material::Make(Material::Shader::Standard, style.rock, "Rock");
  Shape(&root.transform, "Outskirts", PrimitiveType::Box, Vector3(0, -0.56f, 0), Vector3(kReach, 1, kReach), ground)
      ->GetComponent<MeshRenderer>()
      ->castsShadow = false;
  static constexpr float kRocks[][5] = {// x, z, width, height, turn
                                        {-40, 52, 7, 2.2f, 20},   {36, 60, 10, 3, -35},      {-44, -10, 6, 1.6f, 50},
                                        {45, 18, 8, 2.6f, 10},    {-38, -58, 11, 3.2f, -15}, {40, -50, 6, 1.8f, 65},
                                        {-8, 74, 9, 2.4f, 40},    {12, -72, 12, 3, -50},     {-60, 30, 14, 4, 30},
                                        {62, -20, 13, 3.6f, -25}, {-20, -80, 10, 2.8f, 5},   {25, 85, 15, 4.2f, 55}};
  for (const auto& r : kRocks)
    Shape(&root.transform, "Rock", PrimitiveType::Box, Vector3(r[0], r[3] / 2 - 0.3f, r[1]),
          Vector3(r[2], r[3], r[2] * 0.7f), rock, r[4]);
  root.AddComponent<ArenaSky>()->sky = style.sky;
}

void BuildOuterWalls(Transform* root, const Palette& palette) {
  const float hx = kArenaSizeX / 2 + 1, hz = kArenaSizeZ / 2 + 1;
  for (int side : {-1, 1}) {
    Solid(root, Piece{true, side * hx, 0, 2, kArenaSizeZ + 4}, palette);
    Solid(root, Piece{true, 0, side * hz, kArenaSizeX + 4, 2}, palette);
  }
}

Prefab Arena(const ArenaStyle& style, std::vector<Layout> layouts) {
  return Prefab{style.name, [style, layouts](GameObject& root) {
                  const Palette palette(style);
                  BuildFloor(&root.transform, palette, style);
                  BuildOutskirts(root, style);
                  BuildOuterWalls(&root.transform, palette);
                  auto* obstacle = root.AddComponent<MapObstacle>();
                  for (std::size_t i = 0; i < layouts.size(); ++i) {
                    GameObject* layout = GameObject::Create("Layout" + std::to_string(i), &root.transform);
                    for (const Piece& p : layouts[i]) Solid(&layout->transform, p, palette);
                    obstacle->lv_Obstalce.push_back(layout);
                  }
                }};
}

// Layouts keep the hero's start (the centre) and the boss's stand (0, -10) clear.
std::vector<Layout> SandLayouts() {
  return {
      // Four pillars and two pairs of crates.
      {{false, -12, 16, 3, 3},
       {false, 12, 16, 3, 3},
       {false, -12, -18, 3, 3},
       {false, 12, -18, 3, 3},
       {false, -22, 2, 2.5f, 2.5f},
       {false, -22, 5, 2.5f, 2.5f},
       {false, 22, -2, 2.5f, 2.5f},
       {false, 22, -5, 2.5f, 2.5f},
       {true, 0, 32, 14, 2},
       {true, 0, -34, 14, 2}},
      // Two staggered walls that make corridors.
      {{true, -16, 14, 20, 2},
       {true, 16, -14, 20, 2},
       {true, 20, 30, 2, 12},
       {true, -20, -30, 2, 12},
       {false, 8, 24, 2.5f, 2.5f},
       {false, -8, -26, 2.5f, 2.5f},
       {false, -26, 30, 3, 3},
       {false, 26, -32, 3, 3}},
      // Crate stacks in the corners and a broken middle wall.
      {{false, -20, 28, 3, 3},
       {false, -17, 28, 3, 3},
       {false, -20, 25, 3, 3},
       {false, 20, 28, 3, 3},
       {false, 17, 28, 3, 3},
       {false, 20, 25, 3, 3},
       {false, -20, -28, 3, 3},
       {false, -17, -28, 3, 3},
       {false, 20, -28, 3, 3},
       {false, 20, -25, 3, 3},
       {true, -16, 10, 10, 2, 30},
       {true, 16, 10, 10, 2, -30},
       {true, 0, 20, 2, 8}},
  };
}

std::vector<Layout> CrimsonLayouts() {
  Layout ring;
  for (int k = 0; k < 8; ++k) {
    const float a = (22.5f + 45.0f * k) * Math::Deg2Rad;
    ring.push_back({false, std::sin(a) * 17, std::cos(a) * 20, 3, 3, 22.5f + 45.0f * k});
  }
  ring.push_back({true, -24, 34, 2, 10});
  ring.push_back({true, 24, -34, 2, 10});
  return {
      ring,
      // Gates: two pairs of long walls with a gap in the middle of each side.
      {{true, -14, 20, 2, 22},
       {true, 14, 20, 2, 22},
       {true, -14, -24, 2, 18},
       {true, 14, -24, 2, 18},
       {false, 0, 36, 4, 2},
       {false, -24, 0, 3, 3},
       {false, 24, 0, 3, 3}},
      // Slanted walls and scattered blocks.
      {{true, -16, 22, 14, 2, 45},
       {true, 16, 22, 14, 2, -45},
       {true, -16, -24, 14, 2, -45},
       {true, 16, -24, 14, 2, 45},
       {false, 0, 26, 3, 3},
       {false, 0, -30, 3, 3},
       {false, -25, 0, 3, 3},
       {false, 25, 0, 3, 3},
       {false, -8, 38, 2.5f, 2.5f},
       {false, 8, -40, 2.5f, 2.5f}},
  };
}
}  // namespace

std::vector<Prefab> ArenaTemplates() {
  // The sand court is lit by a bright warm ambient and a strong sun: its colours are kept dark to land mid-tone.
  static const ArenaStyle kSand{"SandCourt",
                                {0.47f, 0.4f, 0.29f, 1},
                                {0.43f, 0.36f, 0.25f, 1},
                                {0.54f, 0.47f, 0.36f, 1},
                                {0.42f, 0.3f, 0.2f, 1},
                                {0.52f, 0.41f, 0.29f, 1},
                                {0.36f, 0.23f, 0.13f, 1},
                                {0.45f, 0.31f, 0.19f, 1},
                                {0.39f, 0.32f, 0.22f, 1},
                                false,
                                {0.52f, 0.43f, 0.3f, 1},
                                {0.4f, 0.3f, 0.21f, 1},
                                {0.95f, 0.84f, 0.64f, 1}};
  static const ArenaStyle kCrimson{"CrimsonKeep",
                                   {0.33f, 0.29f, 0.33f, 1},
                                   {0.28f, 0.24f, 0.29f, 1},
                                   {0.52f, 0.2f, 0.18f, 1},
                                   {0.46f, 0.19f, 0.17f, 1},
                                   {0.62f, 0.3f, 0.25f, 1},
                                   {0.2f, 0.18f, 0.23f, 1},
                                   {0.32f, 0.29f, 0.36f, 1},
                                   {1.0f, 0.45f, 0.12f, 1},
                                   true,
                                   {0.24f, 0.2f, 0.22f, 1},
                                   {0.16f, 0.13f, 0.16f, 1},
                                   {0.42f, 0.2f, 0.2f, 1}};
  return {Arena(kSand, SandLayouts()), Arena(kCrimson, CrimsonLayouts())};
}
