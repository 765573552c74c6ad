/*
 * Lays out a fixed street along z from boxes, spheres and cylinders under one root object, and
 * sets the sun and the ambient light. BuildLobbyStreet makes one palette, then walks z in separate
 * loops for houses, lamps and trees, and puts benches and stalls at set spots. The helpers for
 * single objects place a pivot at ground height and add parts in that pivot's own space, while
 * side, -1 or +1, mirrors a piece across the road. Nothing is random, so each build gives the same
 * street.
 */
#include "content/lobby/LobbyStreet.h"

#include <cmath>
#include <string>

#include "content/hero/HeroParts.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderWorld.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Mesh kBox = Mesh::Primitive(PrimitiveType::Box);
constexpr Mesh kSphere = Mesh::Primitive(PrimitiveType::Sphere);
constexpr Mesh kCylinder = Mesh::Primitive(PrimitiveType::Cylinder);

// The street runs along z; the road is 7 wide, the pavements reach the house fronts at |x| = 7.5.
constexpr float kStreetFrom = -60, kStreetTo = 112;
constexpr float kHouseFront = 7.5f;
constexpr float kHouseSpacing = 11;

// One set of materials for the whole street, passed by reference to the builders. Houses and
// stalls add a few of their own for the colours that vary.
struct Palette {
  std::shared_ptr<Material> grass, road, cobble, kerb, pavement, trunk, leaves, leavesLight, iron, lampGlow, wood,
      window, door, chimney;
};

Palette MakePalette() {
  // The values fill Palette by position. The members share one type, so a swapped or inserted
  // entry still compiles and just paints the wrong pieces: keep this list and the declaration in
  // step.
  return {
      Lit({0.46f, 0.72f, 0.36f, 1}, "Grass"),  Lit({0.5f, 0.45f, 0.42f, 1}, "Road"),
      Lit({0.64f, 0.58f, 0.53f, 1}, "Cobble"), Lit({0.7f, 0.66f, 0.6f, 1}, "Kerb"),
      Lit({0.8f, 0.7f, 0.58f, 1}, "Pavement"), Lit({0.45f, 0.3f, 0.18f, 1}, "Trunk"),
      Lit({0.3f, 0.62f, 0.3f, 1}, "Leaves"),   Lit({0.42f, 0.74f, 0.34f, 1}, "LeavesLight"),
      Lit({0.2f, 0.2f, 0.24f, 1}, "Iron"),     Glow({1, 0.8f, 0.4f, 0.35f}, "LampGlow"),
      Lit({0.6f, 0.4f, 0.22f, 1}, "Wood"),     Material::Make(Material::Shader::Unlit, {1, 0.9f, 0.6f, 1}, "Window"),
      Lit({0.42f, 0.26f, 0.16f, 1}, "Door"),   Lit({0.5f, 0.42f, 0.4f, 1}, "Chimney")};
}

// Makes one part of the street through AddPart and returns it for further settings. The size comes
// before the turn here, but AddPart's placement takes position, turn, size. The outline is
// switched off and the shadow setting left as it is, which Flat then changes for the ground.
MeshRenderer* Block(Transform* parent, const char* name, Mesh mesh, Vector3 at, Vector3 size,
                    const std::shared_ptr<Material>& m, Vector3 turn = Vector3(0)) {
  MeshRenderer* r = AddPart(parent, name, mesh, {at, turn, size}, m);
  r->outlined = false;
  return r;
}

// Flat ground pieces: no outline (seen from a low camera, a long slab's hull would cover the street) and no
// contact shadow.
void Flat(MeshRenderer* r) {
  r->outlined = false;
  r->castsShadow = false;
}

void BuildGround(Transform* street, const Palette& p) {
  // The boxes are placed by their centres: from -60 to 112 the length is 172 and the middle 26.
  const float length = kStreetTo - kStreetFrom, middle = (kStreetTo + kStreetFrom) * 0.5f;
  // The tops are stepped so that no two layers share a plane and flicker: grass at -0.1, road at
  // 0, cobbles at 0.03, pavement at 0.08 and kerb at 0.12.
  Flat(Block(street, "Grass", kBox, {0, -0.6f, middle}, {120, 1, length}, p.grass));
  Flat(Block(street, "Road", kBox, {0, -0.05f, middle}, {7, 0.1f, length}, p.road));
  for (float side : {-1.0f, 1.0f}) {
    // Centred at 5.5 and 4 wide, the pavement runs from the road's edge at 3.5 to the house fronts
    // at 7.5.
    Flat(Block(street, "Pavement", kBox, {side * 5.5f, 0.02f, middle}, {4, 0.12f, length}, p.pavement));
    Flat(Block(street, "Kerb", kBox, {side * 3.55f, 0.04f, middle}, {0.2f, 0.16f, length}, p.kerb));
  }
  // Paving stones in staggered rows across the road, so the walk reads as moving.
  int row = 0;
  // Even rows start at x = -2.65 and odd ones at -2.15, half a unit over. The last stone of an odd
  // row reaches 3.675, past the road's edge, but the higher kerb and pavement hide its end. Rows
  // are 1.7 apart with stones 1.3 long, which leaves a 0.4 gap of road, and each third row takes
  // the kerb's paler colour.
  for (float z = kStreetFrom; z < kStreetTo; z += 1.7f, ++row)
    for (int stone = 0; stone < 4; ++stone)
      Flat(Block(street, "Cobble", kBox, {-2.55f + stone * 1.7f + (row % 2 ? 0.4f : -0.1f), 0.01f, z},
                 {1.45f, 0.04f, 1.3f}, row % 3 ? p.cobble : p.kerb));
}

// A house facing the road from one side: walls, a gabled roof, a door, windows that glow warm.
void BuildHouse(Transform* street, const Palette& p, float side, float z, int index) {
  // Walls, roofs and widths cycle with lengths 5, 4 and 3, so a full combination comes back only
  // after 60 houses, more than the street holds.
  static const Color kWalls[] = {{0.96f, 0.9f, 0.8f, 1},
                                 {0.93f, 0.78f, 0.62f, 1},
                                 {0.78f, 0.86f, 0.94f, 1},
                                 {0.95f, 0.84f, 0.86f, 1},
                                 {0.86f, 0.92f, 0.78f, 1}};
  static const Color kRoofs[] = {
      {0.78f, 0.3f, 0.22f, 1}, {0.3f, 0.42f, 0.62f, 1}, {0.5f, 0.32f, 0.25f, 1}, {0.32f, 0.55f, 0.4f, 1}};
  // Index 7, for example, gives a width of 9 and a height of 6.3. The width stays at 10 or less,
  // and the roof adds 0.6, so neighbours 11 apart on one side don't touch.
  const float width = 8 + (index % 3), height = 4.5f + (index % 2) * 1.8f, depth = 6;
  // The pivot sits half a depth behind the front, at |x| = 10.5, which puts the wall facing the
  // road at 7.5.
  GameObject* house = AddPivot(street, "House" + std::to_string(index), {side * (kHouseFront + depth / 2), 0, z});
  Transform* at = &house->transform;
  const auto walls = Lit(kWalls[index % 5], "Walls");
  const auto roof = Lit(kRoofs[index % 4], "Roof");
  Block(at, "Walls", kBox, {0, height / 2, 0}, {depth, height, width}, walls);
  // Two slabs leaning together make the gable, its ridge along the street.
  const float slope = 35, half = depth * 0.5f + 0.4f;
  // The slab is longer than the width it has to cover because it is tilted: half is 3.4, and 3.4 /
  // cos 35 gives about 4.15. The factor 0.0174533 turns degrees into radians for the standard
  // functions, while Block takes the turn in degrees.
  const float slab = half / std::cos(slope * 0.0174533f);
  for (float s : {-1.0f, 1.0f})
    Block(at, "Roof", kBox, {s * half * 0.5f, height + half * 0.5f * std::tan(slope * 0.0174533f), 0},
          {slab, 0.25f, width + 0.6f}, roof, {0, 0, s * slope});
  // Stands on the road side of the roof, from 1.1 to 2.7 above the walls.
  Block(at, "Chimney", kBox, {side * -1.2f, height + 1.9f, width * 0.25f}, {0.7f, 1.6f, 0.7f}, p.chimney);
  // The road lies towards -side in the house's space. The extra 0.02 pushes the centres of door
  // and windows just past the wall, so that their faces stand out instead of lying in its plane.
  const float front = -side * (depth / 2 + 0.02f);
  Block(at, "Door", kBox, {front, 1.1f, -width * 0.22f}, {0.12f, 2.2f, 1.2f}, p.door);
  for (float wz : {width * 0.18f, width * 0.38f})
    Block(at, "Window", kBox, {front, 2.2f, wz}, {0.1f, 1.0f, 0.9f}, p.window);
  // Only the 6.3 high houses have room for an upper row of windows. These have odd indices.
  if (height > 5)
    for (float wz : {-width * 0.22f, width * 0.28f})
      Block(at, "Window", kBox, {front, 4.5f, wz}, {0.1f, 0.9f, 0.9f}, p.window);
  // An awning over the door in the roof's colour.
  Block(at, "Awning", kBox, {front - side * -0.45f, 2.45f, -width * 0.22f}, {0.9f, 0.12f, 1.7f}, roof,
        {0, 0, side * 18});
}

// Every height and thickness scales with size, so the crown keeps its place on the trunk. The
// trunk's centre height and y scale are both 0.9 * size: change them together, or its foot leaves
// the ground.
void BuildTree(Transform* street, const Palette& p, Vector3 at, float size) {
  GameObject* tree = AddPivot(street, "Tree", at);
  Transform* t = &tree->transform;
  Block(t, "Trunk", kCylinder, {0, 0.9f * size, 0}, {0.35f * size, 0.9f * size, 0.35f * size}, p.trunk);
  Block(t, "Crown", kSphere, {0, 2.3f * size, 0}, Vector3(2.1f * size), p.leaves);
  Block(t, "CrownTop", kSphere, {0.3f * size, 3.1f * size, 0.2f * size}, Vector3(1.3f * size), p.leavesLight);
}

void BuildLamp(Transform* street, const Palette& p, Vector3 at) {
  GameObject* lamp = AddPivot(street, "Lamp", at);
  Transform* t = &lamp->transform;
  Block(t, "Post", kCylinder, {0, 1.6f, 0}, {0.14f, 1.6f, 0.14f}, p.iron);
  Block(t, "Head", kBox, {0, 3.3f, 0}, {0.45f, 0.5f, 0.45f}, p.iron);
  Block(t, "Light", kSphere, {0, 3.25f, 0}, Vector3(0.38f), p.window);
  // Wider than the lamp's head, so the glow shows around it. It is only a tinted shape: the lamps
  // add no Light of their own.
  Block(t, "Halo", kSphere, {0, 3.25f, 0}, Vector3(0.75f), p.lampGlow);
}

// The pivot stands at kBenchX, which the header shares with other code that needs the seat's
// place. Seat and back are offset towards the house by side, so the bench faces the road on either
// pavement.
void BuildBench(Transform* street, const Palette& p, float side, float z) {
  GameObject* bench = AddPivot(street, "Bench", {side * kBenchX, 0, z});
  Transform* t = &bench->transform;
  Block(t, "Seat", kBox, {side * 0.15f, 0.48f, 0}, {0.6f, 0.1f, 2.2f}, p.wood);
  Block(t, "Back", kBox, {side * 0.45f, 0.85f, 0}, {0.1f, 0.6f, 2.2f}, p.wood, {0, 0, side * -8});
  for (float leg : {-0.9f, 0.9f}) Block(t, "Leg", kBox, {side * 0.15f, 0.22f, leg}, {0.5f, 0.44f, 0.1f}, p.iron);
}

// A market stall on the pavement: a counter, four poles and a striped canopy.
void BuildStall(Transform* street, const Palette& p, float side, float z, Color stripe) {
  GameObject* stall = AddPivot(street, "Stall", {side * 6.2f, 0, z});
  Transform* t = &stall->transform;
  Block(t, "Counter", kBox, {0, 0.55f, 0}, {1.1f, 1.1f, 2.6f}, p.wood);
  const auto fruit = Lit({0.95f, 0.45f, 0.2f, 1}, "Fruit");
  const auto greens = Lit({0.55f, 0.8f, 0.3f, 1}, "Greens");
  // Four pieces at z = -0.9, -0.3, 0.3 and 0.9, greens first. Their centres are 0.1 above the
  // counter's top at 1.1, so they look bedded in rather than balanced on it.
  for (int i = 0; i < 4; ++i)
    Block(t, "Goods", kSphere, {0, 1.2f, -0.9f + i * 0.6f}, Vector3(0.42f), i % 2 ? fruit : greens);
  for (float dz : {-1.2f, 1.2f})
    for (float dx : {-0.5f, 0.5f}) Block(t, "Pole", kCylinder, {dx, 1.3f, dz}, {0.08f, 1.3f, 0.08f}, p.wood);
  const auto white = Lit({0.98f, 0.96f, 0.92f, 1}, "Canvas");
  const auto coloured = Lit(stripe, "Stripe");
  // Five strips, each 0.6 wide and 0.6 apart, join into a canopy from z = -1.5 to 1.5. The even
  // ones are coloured, so both ends show the stall's own stripe.
  for (int i = 0; i < 5; ++i)
    Block(t, "Canopy", kBox, {0, 2.65f, -1.2f + i * 0.6f}, {1.5f, 0.1f, 0.6f}, i % 2 ? white : coloured,
          {0, 0, side * -12});
}

void BuildSun() {
  GameObject* obj = GameObject::Create("Directional Light");
  obj->transform.localRotation = Math::Euler(48, 150, 0);
  auto* light = obj->AddComponent<Light>();
  light->color = Color(1, 0.96f, 0.88f, 1);
  light->intensity = 1.15f;
  // The ambient light belongs to the current render world, not to the street, so it also colours
  // whatever else is drawn in that world.
  RenderWorld::Current().ambientLight = Color(0.5f, 0.52f, 0.58f, 1);
}
}  // namespace

void BuildLobbyStreet() {
  BuildSun();
  const Palette p = MakePalette();
  GameObject* street = GameObject::Create("Street");
  Transform* at = &street->transform;
  BuildGround(at, p);
  int index = 0;
  // Sixteen steps, from z = -54 to 111, give 32 houses. The right side is shifted by 4 so that the
  // fronts don't mirror each other. As index++ runs left then right, the left houses are all even
  // and low, the right ones all odd and tall: a change to this order changes the skyline.
  for (float z = kStreetFrom + 6; z < kStreetTo; z += kHouseSpacing)
    for (float side : {-1.0f, 1.0f}) BuildHouse(at, p, side, z + (side > 0 ? 4 : 0), index++);
  // Each side has a lamp every 22 units, and the right side is half a step on, so that along the
  // walk one comes up every 11. At |x| = 3.95 they stand just behind the kerb.
  for (float z = kStreetFrom; z < kStreetTo; z += 22) {
    BuildLamp(at, p, {-3.95f, 0, z});
    BuildLamp(at, p, {3.95f, 0, z + 11});
  }
  // Trees in the gaps between the houses, a little back from the pavement.
  for (float z = kStreetFrom + 11; z < kStreetTo; z += kHouseSpacing * 2) {
    // The remainder keeps the sign of z, so trees behind the origin shrink instead of growing: z =
    // -5 gives -2 and a size of 0.7, z = 17 gives 2 and 1.3.
    BuildTree(at, p, {-8.2f, 0, z + 1}, 1.0f + 0.15f * (static_cast<int>(z) % 3));
    BuildTree(at, p, {8.2f, 0, z + 6}, 1.1f);
  }
  for (float z : {11.0f, 74.0f}) BuildBench(at, p, -1, z);
  BuildBench(at, p, 1, 33);
  BuildBench(at, p, 1, -22);
  BuildStall(at, p, 1, 18, {0.85f, 0.25f, 0.25f, 1});
  BuildStall(at, p, -1, 28, {0.25f, 0.5f, 0.85f, 1});
  BuildStall(at, p, 1, 58, {0.95f, 0.7f, 0.2f, 1});
}
