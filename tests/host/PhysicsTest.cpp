/*
 * Builds small scenes, steps them and checks where bodies end up, which contacts are reported and
 * what spatial queries return. Fixture helpers place spheres and boxes, while small components set
 * velocities or move objects in the fixed-step hook and record the callbacks that come back.
 * Shapes collide on the floor plane of x and z; heights stay out of it. A frame is one physics
 * step of 0.02 s, so 50 steps make a second, and the expected positions follow from speed, time
 * and the sum of radii or half widths. Queries read the current transforms, whereas contact
 * callbacks come from steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/time/Time.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestWorld.h"

namespace {
using Names = std::vector<std::string>;

// Every contact the object's components hear about.
struct Contacts : Component {
  // Names rather than pointers, so an entry can still be read after the other object has been
  // destroyed.
  Names triggers;
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject->name); }
  void OnCollisionEnter(const Collision& c) override { collisions.push_back(c); }
};

// Gives its body a velocity every physics step, as the game's movers do.
struct Drive : Component {
  Vector3 velocity{0, 0, 0};
  // Setting it anew each step undoes what a contact took away, so a blocked body keeps pressing
  // against its obstacle.
  void FixedUpdate() override { GetComponent<Rigidbody>()->velocity = velocity; }
};

// Slides by its transform and bounces off walls with the contact normal.
struct Saw : Component {
  Vector3 dir{1, 0, 0};
  int bounces = 0;
  // Moves the transform directly and leaves the body's velocity alone, so the turn has to come
  // from the callback below and not from the solver.
  void FixedUpdate() override { transform->Translate(dir * 4.0f * Time::deltaTime(), Space::World); }
  void OnCollisionEnter(const Collision& c) override {
    if (!c.gameObject->CompareTag("Wall")) return;
    const Vector3 n = c.contacts[0].normal;
    // Mirrors the direction at the surface. With dir (0.71, 0, 0.71) and normal (-1, 0, 0) the dot
    // product is -0.71, so (1.42, 0, 0) is subtracted and (-0.71, 0, 0.71) remains.
    dir -= 2 * glm::dot(dir, n) * n;
    dir.y = 0;
    // Keeps the direction at length 1 after y is cleared, so the speed stays 4 units per second
    // through any number of bounces.
    dir = glm::normalize(dir);
    ++bounces;
  }
};

// Switches itself off at its first hit, like a projectile that stops.
struct StopsAtFirstHit : Component {
  int hits = 0;
  void OnTriggerEnter(Collider&) override {
    // Counted before the object goes inactive, so another callback delivered in the same step
    // would show as a second hit.
    ++hits;
    gameObject->SetActive(false);
  }
};

// None means no Rigidbody at all, which makes the collider static.
enum class Body { None, Kinematic, Dynamic };

void Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsTest : public ::testing::Test {
 protected:
  // One physics step per frame.
  TestWorld world{1, 0.02f};

  // The position is in world space even when a parent is given, so a child lands at the stated
  // spot whatever its parent's place or scale. The radius is local and does grow with the parent.
  GameObject* Ball(const std::string& name, Vector3 at, float radius = 0.5f, Body body = Body::None,
                   bool trigger = false, Transform* parent = nullptr) {
    GameObject* o = world.Make(name, parent);
    o->transform.SetPosition(at);
    if (body != Body::None) o->AddComponent<Rigidbody>()->isKinematic = body == Body::Kinematic;
    auto* c = o->AddComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return o;
  }
  // Gets no Rigidbody, so it is a static obstacle. Layer 9 corresponds to the query mask 512,
  // which is 1 << 9.
  GameObject* Block(const std::string& name, Vector3 at, Vector3 size, int layer = 0, const char* tag = "Untagged") {
    GameObject* o = world.Make(name);
    o->transform.SetPosition(at);
    o->layer = layer;
    o->tag = Name(tag);
    o->AddComponent<BoxCollider>()->size = size;
    return o;
  }
  static Contacts* Listen(GameObject* o) { return o->AddComponent<Contacts>(); }
};
}  // namespace

// Zone and mover overlap while their centres are less than 1 + 0.5 apart. In 60 steps, or 1.2 s,
// the mover covers 6 units, from x = -4 to about 2, and is clear again; the way back makes the
// second entry.
TEST_F(PhysicsTest, TriggerEntersOncePerEntryAndAgainAfterLeaving) {
  Contacts* zone = Listen(Ball("zone", {0, 0, 0}, 1, Body::None, true));
  GameObject* mover = Ball("mover", {-4, 0, 0}, 0.5f, Body::Dynamic);
  Contacts* moverHeard = Listen(mover);
  auto* drive = mover->AddComponent<Drive>();
  drive->velocity = {5, 0, 0};

  world.Step(60);  // through the zone and out on the far side
  EXPECT_EQ(zone->triggers, Names{"mover"});
  EXPECT_EQ(moverHeard->triggers, Names{"zone"});
  EXPECT_GT(mover->transform.position().x, 1.5f);

  drive->velocity = {-5, 0, 0};
  world.Step(60);
  EXPECT_EQ(zone->triggers, (Names{"mover", "mover"}));
  EXPECT_TRUE(zone->collisions.empty());
}

TEST_F(PhysicsTest, ColliderEnabledInsideReportsOnTheNextStepAndSwitchedOffOnesAreInvisible) {
  GameObject* zoneObj = Ball("zone", {0, 0, 0}, 1, Body::None, true);
  auto* zoneCollider = zoneObj->GetComponent<SphereCollider>();
  zoneCollider->SetEnabled(false);
  Contacts* zone = Listen(zoneObj);
  Ball("resting", {0.5f, 0, 0}, 0.5f, Body::Dynamic);
  RaycastHit hit;

  world.Step(3);
  EXPECT_TRUE(zone->triggers.empty());
  // The ray ends at x = -0.5, short of the resting ball whose edge is at 0, so the zone is the one
  // thing it could hit. The overlap query reaches to -0.7 for the same reason.
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 4.5f));
  EXPECT_TRUE(Physics::OverlapSphere({-1.2f, 0, 0}, 0.5f).empty());

  zoneCollider->SetEnabled(true);
  // Enabling by itself reports nothing; the enter comes from the next step, which finds the
  // overlap.
  EXPECT_TRUE(zone->triggers.empty());
  world.Step(1);
  EXPECT_EQ(zone->triggers.size(), 1u);
  world.Step(5);
  EXPECT_EQ(zone->triggers.size(), 1u) << "still inside: no second enter";

  zoneCollider->SetEnabled(false);
  // Steps must run while the collider is off, so that the old pair is dropped and the renewed
  // overlap counts as a new entry.
  world.Step(2);
  zoneCollider->SetEnabled(true);
  world.Step(1);
  EXPECT_EQ(zone->triggers.size(), 2u) << "disabled and enabled again";

  zoneObj->SetActive(false);
  world.Step(2);
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 4.5f));
  EXPECT_TRUE(Physics::OverlapSphere({-1.2f, 0, 0}, 0.5f).empty());
  zoneObj->SetActive(true);
  world.Step(1);
  EXPECT_EQ(zone->triggers.size(), 3u) << "deactivated and activated again";
}

TEST_F(PhysicsTest, TriggerPairsReportWhenEitherSideHasARigidbody) {
  struct Case {
    const char* what;
    Body triggerBody;
    Body parentBody;  // a parent the trigger rides on, moved instead of the trigger
    bool hasParent;
    Body otherBody;
    bool otherIsParent;
    std::size_t expected;
  };
  // One row for each combination of trigger, owner and other body. A pair reports when a Rigidbody
  // is on either side, directly or through a parent, unless both colliders belong to the same
  // body.
  const std::vector<Case> cases = {
      {"static trigger, dynamic body", Body::None, Body::None, false, Body::Dynamic, false, 1},
      {"static trigger, kinematic body", Body::None, Body::None, false, Body::Kinematic, false, 1},
      {"static trigger, static collider", Body::None, Body::None, false, Body::None, false, 0},
      {"kinematic trigger, static wall", Body::Kinematic, Body::None, false, Body::None, false, 1},
      {"trigger carried by a plain object, dynamic body", Body::None, Body::None, true, Body::Dynamic, false, 1},
      {"trigger carried by a kinematic owner, static wall", Body::None, Body::Kinematic, true, Body::None, false, 1},
      {"trigger carried by a dynamic owner, kinematic body", Body::None, Body::Dynamic, true, Body::Kinematic, false,
       1},
      {"trigger on a child, its own parent", Body::None, Body::Dynamic, true, Body::None, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld local{1, 0.02f};
    GameObject* parent = nullptr;
    if (c.hasParent) parent = Ball("owner", {0, 0, 0}, 0.3f, c.parentBody);
    GameObject* trigger = Ball("trigger", {0, 0, 0}, 0.5f, c.triggerBody, true, parent ? &parent->transform : nullptr);
    Contacts* heard = Listen(trigger);
    GameObject* other = c.otherIsParent ? parent : Ball("other", {10, 0, 0}, 0.5f, c.otherBody);
    Contacts* otherHeard = Listen(other);
    // Lets the scene settle while the two are 10 units apart, so that the entry counted below
    // comes from the move.
    local.Step(2);
    // With a carrying parent the parent is moved, which checks that the trigger follows it. In the
    // last row the trigger overlaps its own parent from the start, so nothing needs moving.
    Transform& moved = parent && !c.otherIsParent ? parent->transform : trigger->transform;
    // Centres 0.4 apart with radii of 0.5 each, so the two overlap clearly without coinciding.
    if (!c.otherIsParent) moved.SetPosition({10, 0, 0.4f});
    local.Step(2);
    EXPECT_EQ(heard->triggers.size(), c.expected);
    EXPECT_EQ(otherHeard->triggers.size(), c.expected);
  }
}

TEST_F(PhysicsTest, SwitchingKinematicInsideATriggerIsNoNewEntry) {
  Contacts* zone = Listen(Ball("zone", {0, 0, 0}, 1, Body::None, true));
  GameObject* enemy = Ball("enemy", {0.3f, 0, 0}, 0.5f, Body::Dynamic);
  // Its attack volume rides the body while dynamic and needs a body of its own while kinematic.
  Contacts* blade = Listen(Ball("blade", {-0.3f, 0, 0}, 0.3f, Body::None, true, &enemy->transform));
  world.Step(1);
  // The zone hears of the enemy and of its blade. Their order is left open, so the next check just
  // asks for two different names.
  ASSERT_EQ(zone->triggers.size(), 2u);
  EXPECT_NE(zone->triggers[0], zone->triggers[1]);
  auto* rb = enemy->GetComponent<Rigidbody>();
  for (bool kinematic : {true, false, true, false}) {
    // Each switch changes how the bodies are made up while the shapes keep overlapping. The
    // existing pairs must survive it, so the counts stay at 2 and 1 after all four switches.
    rb->isKinematic = kinematic;
    world.Step(2);
  }
  EXPECT_EQ(zone->triggers.size(), 2u);
  EXPECT_EQ(blade->triggers, Names{"zone"});
}

// The wall's near face is at 5 - 0.5 = 4.5, so a ball of radius 0.5 stops at 4.0. Unhindered it
// would cover 12 units in the 100 steps. Pressing on against the wall must remain a single
// contact, not one for each step.
TEST_F(PhysicsTest, DynamicBodyDrivenIntoAWallStopsAndReportsTheWall) {
  GameObject* wall = Block("wall", {5, 0, 0}, {1, 2, 20}, 9, "Wall");
  Contacts* wallHeard = Listen(wall);
  GameObject* ball = Ball("ball", {0, 1, 0}, 0.5f, Body::Dynamic);
  Contacts* ballHeard = Listen(ball);
  ball->AddComponent<Drive>()->velocity = {6, 0, 0};

  world.Step(100);
  EXPECT_NEAR(ball->transform.position().x, 4.0f, 0.05f);
  EXPECT_EQ(ball->transform.position().y, 1.0f) << "heights stay in the transforms";
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity.x, 0.0f, 0.1f);
  Near(wall->transform.position(), {5, 0, 0});

  // Normals point from the other collider towards the one that receives them.
  ASSERT_EQ(ballHeard->collisions.size(), 1u);
  const Collision& hitWall = ballHeard->collisions[0];
  EXPECT_EQ(hitWall.gameObject, wall);
  EXPECT_TRUE(hitWall.gameObject->CompareTag("Wall"));
  Near(hitWall.contacts[0].normal, {-1, 0, 0});
  // The static wall hears of the hit as well, with the same normal turned round.
  ASSERT_EQ(wallHeard->collisions.size(), 1u);
  EXPECT_EQ(wallHeard->collisions[0].gameObject, ball);
  Near(wallHeard->collisions[0].contacts[0].normal, {1, 0, 0});
}

// The sweep runs along the axis where the boxes crowd least and leaves out still boxes that lie beside every
// moving one across it. A column of movers far down the z axis turns the sweep to z at the first step: the wall
// the ball already rests against must stop it in that very step.
TEST_F(PhysicsTest, ABodyStopsAtAWallInTheStepTheSweepTurnsToTheOtherAxis) {
  // Twenty triggers from z = -100 to -138 stretch the scene along z. They are triggers, so they
  // push nothing themselves.
  for (int i = 0; i < 20; ++i) Ball("mover", {-10, 0, -100 - 2.0f * i}, 0.5f, Body::Kinematic, true);
  Block("wall", {3, 0, 0}, {1, 2, 10});
  GameObject* ball = Ball("ball", {2, 0, 0}, 0.5f, Body::Dynamic);
  ball->AddComponent<Drive>()->velocity = {6, 0, 0};
  for (int step = 0; step < 10; ++step) {
    world.Step(1);
    // The ball touches the wall from the start, with 2 + 0.5 equal to the face at 2.5. Missing the
    // wall in a single step would carry it 6 * 0.02 = 0.12 forward, well beyond the tolerance of
    // 0.01.
    EXPECT_NEAR(ball->transform.position().x, 2.0f, 0.01f) << step;
  }
}

// The saw covers 8 units in 100 steps and meets the wall when its centre is at x = 2, so there is
// time for one bounce and a way back. A second bounce would mean that the contact was reported
// again while leaving.
TEST_F(PhysicsTest, SawBouncesOffAWallByItsContactNormal) {
  const float r = 1 / std::sqrt(2.0f);
  const struct {
    const char* what;
    Vector3 dir, expected;
  } cases[] = {{"head-on", {1, 0, 0}, {-1, 0, 0}}, {"at 45 degrees", {r, 0, r}, {-r, 0, r}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld local{1, 0.02f};
    Block("wall", {3, 0, 0}, {1, 2, 40}, 9, "Wall");
    GameObject* sawObj = Ball("saw", {0, 0, 0}, 0.5f, Body::Dynamic);
    auto* saw = sawObj->AddComponent<Saw>();
    saw->dir = c.dir;
    local.Step(100);
    EXPECT_EQ(saw->bounces, 1);
    Near(saw->dir, c.expected);
    EXPECT_LT(sawObj->transform.position().x, 2.0f);
  }
}

TEST_F(PhysicsTest, KinematicBodiesHoldWhileDynamicOnesPushEachOther) {
  // Ignoring its velocity is what keeps the post in place: at 5 units per second it would
  // otherwise be at x = 8 after the second that follows. The rammer then rests at 3 - 0.5 - 0.5 =
  // 2.
  GameObject* post = Ball("post", {3, 0, 0}, 0.5f, Body::Kinematic);
  post->GetComponent<Rigidbody>()->velocity = {5, 0, 0};  // kinematic bodies ignore it
  GameObject* rammer = Ball("rammer", {0, 0, 0}, 0.5f, Body::Dynamic);
  rammer->AddComponent<Drive>()->velocity = {4, 0, 0};
  GameObject* crate = Ball("crate", {0, 0, 5}, 0.5f, Body::Dynamic);
  GameObject* pusher = Ball("pusher", {0, 0, 3}, 0.5f, Body::Dynamic);
  pusher->AddComponent<Drive>()->velocity = {0, 0, 4};

  world.Step(50);
  Near(post->transform.position(), {3, 0, 0});
  EXPECT_NEAR(rammer->transform.position().x, 2.0f, 0.05f);
  // The pusher reaches the crate after a quarter of a second, when their centres are one unit
  // apart, and drives it on from z = 5 for the rest of the second.
  EXPECT_GT(crate->transform.position().z, 6.0f);
}

TEST_F(PhysicsTest, BodiesCoastUnlessDragIsSet) {
  GameObject* coaster = Ball("coaster", {0, 0, 0}, 0.5f, Body::Dynamic);
  GameObject* dragged = Ball("dragged", {0, 0, 5}, 0.5f, Body::Dynamic);
  coaster->GetComponent<Rigidbody>()->velocity = {3, 0, 0};
  dragged->GetComponent<Rigidbody>()->velocity = {3, 0, 0};
  dragged->GetComponent<Rigidbody>()->drag = 2;
  world.Step(50);
  // Without drag the speed must hold, giving 3 units in one second. Drag of 2 leaves roughly e^-2
  // of it by continuous decay, about 0.4, which is under the bound of 0.5.
  EXPECT_NEAR(coaster->GetComponent<Rigidbody>()->velocity.x, 3.0f, 1e-4f);
  EXPECT_NEAR(coaster->transform.position().x, 3.0f, 1e-3f);
  EXPECT_LT(dragged->GetComponent<Rigidbody>()->velocity.x, 0.5f);
}

TEST_F(PhysicsTest, RaycastTakesTheClosestHitOnTheMaskedLayers) {
  GameObject* block = Block("block", {3, 0, 0}, {1, 1, 1});
  GameObject* wall = Block("wall", {6, 0, 0}, {1, 4, 10}, 9, "Wall");
  RaycastHit hit;

  // The ray runs at height 1, above the block's top at 0.5, and still hits its face at x = 2.5.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject, block);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  Near(hit.point, {2.5f, 1, 0});
  Near(hit.normal, {-1, 0, 0});

  // Mask 512 has just bit 9 set, so the nearer block on layer 0 is passed over and the wall's face
  // at 5.5 is found.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit, Physics::Infinity, 512));
  EXPECT_EQ(hit.gameObject, wall);
  EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit, 5.0f, 512)) << "too short";
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit, 100, 1u << 5));

  // Heights are ignored; a collider around the origin is not hit.
  ASSERT_TRUE(Physics::Raycast({0, 7, 0}, {2, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject, block);
  ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject, wall);
  // With the height dropped this direction has length zero, so there is nothing to cast along and
  // the call reports no hit.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit)) << "straight up has no floor direction";
}

// No step runs anywhere in this test, so each query has to pick up the transform changes made just
// before it.
TEST_F(PhysicsTest, ShapesFollowTheirTransformsScaleAndTurnWithoutAStep) {
  GameObject* block = Block("block", {5, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

  // The half width grows from 0.5 to 1, which brings the near face from 4.5 to 4.0.
  block->transform.localScale = {2, 1, 2};
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);

  block->transform.SetEulerAngles({0, 45, 0});  // a corner now faces the ray
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // The turned square reaches half its diagonal towards the ray: with sides of 2 that is the
  // square root of 2, so the hit is at about 3.59.
  EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-3f);

  block->transform.SetEulerAngles({90, 0, 0});  // tipped over: seen from above it is 2 by 1
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);

  // A capsule is as wide as its wider floor axis; its height axis does not widen it.
  GameObject* pillar = world.Make("pillar");
  pillar->transform.SetPosition({0, 0, -10});
  pillar->transform.localScale = {2, 5, 1};
  pillar->AddComponent<CapsuleCollider>()->radius = 0.5f;
  ASSERT_TRUE(Physics::Raycast({-5, 0, -10}, {1, 0, 0}, hit));
  // The x scale of 2 wins over the z scale of 1 and gives a radius of 1, hence 5 - 1 = 4. Taking
  // the height scale of 5 would give 2.5 instead.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);

  // A child sphere grows with its parent's scale.
  GameObject* holder = world.Make("holder");
  holder->transform.SetPosition({0, 0, 10});
  holder->transform.localScale = {3, 3, 3};
  Ball("ball", {0, 0, 10}, 0.5f, Body::None, false, &holder->transform);
  ASSERT_TRUE(Physics::Raycast({-5, 0, 10}, {1, 0, 0}, hit));
  // The radius becomes 0.5 * 3 = 1.5, so the near edge is 3.5 from the ray's start at -5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

// A move alone shifts a round shape without projecting it again; every other change must still project it.
TEST_F(PhysicsTest, AnOffCentreSphereFollowsMovesTurnsScalesAndEditsInAnyOrder) {
  GameObject* ball = Ball("ball", {0, 0, 10}, 0.5f, Body::Kinematic);
  auto* collider = ball->GetComponent<SphereCollider>();
  // Each row changes one thing from the row before; the ray runs from x = -10 along +x to the near edge.
  const struct {
    const char* change;
    float x, yaw, scale, centerX, radius, distance;
  } cases[] = {
      {"placed", 0, 0, 1, 1, 0.5f, 10.5f},         {"moved", 2, 0, 1, 1, 0.5f, 12.5f},
      {"turned", 2, 180, 1, 1, 0.5f, 10.5f},       {"moved after turning", 4, 180, 1, 1, 0.5f, 12.5f},
      {"scaled", 4, 180, 2, 1, 0.5f, 11.0f},       {"moved after scaling", 0, 180, 2, 1, 0.5f, 7.0f},
      {"centre edited", 0, 180, 2, 0, 0.5f, 9.0f}, {"moved after the centre", 1, 180, 2, 0, 0.5f, 10.0f},
      {"radius edited", 1, 180, 2, 0, 1.0f, 9.0f}, {"moved after the radius", 2, 180, 2, 0, 1.0f, 10.0f},
  };
  // The expected distance is 10 + x + centerX * scale - radius * scale, with the centre's sign
  // flipped at yaw 180. For the row "scaled" that is 10 + 4 - 2 - 1 = 11.
  for (const auto& c : cases) {
    ball->transform.SetPosition({c.x, 0, 10});
    ball->transform.SetEulerAngles({0, c.yaw, 0});
    ball->transform.localScale = Vector3(c.scale);
    collider->center = {c.centerX, 0, 0};
    collider->radius = c.radius;
    // The step after each change lets the world store the shape, so the following row starts from
    // a stored one that has to be updated correctly.
    world.Step(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 10}, {1, 0, 0}, hit)) << c.change;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.change;
  }
}

// Under a container at the origin a collider is read from its own values, under a moved or turned one from its
// world map; going back and forth between the two must never leave the shape where the other one put it.
TEST_F(PhysicsTest, AColliderFollowsItsContainerLeavingAndComingBackToTheOrigin) {
  GameObject* pool = world.Make("pool");
  GameObject* ball = Ball("ball", {0, 0, 0}, 0.5f, Body::Kinematic, true, &pool->transform);
  // Each row the ray runs from x = -10 along +x to the ball's near edge.
  const struct {
    const char* change;
    float poolX, poolYaw, ballX, distance;
  } cases[] = {
      {"in the pool", 0, 0, 0, 9.5f},
      {"ball moved", 0, 0, 2, 11.5f},
      {"pool moved", 3, 0, 2, 14.5f},
      {"pool back", 0, 0, 2, 11.5f},
      {"pool moved again", 3, 0, 2, 14.5f},
      {"ball moved in the moved pool", 3, 0, 0, 12.5f},
      {"pool back with the ball moved", 0, 0, 0, 9.5f},
      {"pool turned", 0, 180, 2, 7.5f},
      {"pool turned back", 0, 0, 2, 11.5f},
  };
  // The near edge lies at 10 + poolX + ballX - 0.5, with ballX negated when the pool is turned by
  // 180. "pool moved" gives 10 + 3 + 2 - 0.5 = 14.5 and "pool turned" gives 10 - 2 - 0.5 = 7.5.
  for (const auto& c : cases) {
    pool->transform.localPosition = {c.poolX, 0, 0};
    pool->transform.SetEulerAngles({0, c.poolYaw, 0});
    // Local on purpose: the ball has to ride along when the pool moves or turns.
    ball->transform.localPosition = {c.ballX, 0, 0};
    world.Step(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit)) << c.change;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.change;
  }
}

TEST_F(PhysicsTest, OverlapSphereFindsExactlyTheCollidersWithinTheRadius) {
  Ball("near", {2.4f, 0, 0});                // edge at 1.9
  Ball("far", {0, 0, 2.6f});                 // edge at 2.1
  Block("face", {-2.45f, 0, 0}, {1, 1, 1});  // face at 1.95
  // The turned box reaches half its diagonal, about 0.71, towards the origin. Adding that to 2.05
  // puts the nearest corner just outside the radius of 2.
  GameObject* corner = Block("corner", {0, 0, -(2.05f + 0.5f * std::sqrt(2.0f))}, {1, 1, 1});
  corner->transform.SetEulerAngles({0, 45, 0});  // its box overlaps, its corner stays at 2.05
  Ball("inactive", {1, 0, 0})->SetActive(false);
  Ball("disabled", {-1, 0, 1})->GetComponent<SphereCollider>()->SetEnabled(false);
  Ball("walled", {0, 0, 1})->layer = 9;
  Ball("trigger", {1, 0, -1}, 0.5f, Body::None, true);

  auto names = [](const std::vector<Collider*>& found) {
    Names out;
    for (Collider* c : found) out.push_back(c->gameObject->name);
    // Sorted so that the checks depend on which colliders are found and not on their order.
    std::sort(out.begin(), out.end());
    return out;
  };
  // The query centre is 3 units up, which must change nothing. Without a mask the collider on
  // layer 9 is found too; mask 1 in the next check keeps layer 0 and drops it.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 3, 0}, 2)), (Names{"face", "near", "trigger", "walled"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2, 1)), (Names{"face", "near", "trigger"}));
  // Starts with a null entry to show that the call replaces the vector's contents. A leftover null
  // would be dereferenced by names.
  std::vector<Collider*> reused{nullptr};
  Physics::OverlapSphere({0, 0, 0}, 2, reused, 512);
  EXPECT_EQ(names(reused), Names{"walled"});
}

TEST_F(PhysicsTest, CallbackThatSwitchesObjectsTakesEffectAtOnce) {
  GameObject* arrow = Ball("arrow", {0, 0, 0}, 0.5f, Body::Kinematic, true);
  auto* stops = arrow->AddComponent<StopsAtFirstHit>();
  Contacts* a = Listen(Block("a", {10, 0, 0.3f}, {1, 1, 1}));
  Contacts* b = Listen(Block("b", {10, 0, -0.3f}, {1, 1, 1}));
  world.Step(1);
  // The first step ran with the arrow well away from both targets, so this move makes two new
  // overlaps that are handled within one step.
  arrow->transform.SetPosition({10, 0, 0});  // into both at once
  world.Step(1);
  // Both overlaps are known in the same step, yet switching the arrow off in the first callback
  // must suppress the second.
  EXPECT_EQ(stops->hits, 1);
  // The target that heard of the hit before the arrow did may keep it; the other never hears of the arrow.
  EXPECT_LE(a->triggers.size() + b->triggers.size(), 1u);

  // Destroying from a callback is safe, and the destroyed object never reports again.
  struct DestroysOther : Component {
    void OnTriggerEnter(Collider& other) override { Destroy(other.gameObject); }
  };
  GameObject* zone = Ball("zone", {20, 0, 0}, 1, Body::None, true);
  zone->AddComponent<DestroysOther>();
  Contacts* zoneHeard = Listen(zone);
  Ball("victim", {20, 0, 0.2f}, 0.5f, Body::Dynamic);
  world.Step(3);
  EXPECT_EQ(zoneHeard->triggers, Names{"victim"});
  // The victim is gone from queries as well, which leaves the zone itself as the single collider
  // found.
  EXPECT_TRUE(Physics::OverlapSphere({20, 0, 0}, 0.1f).size() == 1u);
}

// The steps cover 1, 5 and 1.8 units, each more than the wall is thick, so checking just the end
// position of a step could miss it. The ball has to rest at 5.65 before the 0.2 thick walls and at
// 5.75 before the one of no thickness.
TEST_F(PhysicsTest, FastBodiesStopAtThinWallsInsteadOfPassingThrough) {
  const struct {
    const char* what;
    float speed;  // per second; a step is 0.02 s
    float thickness;
  } cases[] = {{"twice its width per step", 50, 0.2f},
               {"ten times its width per step", 250, 0.2f},
               {"dash into a sliver", 90, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld local{1, 0.02f};
    Block("wall", {6, 0, 0}, {c.thickness, 2, 20}, 9, "Wall");
    GameObject* ball = Ball("ball", {0, 0, 0}, 0.25f, Body::Dynamic);
    Contacts* heard = Listen(ball);
    ball->AddComponent<Drive>()->velocity = {c.speed, 0, 0};
    local.Step(20);
    EXPECT_LT(ball->transform.position().x, 6.0f - 0.25f + 0.02f);
    EXPECT_GT(ball->transform.position().x, 5.0f);
    EXPECT_EQ(heard->collisions.size(), 1u) << "resting against it is one contact";
  }
}

TEST_F(PhysicsTest, HeavyBodiesShoulderLightOnesAsideAndSlidesKeepTheirAlongWallPart) {
  GameObject* heavy = Ball("heavy", {0, 0, 0}, 0.5f, Body::Dynamic);
  heavy->GetComponent<Rigidbody>()->mass = 50;
  heavy->AddComponent<Drive>()->velocity = {3, 0, 0};
  GameObject* light = Ball("light", {1.2f, 0, 0}, 0.5f, Body::Dynamic);
  world.Step(25);
  // Driven freely it would get to 3 * 0.5 s = 1.5. Pushing a body of the default mass may cost it
  // less than 0.1.
  EXPECT_GT(heavy->transform.position().x, 1.4f) << "barely slowed";
  // Touching centres are 1.0 apart, so the light ball may be overlapped by no more than 0.02.
  EXPECT_GT(light->transform.position().x, heavy->transform.position().x + 0.98f);

  // Driven diagonally into a wall: the part into it goes, the part along it stays.
  Block("wall", {0, 0, 20}, {40, 2, 1}, 9, "Wall");
  GameObject* slider = Ball("slider", {0, 0, 18}, 0.5f, Body::Dynamic);
  slider->AddComponent<Drive>()->velocity = {2, 0, 2};
  world.Step(50);
  EXPECT_NEAR(slider->transform.position().z, 19.0f, 0.02f);
  EXPECT_GT(slider->transform.position().x, 1.9f);
  // Drive sets z to 2 again before each step, so a value near 0 here shows that the contact
  // removes the inward part during the step itself. The x part must come through unchanged.
  EXPECT_NEAR(slider->GetComponent<Rigidbody>()->velocity.z, 0.0f, 1e-3f);
  EXPECT_NEAR(slider->GetComponent<Rigidbody>()->velocity.x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, FlatFacesMeetAtTwoPointsOnTheReceiversHeight) {
  Block("wall", {3, 0, 0}, {1, 2, 10}, 9, "Wall");
  GameObject* crate = world.Make("crate");
  crate->transform.SetPosition({0, 2, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
  crate->AddComponent<Drive>()->velocity = {4, 0, 0};
  Contacts* heard = Listen(crate);
  world.Step(40);
  ASSERT_EQ(heard->collisions.size(), 1u);
  const Collision& c = heard->collisions[0];
  // Two points describe the shared edge of the flat faces, seen from above; the checks below place
  // them near its ends.
  ASSERT_EQ(c.contactCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(c.contacts[i].point.x, 2.5f, 0.02f);
    // The contact takes the crate's own height of 2, although the wall stands at 0 and the solver
    // works without heights.
    EXPECT_EQ(c.contacts[i].point.y, 2.0f);
    EXPECT_LE(std::abs(c.contacts[i].point.z), 0.5f + 1e-3f);
    Near(c.contacts[i].normal, {-1, 0, 0});
  }
  // The crate's face is 1 unit wide, so points more than 0.9 apart lie close to its two corners.
  EXPECT_GT(std::abs(c.contacts[0].point.z - c.contacts[1].point.z), 0.9f);
  EXPECT_NEAR(crate->transform.position().x, 2.0f, 0.02f);
}

TEST_F(PhysicsTest, RaycastMeetsCirclesAndLeavesTheOneAroundItsOrigin) {
  Ball("ball", {4, 0, 0.5f}, 1.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // The ray passes 0.5 beside the centre of a circle of radius 1. Half the chord is sqrt(1 -
  // 0.25), about 0.87, so the hit is at 4 - 0.87 = 3.13. The normal runs from the centre to that
  // point, which explains its z of -0.5.
  EXPECT_NEAR(hit.distance, 4.0f - std::sqrt(0.75f), 1e-3f);
  Near(hit.normal, {-std::sqrt(0.75f), 0, -0.5f});
  Near(hit.point, {4.0f - std::sqrt(0.75f), 0, 0});
  EXPECT_FALSE(Physics::Raycast({4, 0, 1}, {1, 0, 0}, hit)) << "starts inside";
  // At z = 1.51 the ray is 1.01 from the centre, just beyond the radius.
  EXPECT_FALSE(Physics::Raycast({0, 0, 1.51f}, {1, 0, 0}, hit)) << "passes by";
}

TEST_F(PhysicsTest, LosingTheRigidbodyEndsATriggerPairAndRegainingItEntersAgain) {
  Contacts* zone = Listen(Ball("zone", {0, 0, 0}, 1, Body::None, true));
  GameObject* visitor = Ball("visitor", {0.5f, 0, 0}, 0.5f, Body::Kinematic);
  auto* rb = visitor->GetComponent<Rigidbody>();
  world.Step(2);
  EXPECT_EQ(zone->triggers.size(), 1u);
  // Without its body the visitor is static like the zone, and such a pair does not report. Steps
  // must run in this state for the old pair to end, so that enabling the body again counts as an
  // entry.
  rb->SetEnabled(false);
  world.Step(2);
  EXPECT_EQ(zone->triggers.size(), 1u) << "two static colliders never report";
  rb->SetEnabled(true);
  world.Step(2);
  EXPECT_EQ(zone->triggers.size(), 2u);
  // Turning solid is a new kind of pair.
  visitor->GetComponent<SphereCollider>()->isTrigger = true;
  world.Step(2);
  EXPECT_EQ(zone->triggers.size(), 3u);
}

// A rider whose mount is carried out from under the body keeps its own parent, so no step notices the move;
// when the body then goes, the rider must be let go, not left on the body (or on the next one made from it).
TEST_F(PhysicsTest, ARiderCarriedOffItsBodyIsLetGoWhenTheBodyGoes) {
  Contacts* zone = Listen(Ball("zone", {0, 0, 0}, 1, Body::None, true));
  GameObject* carrier = Ball("carrier", {5, 0, 0}, 0.5f, Body::Kinematic);
  GameObject* mount = world.Make("mount", &carrier->transform);
  GameObject* rider = Ball("rider", {5, 0, 2}, 0.5f, Body::None, false, &mount->transform);
  // This step ties the rider to the carrier's body before the hierarchy is changed underneath it.
  world.Step(1);
  mount->transform.SetParent(nullptr);
  rider->transform.SetPosition({0.5f, 0, 0});
  carrier->GetComponent<Rigidbody>()->SetEnabled(false);
  // Made after the carrier's body has gone, so a rider still holding on to the old one could end
  // up attached to this one and would then report to the zone.
  Ball("newcomer", {9, 0, 0}, 0.5f, Body::Kinematic);
  world.Step(2);
  EXPECT_TRUE(zone->triggers.empty()) << "a static collider inside a static zone never reports";
}

TEST_F(PhysicsTest, SameSceneBuiltTwiceEndsTheSame) {
  auto run = [](std::vector<Vector3>& out) {
    TestWorld local{1, 0.02f};
    std::vector<GameObject*> balls;
    GameObject* wall = local.Make("wall");
    wall->transform.SetPosition({5, 0, 0});
    wall->AddComponent<BoxCollider>()->size = {1, 2, 12};
    for (int i = 0; i < 12; ++i) {
      // Spread over the heap between builds, so addresses differ.
      std::vector<std::unique_ptr<int>> spacer(static_cast<std::size_t>(i * 7 + out.size() % 5 + 1));
      for (auto& s : spacer) s = std::make_unique<int>(i);
      GameObject* b = local.Make("ball");
      // Columns and rows are 0.9 apart while the diameter is 1, so neighbours overlap at the
      // start. The solver has to separate them, which brings out any dependence on the order of
      // pairs.
      b->transform.SetPosition({static_cast<float>(i % 3) * 0.9f, 0, static_cast<float>(i / 3) * 0.9f - 1.5f});
      b->AddComponent<Rigidbody>()->mass = 1.0f + static_cast<float>(i % 4);
      b->AddComponent<SphereCollider>()->radius = 0.5f;
      // Neighbouring indices drift in opposite z directions and so keep rubbing against each other
      // while they press towards the wall.
      b->AddComponent<Drive>()->velocity = {3, 0, i % 2 ? 1.0f : -1.0f};
      balls.push_back(b);
    }
    local.Step(80);
    out.clear();
    for (GameObject* b : balls) out.push_back(b->transform.position());
  };
  // The second vector starts with one element, which makes out.size() % 5 in the lambda 1 instead
  // of 0. The two builds thus allocate different numbers of spacers.
  std::vector<Vector3> first, second{Vector3(0)};
  run(first);
  run(second);
  ASSERT_EQ(first.size(), second.size());
  // Compared exactly, without tolerance: the same scene has to give the same floats.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "ball " << i;
  for (const Vector3& p : first) EXPECT_LT(p.x, 4.5f - 0.5f + 0.02f) << "held by the wall";
}

TEST_F(PhysicsTest, ABrokenVelocityLeavesTheBodyWhereItWas) {
  for (const float broken : {std::nanf(""), Physics::Infinity}) {
    SCOPED_TRACE(broken);
    TestWorld local{1, 0.02f};
    GameObject* ball = Ball("ball", {1, 0, 2}, 0.5f, Body::Dynamic);
    // Starts 0.8 away, so it overlaps the ball with the broken velocity and the two are solved
    // against each other.
    GameObject* other = Ball("other", {1.8f, 0, 2}, 0.5f, Body::Dynamic);
    ball->GetComponent<Rigidbody>()->velocity = {broken, 0, 0};
    local.Step(3);
    const Vector3 at = ball->transform.position();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
    // The overlap lies along x and may push the ball that way, so x is merely checked to be
    // finite, while z has no reason to change.
    EXPECT_NEAR(at.z, 2.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(other->transform.position().x)) << "nor spoils its neighbours";
  }
}

namespace {
// Sets its body's velocity towards a point every step, as a chasing agent does.
struct Chase : Component {
  Vector3 target{0, 0, 0};
  float speed = 4;
  void FixedUpdate() override {
    Vector3 d = target - transform->position();
    d.y = 0;
    const float len = glm::length(d);
    // Scales the offset to the wanted speed. At the target the length goes to zero and the
    // division would yield values that are not finite, so the body is told to stand still instead.
    GetComponent<Rigidbody>()->velocity = len > 1e-4f ? d * (speed / len) : Vector3(0);
  }
};
}  // namespace

TEST_F(PhysicsTest, ACrowdDrivenIntoACornerHoldsApart) {
  // Walls along x = 0 and z = 0; the crowd presses towards the corner between them.
  Block("wallX", {-0.5f, 0, 10}, {1, 2, 22}, 9, "Wall");
  Block("wallZ", {10, 0, -0.5f}, {22, 2, 1}, 9, "Wall");
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 40; ++i) {
    GameObject* o =
        Ball("c" + std::to_string(i), {2.0f + 1.3f * (i % 8), 0, 2.0f + 1.3f * (i / 8)}, 0.5f, Body::Dynamic);
    // The default target is the origin, exactly where the inner faces of the two walls meet, so no
    // circle can reach it and the crowd keeps pressing.
    o->AddComponent<Chase>();
    crowd.push_back(o);
  }
  // The farthest circle starts about 13 units away and needs some 3.3 s at speed 4, so the whole
  // crowd has time to press together.
  world.StepSeconds(5);

  float worstPair = 0, worstWall = 0;
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    const Vector3 p = crowd[i]->transform.position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    // A circle touching a wall has its centre 0.5 from it, so 0.5 minus the coordinate is how deep
    // it has sunk in. Circles still clear of the wall give a negative value and do not count.
    worstWall = std::max({worstWall, 0.5f - p.x, 0.5f - p.z});
    for (std::size_t j = i + 1; j < crowd.size(); ++j) {
      const Vector3 q = crowd[j]->transform.position();
      // Touching centres are 1.0 apart, so this is the overlap of the pair. Pairs may give way up
      // to 0.1 under pressure, while the walls are held to 0.02.
      worstPair = std::max(worstPair, 1.0f - glm::length(Vector2(p.x - q.x, p.z - q.z)));
    }
  }
  EXPECT_LT(worstPair, 0.1f);
  EXPECT_LT(worstWall, 0.02f);
}

TEST_F(PhysicsTest, CirclesPushedInTheOpenSlideAsideFromAKinematicBody) {
  // A kinematic boulder ploughs through a loose line of circles: they end beside its path, not riding on it.
  GameObject* boulder = Ball("boulder", {0, 0, 0}, 1.0f, Body::Kinematic);
  std::vector<GameObject*> line;
  for (const float x : {-0.9f, -0.5f, -0.15f, 0.2f, 0.6f})
    line.push_back(Ball("at " + std::to_string(x), {x, 0, 2.5f}, 0.3f, Body::Dynamic));
  for (int i = 0; i < 150; ++i) {
    // The boulder is moved through its transform by 0.08 a step, which makes 12 units over the
    // loop and takes it far past the line at z = 2.5.
    boulder->transform.localPosition.z += 4 * 0.02f;
    world.Step();
  }
  for (GameObject* o : line) {
    const Vector3 p = o->transform.position();
    // A circle passes if it has cleared the path, where the two radii add up to 1.3, or if the
    // boulder has already gone by. One that stays in front near the middle is being carried along.
    EXPECT_TRUE(std::abs(p.x) > 1.0f + 0.3f - 0.02f || p.z < boulder->transform.position().z)
        << o->name << " rides the boulder at x " << p.x;
    // Checked for each circle wherever it ended up, so none may remain sunk into the boulder.
    EXPECT_GT(glm::length(Vector2(p.x, p.z - boulder->transform.position().z)), 1.3f - 0.02f) << o->name;
  }
}

TEST_F(PhysicsTest, ShapesThatAreNotFiniteAreLeftOutWithOneLineAndComeBackOnceMended) {
  for (const float broken : {std::nanf(""), Physics::Infinity, -Physics::Infinity}) {
    SCOPED_TRACE(broken);
    LogRecorder log;
    TestWorld local{1, 0.02f};
    // Broken ones on either side of the wall along the sweep, a static block and a dynamic ball.
    GameObject* lost = Block("lost", {broken, 0, 0}, {1, 2, 1});
    GameObject* stray = Ball("stray", {0, 0, broken}, 0.5f, Body::Dynamic);
    Block("wall", {6, 0, 0}, {1, 2, 20}, 9, "Wall");
    GameObject* ball = Ball("ball", {0, 0, 0}, 0.5f, Body::Dynamic);
    Contacts* heard = Listen(ball);
    ball->AddComponent<Drive>()->velocity = {8, 0, 0};
    local.Step(60);
    // The wall's face is at 5.5, less the radius of 0.5. Shapes without usable positions must not
    // disturb the sweep that finds this contact.
    EXPECT_NEAR(ball->transform.position().x, 5.0f, 0.02f) << "the wall still holds";
    ASSERT_EQ(heard->collisions.size(), 1u);
    EXPECT_EQ(heard->collisions[0].gameObject->name, "wall");
    std::size_t lines = 0;
    for (const std::string& l : log.Lines()) lines += l.find("left out of the step") != std::string::npos;
    // Two broken shapes over 60 steps: repeating the message in each step would give many more
    // lines than 2.
    EXPECT_EQ(lines, 2u) << "one line each, not one a step";

    // Mended, the block is in the world again: the ball driven back meets it.
    lost->transform.SetPosition({-3, 0, 0});
    stray->SetActive(false);
    ball->GetComponent<Drive>()->velocity = {-8, 0, 0};
    local.Step(60);
    EXPECT_NEAR(ball->transform.position().x, -2.0f, 0.02f);
    EXPECT_EQ(heard->collisions.back().gameObject->name, "lost");
  }
}
