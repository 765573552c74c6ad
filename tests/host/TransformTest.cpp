#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "host/time/Random.h"
#include "tests/support/TestWorld.h"

namespace {
// The tolerance is absolute and applies per component, which suits the small coordinates used
// here.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, YawTurnsForwardTowardsTheHeading) {
  // A heading of h degrees is (sin h, 0, cos h); right stays a quarter turn clockwise seen from above.
  for (float h : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, -45.0f}) {
    // For h = 90 the forward axis (0, 0, 1) becomes (1, 0, 0) and the right axis (1, 0, 0) becomes
    // (0, 0, -1).
    const Quaternion q = Math::Euler(0, h, 0);
    const float r = h * Math::Deg2Rad;
    ExpectNear(q * Vector3(0, 0, 1), {std::sin(r), 0, std::cos(r)});
    ExpectNear(q * Vector3(1, 0, 0), {std::cos(r), 0, -std::sin(r)});
  }
  ExpectNear(Math::Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0});  // positive pitch looks down
  ExpectNear(Math::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 300, 0}, {350, 90, 15}, {80, 200, 340}};
  for (const Vector3& e : cases) {
    // Different angle triples can describe the same rotation, so the angles are turned back into a
    // quaternion and compared there rather than number by number.
    const Vector3 back = Math::EulerAngles(Math::Euler(e));
    const Quaternion a = Math::Euler(e), b = Math::Euler(back);
    // q and -q are the same rotation, hence the absolute value: a dot product of 1 or -1 means
    // they agree.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(back[i] >= 0 && back[i] < 360);
  }
  // Straight up is the pole, where yaw and roll turn about the same line and could be traded for
  // each other. The result must settle on yaw 0 and roll 0, with -90 reported as 270; precision is
  // poorer there, so the tolerance is wider.
  ExpectNear(Math::EulerAngles(Math::Euler(-90, 0, 0)), {270, 0, 0}, 1e-3f);
}

TEST(Transform, EulerIsTheProductOfItsAxisTurnsBitForBit) {
  // Turns feed the simulation: the shortcuts for a first turn about x or z must give the product's exact bits
  // (the yaw, when there is one, starts the product as it is).
  auto product = [](const Vector3& d) {
    Quaternion q(1, 0, 0, 0);
    if (d.y != 0) q = glm::angleAxis(d.y * Math::Deg2Rad, Vector3(0, 1, 0));
    if (d.x != 0) q = q * glm::angleAxis(d.x * Math::Deg2Rad, Vector3(1, 0, 0));
    if (d.z != 0) q = q * glm::angleAxis(d.z * Math::Deg2Rad, Vector3(0, 0, 1));
    return q;
  };
  const float angles[] = {0.0f, -0.0f, 10, -25, 179.9f, -180, 270, 359, 720, 1e-30f, -1e-30f, 12345.6f};
  for (float x : angles)
    for (float z : angles)
      for (float y : {0.0f, -40.0f, 200.0f}) {
        const Vector3 d(x, y, z);
        const Quaternion got = Math::Euler(d), want = product(d);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof(Quaternion)), 0) << x << " " << y << " " << z;
      }
}

TEST(Transform, ParentingKeepsWorldPlacementOrLocalValues) {
  TestWorld w;
  GameObject* parent = w.Make("parent");
  parent->transform.localPosition = {10, 0, 5};
  parent->transform.SetEulerAngles({0, 90, 0});
  parent->transform.localScale = {2, 2, 2};
  GameObject* child = w.Make("child");
  child->transform.localPosition = {1, 0, 0};

  // With true the child stays where it is in the world, so its local scale becomes 1 / 2 = 0.5
  // under a parent scaled by 2.
  child->transform.SetParent(&parent->transform, true);
  ExpectNear(child->transform.position(), {1, 0, 0});
  ExpectNear(child->transform.localScale, {0.5f, 0.5f, 0.5f});

  // Detaching without the second argument keeps the world placement, so the local position is (1,
  // 0, 0) again before the child is attached with its local values kept.
  child->transform.SetParent(nullptr);
  child->transform.SetParent(&parent->transform, false);
  ExpectNear(child->transform.localPosition, {1, 0, 0});
  // Local +x of a parent turned 90 degrees and scaled 2 is world -z, twice as far.
  ExpectNear(child->transform.position(), {10, 0, 3});
  ExpectNear(child->transform.forward(), {1, 0, 0});

  const Vector3 p(3, 4, -2);
  ExpectNear(child->transform.InverseTransformPoint(child->transform.TransformPoint(p)), p);
  // A direction takes the turn but not the scale: it matches the unit forward axis although the
  // parent is scaled by 2.
  ExpectNear(child->transform.TransformDirection(Vector3(0, 0, 1)), child->transform.forward());
}

TEST(Transform, TranslateAndRotateInOwnOrWorldAxes) {
  TestWorld w;
  Transform& t = w.Make("t")->transform;
  t.SetEulerAngles({0, 90, 0});
  t.Translate({0, 0, 2});  // own forward is world +x
  ExpectNear(t.position(), {2, 0, 0});
  t.Translate({0, 0, 2}, Space::World);
  ExpectNear(t.position(), {2, 0, 2});
  // Another 90 degrees about its own y axis makes 180, so forward is now world -z.
  t.Rotate({0, 90, 0});
  ExpectNear(t.forward(), {0, 0, -1});
  // The target is a point, not a direction: from (2, 0, 2) to (2, 0, 10) is straight along +z.
  t.LookAt({2, 0, 10});
  ExpectNear(t.forward(), {0, 0, 1});
}

TEST(Transform, UnturnedMovesAndInverseMapsGiveTheRotationMathsBits) {
  // Moves of unturned objects (bullets) and inverse maps through unturned parents (health bars) skip the
  // rotation math; positions feed the simulation, so the shortcut must not change a bit. A -0 step from a -0
  // position is where the rotation's zero terms decide the sign.
  const float inf = std::numeric_limits<float>::infinity();
  const Vector3 steps[] = {{0.25f, 0, -3}, {-0.0f, 1, 1}, {-0.0f, -0.0f, -0.0f}, {1e-40f, -1e30f, 7}, {inf, 1, 0}};
  const Vector3 starts[] = {{-0.0f, 0, 1}, {0, -0.0f, 5}, {2, 3, 4}};
  const Quaternion turns[] = {{1, 0, 0, 0}, {1, -0.0f, 0, -0.0f}, Math::Euler(0, 30, 0)};
  auto same = [](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; };
  TestWorld w;
  Transform& t = w.Make("t")->transform;
  for (const Quaternion& q : turns)
    for (const Vector3& from : starts)
      for (const Vector3& d : steps) {
        t.localRotation = q;
        t.localPosition = from;
        t.Translate(d);
        Vector3 want = from;
        want += q * d;
        EXPECT_TRUE(same(t.localPosition, want)) << q.x << " " << from.x << " " << d.x << " " << d.y;

        t.localPosition = from;
        const Vector3 unrotated = glm::inverse(q) * (d - from);
        const Vector3 back = t.InverseTransformPoint(d);
        EXPECT_TRUE(same(back, unrotated / Vector3(1))) << q.x << " " << from.x << " " << d.x << " " << d.y;
      }
}

TEST(Transform, SetPositionMapsThroughContainersAndMovedParentsAlike) {
  // Placing an object skips the containers at the origin on its way up; it must land where the whole inverse
  // map puts it, whatever mix of the two lies above.
  const std::vector<std::vector<bool>> chains = {
      {}, {true}, {false}, {false, true}, {true, false}, {true, false, true}};
  for (const std::vector<bool>& moved : chains) {
    TestWorld w;
    Transform* parent = nullptr;
    for (bool m : moved) {
      Transform& t = w.Make("level", parent)->transform;
      if (m) {
        t.localPosition = {3, -1, 2};
        t.localRotation = Math::Euler(0, 40, 10);
        t.localScale = {2, 2, 0.5f};
      }
      parent = &t;
    }
    Transform& child = w.Make("child", parent)->transform;
    const Vector3 target(5, 1, -7);
    child.SetPosition(target);
    const Vector3 want = parent ? parent->InverseTransformPoint(target) : target;
    EXPECT_EQ(std::memcmp(&child.localPosition, &want, sizeof(Vector3)), 0) << moved.size();
    ExpectNear(child.position(), target, 1e-4f);
  }
}

TEST(Transform, FindAndComponentSearchFollowTheHierarchy) {
  struct Tagged : Component {};
  TestWorld w;
  GameObject* root = w.Make("root");
  GameObject* a = w.Make("a", &root->transform);
  GameObject* b = w.Make("b", &a->transform);
  b->AddComponent<Tagged>();
  // The path starts below the object it is called on, so "root" is not part of it.
  EXPECT_EQ(root->transform.Find("a/b"), &b->transform);
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(), b->GetComponent<Tagged>());
  // The upward search begins with the object itself.
  EXPECT_EQ(b->GetComponentInParent<Tagged>(), b->GetComponent<Tagged>());
  // Switching off a hides b as well, though b itself was not touched; the searches go by the whole
  // chain of ancestors unless told to include inactive objects.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Tagged>(true).size(), 1u);
  EXPECT_EQ(GameObject::Find("b"), nullptr) << "Find sees only active objects";
}

// The world map is cached; game code writes the local fields directly, and every read must still see the
// write, whoever made it: the object itself, an ancestor, or a change of parent.
TEST(Transform, WorldPlacementFollowsEveryWriteThroughTheCache) {
  TestWorld world;
  GameObject* root = world.Make("root");
  GameObject* mid = world.Make("mid", &root->transform);
  GameObject* leaf = world.Make("leaf", &mid->transform);
  leaf->transform.localPosition = {1, 0, 0};
  ExpectNear(leaf->transform.position(), {1, 0, 0});

  const std::uint32_t still = leaf->transform.worldVersion();
  ExpectNear(leaf->transform.position(), {1, 0, 0});
  EXPECT_EQ(leaf->transform.worldVersion(), still) << "reading again works nothing out again";

  mid->transform.localRotation = Math::Euler(0, 90, 0);
  {
    SCOPED_TRACE("a parent's turn");
    ExpectNear(leaf->transform.position(), {0, 0, -1});
  }
  root->transform.localPosition = {0, 5, 0};
  {
    SCOPED_TRACE("a grandparent's move");
    ExpectNear(leaf->transform.position(), {0, 5, -1});
  }
  root->transform.localScale = {2, 2, 2};
  {
    SCOPED_TRACE("a grandparent's scale");
    ExpectNear(leaf->transform.position(), {0, 5, -2});
  }
  EXPECT_GT(leaf->transform.worldVersion(), still);
  ExpectNear(leaf->transform.forward(), {1, 0, 0});
  // A move alone keeps the cached turn and stretch, so it must still pass through the ancestors' map.
  leaf->transform.localPosition = {0, 0, 1};
  {
    SCOPED_TRACE("a move alone under a turned, scaled parent");
    ExpectNear(leaf->transform.position(), {2, 5, 0});
  }
  leaf->transform.localPosition = {1, 0, 0};
  mid->transform.localPosition = {0, 0, 1};
  {
    SCOPED_TRACE("a move here and above at once");
    ExpectNear(leaf->transform.position(), {0, 5, 0});
  }
  mid->transform.localPosition = {0, 0, 0};

  leaf->transform.SetParent(nullptr, false);
  {
    SCOPED_TRACE("out from under them, its local values stand alone");
    ExpectNear(leaf->transform.position(), {1, 0, 0});
  }
  leaf->transform.SetParent(&mid->transform, false);
  ExpectNear(leaf->transform.position(), {0, 5, -2});
  ExpectNear(leaf->transform.TransformPoint({0, 0, 1}), {2, 5, -2});

  // A broken value is never cached as if it were a placement.
  mid->transform.localPosition.x = std::nanf("");
  EXPECT_TRUE(std::isnan(leaf->transform.position().x));
  mid->transform.localPosition.x = 0;
  ExpectNear(leaf->transform.position(), {0, 5, -2});
}

TEST(Random, RangesAndSeeds) {
  TestWorld w(7);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    // The integer range leaves out its upper bound, so 3 would index past seen; the float range
    // below may return both of its ends.
    const int v = Random::Range(0, 3);
    ASSERT_TRUE(v >= 0 && v < 3);
    seen[v]++;
    const float f = Random::Range(-2.0f, 2.0f);
    ASSERT_TRUE(f >= -2.0f && f <= 2.0f);
    ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f);
    ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
  }
  // About 1000 hits are expected per value, so 800 leaves wide room for chance and still catches a
  // skewed range.
  for (int c : seen) EXPECT_GT(c, 800);
  // An empty range gives its lower bound, and a range one wide has a single possible value.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(-3, -2), -3);

  Random::InitState(42);
  const int a = Random::Range(0, 1000000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
