/*
 * Tests path finding and agent movement on a walled floor. The fixture puts up the walls, Build
 * turns the colliders under the arena into a mesh, Agent sends a walker off and Arrives steps the
 * world until it is there. Extra walls must stand before Build is called to be part of the mesh,
 * while obstacles can also be switched on afterwards. The last test asks for routes directly,
 * without an agent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/log/Log.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/navigation/Navigation.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace {
// Projects onto the floor plane: the y of the result is the world's z, and height is dropped.
Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

struct Push : Component {
  Vector3 velocity{0, 0, 0};
  // Sets the velocity anew in each fixed step, so the push goes on after a collision has changed
  // it. The object needs a Rigidbody.
  void FixedUpdate() override { GetComponent<Rigidbody>()->velocity = velocity; }
};

// A 20 x 20 floor closed by walls on layer 9.
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arena = world.Make("arena");
    Wall({0, 0, 10}, {21, 2, 1});
    Wall({0, 0, -10}, {21, 2, 1});
    Wall({10, 0, 0}, {1, 2, 21});
    Wall({-10, 0, 0}, {1, 2, 21});
  }
  GameObject* Wall(Vector3 at, Vector3 size) {
    // The parent matters, because Build collects colliders from the arena only. A wall centred at
    // 10 with thickness 1 has its inner face at 9.5.
    GameObject* w = world.Make("wall", &arena->transform);
    w->transform.SetPosition(at);
    w->tag = "Wall";
    w->layer = 9;
    w->AddComponent<BoxCollider>()->size = size;
    return w;
  }
  bool Build() {
    NavMeshSource source;
    source.floorMin = {-10, -10};
    source.floorMax = {10, 10};
    source.AddColliders(*arena);
    return NavMesh::Build(source);
  }
  NavMeshAgent* Agent(Vector3 at, float speed, Vector3 target) {
    GameObject* o = world.Make("agent");
    o->transform.SetPosition(at);
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->speed = speed;
    // The destination may be set before a mesh exists; the agent then stands until one is built.
    agent->SetDestination(target);
    return agent;
  }
  // Steps until the agent stands within reach of its destination, calling watch every frame.
  bool Arrives(
      NavMeshAgent* agent, int maxFrames, const std::function<void()>& watch = [] {}) {
    return world.RunUntil(
        [&] {
          // Runs before the distance check, so the frame of arrival is watched too.
          watch();
          return glm::distance(Flat(agent->transform->position()), Flat(agent->destination())) < 0.3f;
        },
        maxFrames);
  }

  TestWorld world;
  GameObject* arena = nullptr;
};
}  // namespace

TEST_F(NavigationTest, AgentReachesATargetBehindABlockWithoutEnteringIt) {
  // The block covers x -1 to 1 and z -7 to 7, which leaves a gap of 2.5 units to the wall face at
  // either end.
  const GameObject* block = Wall({0, 0, 0}, {2, 2, 14});
  ASSERT_TRUE(Build());
  NavMeshAgent* agent = Agent({-6, 1, 0}, 5, {6, 0, 0});
  const FloorShape blockShape = block->GetComponent<BoxCollider>()->floorShape();
  float closest = 1e9f;
  ASSERT_TRUE(Arrives(agent, 600,
                      [&] { closest = std::min(closest, blockShape.DistanceTo(Flat(agent->transform->position()))); }));
  EXPECT_GT(closest, 0.1f) << "the path kept clear of the block";
  EXPECT_EQ(agent->transform->position().y, 1.0f) << "agents move on the floor plane only";
}

TEST_F(NavigationTest, StoppedOrSpeedlessAgentStands) {
  ASSERT_TRUE(Build());
  for (bool byStop : {false, true}) {
    SCOPED_TRACE(byStop ? "isStopped" : "speed 0");
    NavMeshAgent* agent = Agent({-5, 0, 0}, byStop ? 3.0f : 0.0f, {5, 0, 0});
    agent->isStopped = byStop;
    world.Step(60);
    // An exact comparison: a standing agent must not drift at all in 60 frames.
    EXPECT_EQ(agent->transform->position(), Vector3(-5, 0, 0));
    agent->speed = 3;
    agent->isStopped = false;
    world.Step(30);
    // Half a second at speed 3 is 1.5 units, to about x -3.5, so the bound leaves some room.
    EXPECT_GT(agent->transform->position().x, -4.0f);
    EXPECT_NEAR(glm::length(agent->velocity()), 3.0f, 0.01f);
    // Warp moves the agent at once and keeps its destination, as the arrival below shows.
    agent->Warp({-5, 0, 6});
    EXPECT_EQ(agent->transform->position(), Vector3(-5, 0, 6));
    EXPECT_TRUE(Arrives(agent, 300)) << "walks on from where it was put";
    agent->gameObject->SetActive(false);
  }
}

TEST_F(NavigationTest, EnabledObstacleIsWalkedAround) {
  const struct {
    const char* what;
    bool enabled, beforeBuild;
    float minClearance, maxClearance;
  } cases[] = {
      {"enabled after the build", true, false, 1.5f - 0.02f, 1e9f},
      {"enabled when the mesh is built", true, true, 1.5f - 0.02f, 1e9f},
      {"disabled", false, false, 0.0f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* post = world.Make("post");
    auto* obstacle = post->AddComponent<NavMeshObstacle>();
    obstacle->radius = 1;
    // Sets the state the mesh is built with; the call after Build sets the final one. Only in the
    // first case do the two differ.
    obstacle->SetEnabled(c.enabled && c.beforeBuild);
    ASSERT_TRUE(Build());
    obstacle->SetEnabled(c.enabled);
    // The straight line to the target passes within 0.05 of the post's centre. A disabled post
    // thus gives a closest distance near 0, while an enabled one of radius 1 must keep the agent's
    // centre 1.5 away, less 0.02 of tolerance.
    NavMeshAgent* agent = Agent({-6, 0, 0.05f}, 4, {6, 0, 0});
    float closest = 1e9f;
    ASSERT_TRUE(
        Arrives(agent, 600, [&] { closest = std::min(closest, glm::length(Flat(agent->transform->position()))); }));
    EXPECT_GE(closest, c.minClearance);
    EXPECT_LE(closest, c.maxClearance);
    // Removes the post so that it cannot affect the next case.
    Destroy(post);
    Destroy(agent->gameObject);
  }
}

TEST_F(NavigationTest, AgentWalkAndBodyVelocityAddUpAndWallsStopBoth) {
  ASSERT_TRUE(Build());
  NavMeshAgent* agent = Agent({-8, 0, 0}, 2, {8, 0, 0});
  GameObject* enemy = agent->gameObject;
  enemy->AddComponent<Rigidbody>();
  enemy->AddComponent<SphereCollider>()->radius = 0.5f;
  enemy->AddComponent<Push>()->velocity = {0, 0, 3};

  // After one second, walking at 2 leads from x -8 to -6 and the push of 3 leads to z 3.
  world.StepSeconds(1);
  EXPECT_NEAR(enemy->transform.position().x, -6.0f, 0.2f);
  EXPECT_NEAR(enemy->transform.position().z, 3.0f, 0.2f);
  float farthest = 0;
  // Three more seconds of pushing would reach z 12 without a wall. The sphere's radius of 0.5
  // against the face at 9.5 holds the centre at 9.
  for (int i = 0; i < 180; ++i) {
    world.Step();
    farthest = std::max(farthest, enemy->transform.position().z);
  }
  EXPECT_LT(farthest, 9.0f + 0.01f) << "the wall (face at 9.5) stops the push";
  EXPECT_GT(enemy->transform.position().z, 8.8f);
  EXPECT_GT(enemy->transform.position().x, -2.0f) << "the walk goes on beside the wall";
}

TEST_F(NavigationTest, BuildWithNothingWalkableIsRefusedAndKeepsTheOldMesh) {
  std::vector<std::string> lines;
  Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  NavMeshAgent* agent = Agent({-5, 0, 0}, 4, {5, 0, 0});
  world.Step(30);
  EXPECT_EQ(agent->transform->position(), Vector3(-5, 0, 0)) << "no mesh yet: it stands";

  ASSERT_TRUE(Build());
  // A default source has an empty floor rectangle. The second refusal below has a proper floor,
  // but a 30 x 30 box covers all of its 20 x 20.
  EXPECT_FALSE(NavMesh::Build(NavMeshSource{}));
  NavMeshSource covered;
  covered.floorMin = {-10, -10};
  covered.floorMax = {10, 10};
  covered.AddBox({0, 0, 0}, {30, 2, 30});
  EXPECT_FALSE(NavMesh::Build(covered));
  // The sink refers to the local vector and must be taken out before that goes away.
  Log::SetSink({});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "navigation mesh not built: the floor rectangle is empty");
  EXPECT_EQ(lines[1], "navigation mesh not built: nothing walkable is left");
  // The agent can only get there on the mesh from the successful build, so the refused ones have
  // not replaced it.
  EXPECT_TRUE(Arrives(agent, 300));
}

TEST_F(NavigationTest, RouteTurnsRoundBlocksAndEndsAtTheNearestWalkableSpot) {
  Navigation& nav = *world.engine().navigation;
  Vector2 corners[8];
  EXPECT_EQ(nav.Route({-6, 0, 0}, {6, 0, 0}, corners, 8), 0) << "no mesh yet";
  const FloorShape block = Wall({0, 0, 0}, {2, 2, 14})->GetComponent<BoxCollider>()->floorShape();
  ASSERT_TRUE(Build());
  const struct {
    const char* what;
    Vector3 from, to;
    int max;
    int minCorners, maxCorners;
    Vector2 end;  // where the last corner lies when the whole walk is given
  } cases[] = {
      {"round the block", {-6, 0, 0}, {6, 0, 0}, 8, 3, 5, {6, 0}},
      {"only the first corners", {-6, 0, 0}, {6, 0, 0}, 1, 1, 1, {0, 0}},
      {"in plain view", {-6, 0, 8.5f}, {6, 0, 8.5f}, 8, 1, 1, {6, 8.5f}},
      {"goal inside the block", {-6, 0, 0}, {-0.5f, 0, 0}, 8, 1, 1, {-1.5f, 0}},
      {"goal outside the arena", {-6, 0, 0}, {40, 0, 0}, 8, 0, 0, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Returns how many corners were written, at most max. The start is not among them, so a goal
    // in plain view gives 1, and 0 means there is no route.
    const int n = nav.Route(c.from, c.to, corners, c.max);
    EXPECT_GE(n, c.minCorners);
    EXPECT_LE(n, c.maxCorners);
    if (n == 0) continue;
    // Every leg keeps clear of the block.
    Vector2 at = Flat(c.from);
    for (int i = 0; i < n; ++i) {
      // Samples each leg in steps of a twentieth, since corners that are clear do not prove that
      // the line between them is.
      for (float t = 0; t <= 1; t += 0.05f) EXPECT_GT(block.DistanceTo(glm::mix(at, corners[i], t)), 0.3f) << i;
      at = corners[i];
    }
    // A full array may have cut the walk short, so the last corner is compared with the end only
    // when there was space left. For the goal inside the block that end is x -1.5, half a unit off
    // its face at -1.
    if (n < c.max) {
      EXPECT_LT(glm::distance(corners[n - 1], c.end), 0.35f);
    }
  }
}
