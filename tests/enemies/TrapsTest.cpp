// The traps: the saw's bounce and cuts, the crossbow's shot cycle and bolt, their stage damage, the
// crossbow's navigation obstacle and the path finder's steering.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "content/traps/TrapTemplates.h"
#include "enemies/traps/CrossBow.h"
#include "enemies/traps/CrossBowArrow.h"
#include "enemies/traps/PathFinder.h"
#include "enemies/traps/Saw.h"
#include "host/animation/Animator.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/time/Time.h"
#include "progress/DataManager.h"
#include "tests/player/HeroWorld.h"
#include "tests/support/TestWorld.h"

namespace {
constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Yaw is measured from +z towards +x: 0 gives (0, 0, 1), 90 gives (1, 0, 0) and -120 gives about
// (-0.87, 0, -0.5).
Vector3 Heading(float yawDegrees) { return Math::Euler(0, yawDegrees, 0) * Vector3(0, 0, 1); }

// Counts physics steps, to measure what moves by the step.
class StepCounter : public Component {
 public:
  // Counted on the moving object itself, because a frame need not contain exactly one physics
  // step; a distance per step can't be worked out from the number of frames.
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// The size is the full extent and `at` is the centre, so a wall 1 thick at x = 10 has its near
// face at 9.5. The tag is what the tests vary to see which surfaces a trap reacts to.
GameObject* Block(TestWorld& w, const char* tag, Vector3 at, Vector3 size, float yaw = 0) {
  GameObject* block = w.Make(tag);
  block->tag = Name(tag);
  block->layer = 9;
  block->transform.SetPosition(at);
  block->transform.SetRotation(Math::Euler(0, yaw, 0));
  block->AddComponent<BoxCollider>()->size = size;
  return block;
}
}  // namespace

// Traps on a bare floor, with the progress store and the battle controller as bare records.
class Traps : public ::testing::Test {
 protected:
  // The records object is switched off before its components are added, so that they serve as
  // plain data and don't start running; the static instances are therefore set by hand. The
  // templates go in last because they are written into `game`: obstacles[0] is the saw and
  // obstacles[1] the crossbow.
  Traps() {
    GameObject* records = w.Make("Records");
    records->SetActive(false);
    data = records->AddComponent<DataManager>();
    DataManager::instance = data;
    game = records->AddComponent<GameManager>();
    GameManager::instance = game;
    FillTrapTemplates(*game);
  }
  // The instances are static and outlive the fixture. They are cleared here, before the member `w`
  // is destroyed, so that no later test finds a pointer to a dead object.
  ~Traps() override {
    DataManager::instance = nullptr;
    GameManager::instance = nullptr;
  }

  // A saw standing at `at`, past its first frame, heading along `dir`.
  Saw* MakeSaw(Vector3 at, Vector3 dir) {
    GameObject* obj = w.Spawn(game->obstacles[0]);
    obj->transform.SetPosition(at);
    Saw* saw = obj->GetComponent<Saw>();
    w.Step();
    // Set only after the first frame, so that nothing the saw does as it starts can replace the
    // heading under test.
    saw->dir = dir;
    return saw;
  }
  // Unlike MakeSaw this takes no frame, so a caller that depends on the crossbow having started
  // must step the world first. The root goes two units below the given floor spot.
  CrossBow* MakeCrossBow(Vector3 floorSpot, float yaw = 0) {
    GameObject* obj = Instantiate(game->obstacles[1], floorSpot + Vector3(0, -2, 0), Math::Euler(0, yaw, 0));
    return obj->GetComponent<CrossBow>();
  }
  // The same bolt object is shot, brought back and shot again, so the pointer stays good across
  // shots.
  static CrossBowArrow* Bolt(const CrossBow* crossbow) { return crossbow->arrow->GetComponent<CrossBowArrow>(); }

  TestWorld w;
  DataManager* data = nullptr;
  GameManager* game = nullptr;
};

struct BounceCase {
  const char* name;
  const char* tag;
  float wallYaw;    // the wall's turn; its face looks along -x turned by this
  float incidence;  // degrees between the heading and the face's inward direction
  // False for a tag the saw should ignore; the heading must then stay as it was.
  bool bounces;
  friend void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }
};

class SawBounce : public Traps, public ::testing::WithParamInterface<BounceCase> {};

// For AngledWall the inward direction is (1, 0, 0) and the heading is at yaw 130, about (0.77, 0,
// -0.64). The mirrored heading is (-0.77, 0, -0.64): only the part along the normal changes sign.
TEST_P(SawBounce, MirrorsAboutTheContactNormal) {
  const BounceCase& c = GetParam();
  const Vector3 inward = Heading(c.wallYaw + 90);  // from the saw into the wall
  const Vector3 wallAt(10, 0, 10);
  Block(w, c.tag, wallAt, {1, 3, 30}, c.wallYaw);
  const Vector3 dir = Heading(c.wallYaw + 90 + c.incidence);
  // The start is 4 units from the wall's centre, so 3.5 from its face. The wall is 30 long, so a
  // slanted course still meets it.
  Saw* saw = MakeSaw(wallAt - inward * 4.0f, dir);

  // 120 frames are 2 s, or 8 units of travel, well over the distance to the block. For the
  // untagged case a heading that hasn't changed by then was kept despite the block, not for want
  // of time to reach it.
  const bool met = w.RunUntil([&] { return saw->dir != dir; }, 120);
  if (!c.bounces) {
    EXPECT_FALSE(met);
    ExpectNear(saw->dir, dir);
    return;
  }
  ASSERT_TRUE(met);
  // reflect(d, n) with the face normal n = -inward.
  const Vector3 expected = dir - 2 * glm::dot(dir, inward) * inward;
  ExpectNear(saw->dir, expected);
  // Measured from the place of the bounce, so the approach doesn't count: half a second at 4 units
  // per second gives 2 units, with some slack for where the physics steps fall.
  const Vector3 from = saw->transform->position();
  w.StepSeconds(0.5f);
  const Vector3 moved = saw->transform->position() - from;
  EXPECT_NEAR(glm::length(moved), 2.0f, 0.1f) << "4 world units per second";
  ExpectNear(glm::normalize(moved), expected, 1e-3f);
  EXPECT_EQ(saw->transform->position().y, 0) << "level with the floor";
}

// The lambda turns each case's name into the test's suffix, so names must be unique and made of
// letters and digits. The turned block checks that the normal comes from the surface and not from
// a world axis.
INSTANTIATE_TEST_SUITE_P(Traps, SawBounce,
                         ::testing::Values(BounceCase{"HeadOnWall", "Wall", 0, 0, true},
                                           BounceCase{"AngledWall", "Wall", 0, 40, true},
                                           BounceCase{"TurnedBlock", "Obj", 30, -25, true},
                                           BounceCase{"Untagged", "AI", 0, 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Traps, SawTouchingASurfaceItLeavesKeepsItsCourse) {
  // Pushed against a wall while heading away: turned back, it would press there with no contact to free it.
  Block(w, "Wall", {10, 0, 0}, {1, 3, 30});
  const Vector3 away = Heading(-120);
  Saw* saw = MakeSaw({0, 0, 0}, away);
  // Half the wall's thickness and the saw's reach of 1 back from the wall's centre: x = 8.5, just
  // touching. Ten frames at 4 units per second then carry it about 0.58 along -x, to about 7.9,
  // which is below the 8 checked at the end.
  saw->transform->SetPosition({10 - 0.5f - 1.0f, 0, 0});
  w.Step(10);
  EXPECT_TRUE(saw->hitEffect->activeSelf()) << "it did touch the wall";
  ExpectNear(saw->dir, away);
  EXPECT_LT(saw->transform->position().x, 8.0f);
}

struct DamageCase {
  int stage;
  float saw, arrow;
  friend void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << "stage " << c.stage << ": saw " << c.saw << ", arrow " << c.arrow;
  }
};

class TrapDamageByStage : public Traps, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(TrapDamageByStage, GrowsWithTheStage) {
  // The stage is set before the traps exist, so they see it whenever in their start they read it.
  data->StageIndex = GetParam().stage;
  Saw* saw = MakeSaw({0, 0, 0}, {0, 0, 1});
  CrossBow* crossbow = MakeCrossBow({10, 0, 10});
  // The crossbow has not had a frame yet; the saw has, inside MakeSaw.
  w.Step();
  EXPECT_EQ(saw->Damage, GetParam().saw);
  EXPECT_EQ(Bolt(crossbow)->damage, GetParam().arrow);
}

// Damage grows in proportion to StageIndex + 1, by 5 for the saw and 10 for the bolt: index 4
// gives 5 * 5 = 25 and 5 * 10 = 50.
INSTANTIATE_TEST_SUITE_P(Traps, TrapDamageByStage,
                         ::testing::Values(DamageCase{0, 5, 10}, DamageCase{4, 25, 50}, DamageCase{11, 60, 120}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(Traps, CrossBowShootsOnItsClipEventAndTheBoltFliesOneUnitPerStep) {
  // The wall's near face is at z = 29, far enough for the bolt to be measured in free flight
  // before it lands.
  Block(w, "Wall", {0, 0, 30}, {20, 3, 2});
  CrossBow* crossbow = MakeCrossBow({0, 0, 0});
  CrossBowArrow* bolt = Bolt(crossbow);
  auto* steps = bolt->gameObject->AddComponent<StepCounter>();
  const Vector3 rest = bolt->transform->position();

  // Just short of the 2 s the crossbow waits before a shot, so a bolt released too early shows
  // here.
  w.StepSeconds(1.9f);
  EXPECT_FALSE(bolt->IsFly);
  EXPECT_EQ(bolt->transform->parent(), crossbow->transform);

  ASSERT_TRUE(w.RunUntil([&] { return bolt->IsFly; }, 30));
  EXPECT_GE(Time::time(), 2.0f);
  EXPECT_EQ(crossbow->_ani->GetInteger("animation"), 1) << "released by the shoot clip";
  EXPECT_EQ(bolt->transform->parent(), nullptr);
  EXPECT_TRUE(bolt->trailEffect->activeSelf());

  // Along the crossbow's facing (+z), one unit for every physics step since the release.
  const int released = steps->steps;
  const Vector3 from = bolt->transform->position();
  ExpectNear(from, rest);
  w.Step(7);
  // Without a physics step in those frames the distance check below would compare zero with zero
  // and prove nothing.
  ASSERT_GT(steps->steps, released);
  ExpectNear(bolt->transform->position() - from, Vector3(0, 0, static_cast<float>(steps->steps - released)));

  ASSERT_TRUE(w.RunUntil([&] { return !bolt->IsFly; }, 60));
  EXPECT_EQ(bolt->transform->parent(), crossbow->arrowParent);
  ExpectNear(bolt->transform->localPosition, crossbow->oriPos);
  EXPECT_FALSE(bolt->trailEffect->activeSelf());
  EXPECT_TRUE(bolt->hitEffect->activeSelf());
  // The effect is detached from the bolt, so it stays at the wall while the bolt goes back to the
  // crossbow.
  EXPECT_EQ(bolt->hitEffect->transform.parent(), nullptr);
  EXPECT_NEAR(bolt->hitEffect->transform.position().z, 29.5f, 0.6f) << "at the wall";

  // And again, Timer seconds after the last shot.
  ASSERT_TRUE(w.RunUntil([&] { return bolt->IsFly; }, 150));
}

TEST_F(Traps, CrossBowSwitchedOffMidShotWaitsItsTimerWhenBackOn) {
  Block(w, "Wall", {0, 0, 12}, {20, 3, 2});
  CrossBow* crossbow = MakeCrossBow({0, 0, 0});
  CrossBowArrow* bolt = Bolt(crossbow);
  ASSERT_TRUE(w.RunUntil([&] { return bolt->IsFly; }, 150));
  ASSERT_EQ(crossbow->_ani->GetInteger("animation"), 1);
  // The bolt has no parent while it flies, so switching the crossbow off doesn't switch it off
  // too, and it can finish its flight.
  crossbow->gameObject->SetActive(false);
  ASSERT_TRUE(w.RunUntil([&] { return !bolt->IsFly; }, 30));

  crossbow->gameObject->SetActive(true);
  // 110 frames are about 1.83 s and the next 20 reach about 2.17 s, so the shot must fall around a
  // full 2 s after switching on. A shot left over from the interrupted clip would come within the
  // first stretch.
  EXPECT_FALSE(w.RunUntil([&] { return bolt->IsFly; }, 110));
  EXPECT_TRUE(w.RunUntil([&] { return bolt->IsFly; }, 20));
}

TEST_F(Traps, BoltFliesThroughWhatIsNeitherWallNorHero) {
  Block(w, "Obj", {0, 0, 8}, {3, 1.6f, 3});
  Block(w, "AI", {0, 0, 14}, {1, 2, 1});
  Block(w, "Wall", {0, 0, 30}, {20, 3, 2});
  CrossBow* crossbow = MakeCrossBow({0, 0, 0});
  CrossBowArrow* bolt = Bolt(crossbow);
  ASSERT_TRUE(w.RunUntil([&] { return bolt->IsFly; }, 150));
  float farthest = 0;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        // Noted only in flight, because on landing the bolt is put back at the crossbow. The last
        // sample can lie a little short of the wall's face at 29, hence the limit of 27; a stop at
        // either block would leave it below 15.
        if (bolt->IsFly) farthest = std::fmax(farthest, bolt->transform->position().z);
        return !bolt->IsFly;
      },
      60));
  EXPECT_GT(farthest, 27);
}

TEST_F(Traps, ObstacleFollowsTheCrossBowAndAgentsWalkAroundIt) {
  NavMeshSource floor;
  floor.floorMin = Vector2(-20, -20);
  floor.floorMax = Vector2(20, 20);
  ASSERT_TRUE(NavMesh::Build(floor));
  CrossBow* crossbow = MakeCrossBow({0, 0, 0});
  NavMeshObstacle* obstacle = crossbow->obstacle;
  ASSERT_NE(obstacle, nullptr);
  w.Step();
  // The obstacle comes on with a short delay: still off after the first frame, on by the time 0.15
  // s more have passed.
  EXPECT_FALSE(obstacle->enabled());
  w.StepSeconds(0.15f);
  EXPECT_TRUE(obstacle->enabled());

  GameObject* walker = w.Make("Walker");
  // The straight way at z = 0.3 passes close by the crossbow, so the agent has to make a real
  // detour. The small offset also makes one side the shorter one.
  walker->transform.SetPosition({-8, 0, 0.3f});
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->speed = 4;
  agent->SetDestination({8, 0, 0.3f});
  const Vector2 centre = obstacle->floorCentre();
  float closest = 100;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        const Vector3 p = walker->transform.position();
        closest = std::fmin(closest, glm::length(Vector2(p.x, p.z) - centre));
        return glm::length(Vector2(p.x, p.z) - Vector2(8, 0.3f)) < 0.2f;
      },
      600));
  // The agent's centre must keep both radii away from the obstacle's centre; 0.05 allows for small
  // errors in steering.
  EXPECT_GE(closest, obstacle->floorRadius() + agent->radius - 0.05f);

  crossbow->gameObject->SetActive(false);
  EXPECT_FALSE(obstacle->enabled());
  // The way back is asked for only once the obstacle is off, so the path is found on a free floor.
  // `closest` starts over, or the first walk's distance would still count.
  agent->SetDestination({-8, 0, 0.3f});
  closest = 100;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        const Vector3 p = walker->transform.position();
        closest = std::fmin(closest, glm::length(Vector2(p.x, p.z) - centre));
        return glm::length(Vector2(p.x, p.z) - Vector2(-8, 0.3f)) < 0.2f;
      },
      600));
  EXPECT_LT(closest, 0.5f) << "with the crossbow gone the way is straight";
}

struct PathCase {
  const char* name;
  bool wallAhead;
  bool boxedIn;
  friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class PathFinding : public Traps, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathFinding, HeadsForThePlayerOrSidesteps) {
  const PathCase& c = GetParam();
  GameObject* player = w.Make("Player");
  player->transform.SetPosition({10, 0, 0});
  // The finder heads for the player held by the battle controller, so this is set before the
  // walker takes its first frame.
  game->Player = player;
  // The wall's face is at x = 0.6, inside the look-ahead of 1. A heading is free once it turns
  // more than about 53 degrees from +x, where its reach along x drops below 0.6.
  if (c.wallAhead || c.boxedIn) Block(w, "Wall", {0.8f, 0, 0}, {0.4f, 2, 6});
  if (c.boxedIn) {
    // With the wall ahead these close a square whose faces are 0.6 from the start. Even its
    // corners are only about 0.85 away, so a ray of length 1 hits a wall whichever way it points.
    Block(w, "Wall", {-0.8f, 0, 0}, {0.4f, 2, 6});
    Block(w, "Wall", {0, 0, 0.8f}, {6, 2, 0.4f});
    Block(w, "Wall", {0, 0, -0.8f}, {6, 2, 0.4f});
  }
  GameObject* body = w.Make("Walker");
  auto* rb = body->AddComponent<Rigidbody>();
  body->AddComponent<SphereCollider>()->radius = 0.3f;
  auto* finder = body->AddComponent<PathFinder>();
  finder->period = 0.5f;
  w.Step();

  EXPECT_NEAR(glm::length(finder->Dir), 1, kTol);
  EXPECT_EQ(finder->Dir.y, 0);
  RaycastHit hit;
  // From where it decided.
  const bool blocked = Physics::Raycast(Vector3(0), finder->Dir, hit, 1);
  if (!c.wallAhead && !c.boxedIn) {
    ExpectNear(finder->Dir, {1, 0, 0});
    w.StepSeconds(1);
    ExpectNear(rb->velocity, finder->Dir);
    EXPECT_NEAR(body->transform.position().x, 1, 0.1f) << "one world unit per second";
  } else if (c.wallAhead && !c.boxedIn) {
    EXPECT_FALSE(blocked) << "a heading whose look-ahead is free";
  } else {
    EXPECT_TRUE(blocked) << "no free heading: the last one drawn stays";
    // The blocked straight heading to the player was given up for a drawn one, even though that
    // one is blocked as well.
    EXPECT_GT(glm::length(finder->Dir - Vector3(1, 0, 0)), 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Traps, PathFinding,
                         ::testing::Values(PathCase{"OpenFloor", false, false}, PathCase{"WallAhead", true, false},
                                           PathCase{"BoxedIn", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real hero: the traps cut it through its own hit handling.
class TrapsOnHero : public ::testing::Test {
 protected:
  TrapsOnHero() { FillTrapTemplates(*world.game); }
  HeroWorld world;
  // Declared after `world`, because members are initialised in order of declaration and this
  // refers into it.
  TestWorld& w = world.w;
};

TEST_F(TrapsOnHero, SawCutsOncePerContactAndKeepsItsCourse) {
  // Standing still, so that the saw keeps touching it while it shoulders it along.
  world.move->SetEnabled(false);
  const float full = world.move->CurHP;
  GameObject* obj = w.Spawn(world.game->obstacles[0]);
  obj->transform.SetPosition({-4, 0, 0});
  Saw* saw = obj->GetComponent<Saw>();
  w.Step();
  saw->dir = Vector3(1, 0, 0);

  ASSERT_TRUE(w.RunUntil([&] { return world.move->CurHP < full; }, 120));
  EXPECT_EQ(world.move->CurHP, full - saw->Damage);
  ExpectNear(saw->dir, {1, 0, 0});
  EXPECT_TRUE(saw->hitEffect->activeSelf());
  EXPECT_EQ(saw->hitEffect->transform.parent(), nullptr);
  EXPECT_LT(glm::length(saw->hitEffect->transform.position() - saw->transform->position()), 0.2f);

  // Pushed along for longer than the blink lasts: still the one contact.
  w.StepSeconds(2);
  // Damage is tied to the start of a contact: 2 s of steady touching must cost nothing more, even
  // with the blink over.
  EXPECT_EQ(world.move->CurHP, full - saw->Damage);

  // Stepping out of its way and back into it is a new contact.
  const Vector3 ahead = saw->transform->position() + Vector3(3, 1, 0);
  world.hero->transform.SetPosition(ahead + Vector3(0, 0, 5));
  // The saw covers 1.2 units meanwhile, so the old contact ends and the hero comes back 1.8 units
  // ahead of it, to be met anew.
  w.StepSeconds(0.3f);
  world.hero->transform.SetPosition(ahead);
  ASSERT_TRUE(w.RunUntil([&] { return world.move->CurHP < full - saw->Damage; }, 120));
  EXPECT_EQ(world.move->CurHP, full - 2 * saw->Damage);
}

TEST_F(TrapsOnHero, BoltHurtsTheHeroAndComesBack) {
  // Set before the crossbow is made; index 4 gives the bolt 50 damage, the amount checked below.
  world.data->StageIndex = 4;
  // The rotation is the identity, so the crossbow faces +z and shoots towards the hero.
  GameObject* obj = Instantiate(world.game->obstacles[1], {0, -2, -10}, Quaternion(1, 0, 0, 0));
  CrossBow* crossbow = obj->GetComponent<CrossBow>();
  const float full = world.move->CurHP;
  CrossBowArrow* bolt = crossbow->arrow->GetComponent<CrossBowArrow>();
  ASSERT_TRUE(w.RunUntil([&] { return bolt->IsFly; }, 150));
  ASSERT_TRUE(w.RunUntil([&] { return !bolt->IsFly; }, 30));
  EXPECT_EQ(world.move->CurHP, full - 50);
  EXPECT_EQ(bolt->transform->parent(), crossbow->arrowParent);
  EXPECT_TRUE(bolt->hitEffect->activeSelf());
}
