/*
 * Drives the hero by simulated touches and checks running, facing, the joystick knob, the charge
 * gauge and lock-on. A press sets the point that drags are measured from; a long enough drag then
 * gives full speed and a facing, and the release stops the hero, empties the charge and turns it
 * to the nearest enemy in range. Input takes effect as frames are stepped, so a pointer call is
 * followed by a step before anything is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/ui/Slider.h"
#include "tests/player/HeroWorld.h"

namespace {

// The height of the reference screen. The dead zone cases are fractions of it: 0.005 is 9.6 pixels
// and is ignored, 0.02 is 38.4 pixels and steers.
constexpr float kScreenHeight = 1920;

bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return glm::length(a - b) < eps; }

class Steering : public ::testing::Test {
 protected:
  // The offset counts from the press point, not from the last position, so a small offset after a
  // big one moves the finger back.
  void Drag(Vector2 offset, int frames = 1) {
    world.w.PointerMove(HeroWorld::kTouch + offset);
    world.w.Step(frames);
  }
  void TouchDown() {
    world.w.PointerDown(HeroWorld::kTouch);
    world.w.Step();
  }

  HeroWorld world;
  PlayerMove& hero = *world.move;
};

struct DeadZoneCase {
  float screenFraction;
  bool steers;
  friend void PrintTo(const DeadZoneCase& c, std::ostream* os) { *os << c.screenFraction << " of the screen"; }
};

class DeadZone : public Steering, public ::testing::WithParamInterface<DeadZoneCase> {};

TEST_P(DeadZone, ShortDragsDoNotSteerLongerOnesRunAtFullSpeed) {
  const Vector3 start = world.hero->transform.position();
  const Vector3 facing = world.Facing();
  TouchDown();
  Drag({0, GetParam().screenFraction * kScreenHeight}, 10);
  if (GetParam().steers) {
    EXPECT_TRUE(Near(hero.Speed, {0, 0, HeroWorld::kMaxSpeed})) << "screen up is world +z, always at full speed";
    EXPECT_TRUE(Near(world.Facing(), {0, 0, 1}));
    EXPECT_GT(world.hero->transform.position().z, start.z + 0.5f) << "the body runs at Speed";
  } else {
    EXPECT_EQ(hero.Speed, Vector3(0));
    EXPECT_TRUE(Near(world.Facing(), facing));
    EXPECT_EQ(world.KnobOffset(), Vector2(0));
    EXPECT_TRUE(Near(world.hero->transform.position(), start));
  }
}

INSTANTIATE_TEST_SUITE_P(Hero, DeadZone, ::testing::Values(DeadZoneCase{0.005f, false}, DeadZoneCase{0.02f, true}),
                         [](const auto& info) { return std::string(info.param.steers ? "Steers" : "Ignored"); });

// The HUD is laid out for 1080 x 1920; on a smaller window a UI unit covers less than a pixel.
class KnobReach : public Steering, public ::testing::WithParamInterface<Vector2> {};

TEST_P(KnobReach, KnobStopsAtItsReachInTheDragDirection) {
  const Vector2 screen = GetParam();
  // Set before the press, so the touch lands at the middle of the size under test.
  world.w.engine().screen = {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  world.w.PointerDown(screen * 0.5f);
  world.w.Step();
  world.w.PointerMove(screen * 0.5f + Vector2(300, 0));
  world.w.Step();
  // The reach is in UI units, read from the knob's local position, so 75 holds on each of the
  // screens although 300 pixels do not cover the same number of units on them.
  EXPECT_NEAR(world.KnobOffset().x, 75, 1e-3f);
  EXPECT_NEAR(world.KnobOffset().y, 0, 1e-3f);
  EXPECT_NEAR(glm::length(hero.Speed), HeroWorld::kMaxSpeed, 1e-4f);
  EXPECT_TRUE(Near(world.Facing(), {1, 0, 0}));
  // Touched: both parts of the stick light up and the arrow shows.
  EXPECT_EQ(hero.JoyStick->GetComponent<Image>()->color, Color(1, 1, 1, 0.7f));
  EXPECT_EQ(hero.JoyStickBack->GetComponent<Image>()->color, Color(1, 1, 1, 0.7f));
  EXPECT_TRUE(hero.DirArror->activeSelf());
}

// Past the knob's reach on a tall screen, the hero still runs exactly where the finger points.
TEST_P(KnobReach, ADiagonalDragPastTheReachTurnsTheHeroAlongTheFinger) {
  const Vector2 screen = GetParam();
  world.w.engine().screen = {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  world.w.PointerDown(screen * 0.5f);
  world.w.Step();
  // Three directions, all beyond the reach. In the 540 x 960 window the last two take the finger
  // past the edge, for example 270 - 400 = -130, and the heading still follows it.
  for (const Vector2 drag : {Vector2(300, 300), Vector2(-400, 150), Vector2(90, -500)}) {
    SCOPED_TRACE(testing::Message() << drag.x << ", " << drag.y);
    world.w.PointerMove(screen * 0.5f + drag);
    world.w.Step();
    const Vector2 along = glm::normalize(drag);
    EXPECT_NEAR(glm::length(world.KnobOffset()), 75, 1e-2f);
    EXPECT_TRUE(Near(world.Facing(), {along.x, 0, along.y}, 1e-3f))
        << "facing " << world.Facing().x << ", " << world.Facing().z;
  }
}

INSTANTIATE_TEST_SUITE_P(Hero, KnobReach,
                         ::testing::Values(Vector2(1080, 1920), Vector2(540, 960), Vector2(1080, 2400)),
                         [](const auto& info) {
                           // The height is tested first, as the tall screen is also 1080 wide.
                           return std::string(info.param.y == 2400   ? "TallScreen"
                                              : info.param.x == 1080 ? "ReferenceScreen"
                                                                     : "HalfSizeWindow");
                         });

TEST_F(Steering, DraggingBackIntoTheDeadZoneKeepsRunning) {
  TouchDown();
  Drag({-200, 0});
  const Vector2 knob = world.KnobOffset();
  // About 3.6 pixels from the press point, well inside the dead zone. The zone matters for
  // starting to steer; after that, a finger this close leaves the last direction, speed and knob
  // position in place.
  Drag({2, 3}, 5);
  EXPECT_TRUE(Near(hero.Speed, {-HeroWorld::kMaxSpeed, 0, 0}));
  EXPECT_TRUE(Near(world.Facing(), {-1, 0, 0}));
  EXPECT_EQ(world.KnobOffset(), knob);
}

TEST_F(Steering, ReleaseWithNoTargetStopsAtOnceAndKeepsTheHeading) {
  world.Enemy({0, 1, 50});  // exactly at the lock-on radius: out of reach
  TouchDown();
  Drag({120, 0}, 5);
  world.w.PointerUp();
  world.w.Step();
  // No sliding, unlike in the stunned state: the speed is 0 in the release frame itself.
  EXPECT_EQ(hero.Speed, Vector3(0));
  EXPECT_EQ(hero.LockOnTarget, nullptr);
  EXPECT_TRUE(Near(world.Facing(), {1, 0, 0}));
  EXPECT_EQ(Ui::RectOf(hero.JoyStickBack)->anchoredPosition(), Vector2(0, 450));
  EXPECT_EQ(world.KnobOffset(), Vector2(0));
  EXPECT_EQ(hero.JoyStickBack->GetComponent<Image>()->color, Color(1, 1, 1, 0.3f));
  EXPECT_FALSE(hero.DirArror->activeSelf());
  const Vector3 stopped = world.hero->transform.position();
  world.w.Step(5);
  EXPECT_TRUE(Near(world.hero->transform.position(), stopped));
}

TEST_F(Steering, HoldingChargesTheGaugeAndReleaseEmptiesIt) {
  TouchDown();
  world.w.StepSeconds(1);
  // One second of holding gives a charge of about 1 out of 3; the tolerance allows for whole
  // frames.
  EXPECT_NEAR(hero.CoolTimeImage->value(), 1.0f / 3, 0.02f);
  world.w.PointerUp();
  world.w.Step();
  EXPECT_EQ(hero.CurSP, 0.0f);
  EXPECT_EQ(hero.CoolTimeImage->value(), 0.0f);
}

TEST_F(Steering, TouchBegunWhileDisabledNeverSteers) {
  hero.SetEnabled(false);
  // The press falls while the hero is disabled. Enabling it with the finger already down does not
  // start steering or charging.
  TouchDown();
  hero.SetEnabled(true);
  Drag({200, 0}, 5);
  EXPECT_EQ(hero.Speed, Vector3(0));
  EXPECT_EQ(hero.CurSP, 0.0f);
}

struct LockOnCase {
  const char* name;
  std::vector<Vector3> enemies;  // in EnemyList order
  int expected;                  // -1: none
  friend void PrintTo(const LockOnCase& c, std::ostream* os) { *os << c.name; }
};

class LockOn : public Steering, public ::testing::WithParamInterface<LockOnCase> {};

TEST_P(LockOn, ReleaseLocksOnTheNearestWithinReach) {
  // Kept in list order, so that expected can be used as an index.
  std::vector<GameObject*> enemies;
  for (const Vector3& at : GetParam().enemies) enemies.push_back(world.Enemy(at));
  TouchDown();
  world.w.PointerUp();
  world.w.Step();
  if (GetParam().expected < 0) {
    EXPECT_EQ(hero.LockOnTarget, nullptr);
    EXPECT_FALSE(hero.Pointer->activeSelf());
    return;
  }
  GameObject* target = enemies[GetParam().expected];
  ASSERT_EQ(hero.LockOnTarget, target);
  EXPECT_EQ(hero.Pointer->transform.parent(), &target->transform);
  EXPECT_TRUE(Near(hero.Pointer->transform.position(), target->transform.position() + Vector3(0, 6, 0)));
  EXPECT_TRUE(hero.Pointer->activeInHierarchy());
  Vector3 toTarget = target->transform.position() - world.hero->transform.position();
  // The hero's facing is level with the floor, so the height difference is dropped before
  // comparing.
  toTarget.y = 0;
  EXPECT_TRUE(Near(world.Facing(), glm::normalize(toTarget)));
}

INSTANTIATE_TEST_SUITE_P(
    Hero, LockOn,
    ::testing::Values(LockOnCase{"TieGoesToTheEarlierEntry", {{0, 1, -10}, {10, 1, 0}, {-10, 1, 0}}, 0},
                      LockOnCase{"NearerLaterEntryWins", {{0, 1, 30}, {-7, 1, -7}}, 1},
                      LockOnCase{"AtTheRadiusIsOutOfReach", {{50, 1, 0}}, -1},
                      LockOnCase{"JustInsideTheRadius", {{0, 1, 49.9f}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Steering, StunnedHeroSlidesToAHaltWithoutChargingOrSteering) {
  const Vector3 facing = world.Facing();
  hero.IsGetHit = true;
  hero.Speed = {12, 0, 0};
  TouchDown();
  for (int frame = 1; frame <= 6; ++frame) {
    Drag({0, 200});
    // Each counted frame keeps 1 - 0.25 = 0.75 of the speed, so 12 goes to 9, 6.75, 5.06 and so
    // on, and the held drag adds nothing.
    EXPECT_NEAR(hero.Speed.x, 12 * std::pow(1 - HeroWorld::kFriction, frame), 1e-3f) << "frame " << frame;
    EXPECT_EQ(hero.Speed.z, 0.0f);
  }
  EXPECT_EQ(hero.CurSP, 0.0f);
  EXPECT_TRUE(Near(world.Facing(), facing));
}

}  // namespace
