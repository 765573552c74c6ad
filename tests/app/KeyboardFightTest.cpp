#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/ControlMapping.h"
#include "host/animation/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/UiSystem.h"
#include "player/MaxSwordEffect.h"
#include "tests/player/HeroWorld.h"

// The hero played from the keyboard and a controller: hand-made SDL events through the window's own mapping.
namespace {
constexpr float kDiagonal = 0.70710678f;

SDL_Event Key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}
SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = Uint8(axis);
  e.caxis.value = value;
  return e;
}

bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

class KeyboardFight : public testing::Test {
 protected:
  // One pump of the window's events, then `frames` frames.
  void Send(const std::vector<SDL_Event>& events, int frames = 1) {
    Engine& engine = world.w.engine();
    for (const SDL_Event& e : events) mapping.Handle(e);
    mapping.Apply(engine.controls);
    world.w.Step(frames);
  }
  void Press(SDL_Scancode key, int frames = 1) { Send({Key(key, true)}, frames); }
  void Release(SDL_Scancode key, int frames = 1) { Send({Key(key, false)}, frames); }
  int Pose() const { return hero._animator->GetInteger("animation"); }
  Vector2 BaseAt() const { return Ui::RectOf(hero.JoyStickBack)->anchoredPosition(); }

  HeroWorld world;
  PlayerMove& hero = *world.move;
  ControlMapping mapping;
};

struct RunCase {
  const char* name;
  std::vector<SDL_Event> events;
  Vector2 along;  // the screen direction the hero runs
  Vector2 knob;   // the knob's offset on the resting joystick
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class KeyboardRun : public KeyboardFight, public testing::WithParamInterface<RunCase> {};

// Keys and sticks move the resting joystick's knob as a finger would; any deflection runs at full speed.
TEST_P(KeyboardRun, TheHeroRunsAtFullSpeedWhereTheKeysPointAndTheKnobShowsIt) {
  const Vector3 start = world.hero->transform.position();
  Send(GetParam().events, 10);
  const Vector3 along(GetParam().along.x, 0, GetParam().along.y);
  EXPECT_TRUE(Near(hero.Speed, along * HeroWorld::kMaxSpeed)) << hero.Speed.x << ", " << hero.Speed.z;
  EXPECT_TRUE(Near(world.Facing(), along));
  EXPECT_GT(glm::dot(world.hero->transform.position() - start, along), 0.5f);
  EXPECT_LT(glm::length(world.KnobOffset() - GetParam().knob), 1e-2f);
  EXPECT_EQ(BaseAt(), Vector2(0, 450)) << "the joystick stays where it rests";
  EXPECT_EQ(hero.JoyStickBack->GetComponent<Image>()->color, Color(1, 1, 1, 0.7f));
  EXPECT_TRUE(hero.DirArror->activeSelf());
  EXPECT_EQ(Pose(), 1);
  EXPECT_EQ(hero.CurSP, 0.0f) << "only the charge button fills the gauge";
}

INSTANTIATE_TEST_SUITE_P(
    Hero, KeyboardRun,
    testing::Values(RunCase{"ArrowLeft", {Key(SDL_SCANCODE_LEFT, true)}, {-1, 0}, {-75, 0}},
                    RunCase{"WPlusD",
                            {Key(SDL_SCANCODE_W, true), Key(SDL_SCANCODE_D, true)},
                            {kDiagonal, kDiagonal},
                            {75 * kDiagonal, 75 * kDiagonal}},
                    RunCase{"StickHalfway", {Axis(SDL_CONTROLLER_AXIS_LEFTY, 16384)}, {0, -1}, {0, -37.5f}},
                    RunCase{"StickJustPastTheDeadZone", {Axis(SDL_CONTROLLER_AXIS_LEFTX, 8520)}, {1, 0}, {19.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardFight, LettingGoStopsAtOnceThenTheHeroStandsAndSlashes) {
  Press(SDL_SCANCODE_RIGHT, 5);
  Release(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(hero.Speed, Vector3(0));
  EXPECT_TRUE(Near(world.Facing(), {1, 0, 0}));
  EXPECT_EQ(world.KnobOffset(), Vector2(0));
  EXPECT_EQ(hero.JoyStickBack->GetComponent<Image>()->color, Color(1, 1, 1, 0.3f));
  EXPECT_FALSE(hero.DirArror->activeSelf());
  const Vector3 stopped = world.hero->transform.position();
  Send({}, 5);
  EXPECT_EQ(Pose(), 2) << "no key held: the standing strike";
  EXPECT_TRUE(Near(world.hero->transform.position(), stopped));
}

// Space alone is a finger held still: the hero stands, strikes and charges; its release fires the wave.
TEST_F(KeyboardFight, SpaceHeldChargesThroughTheTiersAndItsReleaseFiresTheWave) {
  Press(SDL_SCANCODE_SPACE);
  ASSERT_TRUE(world.w.RunUntil([&] { return hero.CurSP >= 1.05f; }, 200));
  EXPECT_TRUE(hero.ChargeEffect->activeSelf());
  EXPECT_EQ(hero.Speed, Vector3(0));
  EXPECT_EQ(Pose(), 2);
  ASSERT_TRUE(world.w.RunUntil([&] { return hero.CurSP >= 1.5f; }, 200));
  const float held = hero.CurSP;
  Release(SDL_SCANCODE_SPACE);
  EXPECT_EQ(hero.CurSP, 0.0f);
  EXPECT_FALSE(hero.ChargeEffect->activeSelf());
  world.w.Step();
  ASSERT_TRUE(hero.MaxSwordEffect->activeSelf());
  EXPECT_NEAR(hero.MaxSwordEffect->GetComponent<MaxSwordEffect>()->Speed, held * 2 + 20, 0.1f);
}

// Letting go of Space while still steering fires at once and runs on; the gauge waits for the next press.
TEST_F(KeyboardFight, SpaceLetGoWhileRunningFiresAndTheHeroRunsOn) {
  Send({Key(SDL_SCANCODE_UP, true), Key(SDL_SCANCODE_SPACE, true)});
  ASSERT_TRUE(world.w.RunUntil([&] { return hero.CurSP >= 1.2f; }, 200));
  EXPECT_TRUE(Near(hero.Speed, {0, 0, HeroWorld::kMaxSpeed})) << "charging while running";
  Release(SDL_SCANCODE_SPACE, 2);
  EXPECT_TRUE(hero.MaxSwordEffect->activeSelf());
  EXPECT_TRUE(Near(hero.Speed, {0, 0, HeroWorld::kMaxSpeed}));
  EXPECT_TRUE(hero.DirArror->activeSelf());
  Send({}, 60);
  EXPECT_EQ(hero.CurSP, 0.0f);
  // Let go of the arrows with Space held again: the hero stands still and charges, and does not run on.
  Press(SDL_SCANCODE_SPACE);
  Release(SDL_SCANCODE_UP, 3);
  EXPECT_EQ(hero.Speed, Vector3(0));
  EXPECT_GT(hero.CurSP, 0.0f);
}

TEST_F(KeyboardFight, ArrowsAloneNeverFireAWave) {
  Press(SDL_SCANCODE_DOWN, 150);
  Release(SDL_SCANCODE_DOWN, 3);
  EXPECT_FALSE(hero.MaxSwordEffect->activeSelf());
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf());
}

// A finger put down over held keys takes over the joystick; when it lifts, the keys start a hold of their own.
TEST_F(KeyboardFight, TheFingerWinsWhileItIsDown) {
  Press(SDL_SCANCODE_LEFT, 3);
  world.w.PointerDown(HeroWorld::kTouch);
  world.w.Step();
  world.w.PointerMove(HeroWorld::kTouch + Vector2(0, 300));
  world.w.Step(3);
  EXPECT_TRUE(Near(world.Facing(), {0, 0, 1}));
  EXPECT_GT(hero.CurSP, 0.0f) << "the finger charges as it always does";
  world.w.PointerUp();
  world.w.Step();
  EXPECT_EQ(hero.CurSP, 0.0f);
  Send({}, 3);
  EXPECT_TRUE(Near(hero.Speed, {-HeroWorld::kMaxSpeed, 0, 0}));
  EXPECT_EQ(BaseAt(), Vector2(0, 450)) << "back on the resting joystick";
}

// A panel over the fight: the keys move its focus and press its buttons, and steer nothing meanwhile.
TEST_F(KeyboardFight, APanelTakesTheKeysAndGivesThemBackOnlyOnceLetGo) {
  Press(SDL_SCANCODE_RIGHT, 2);  // the player is on the keys
  Release(SDL_SCANCODE_RIGHT);
  Canvas* canvas = Ui::CreateCanvas("Panel", 10);
  Transform* panel = &canvas->gameObject->transform;
  Image* dimmer = Ui::CreateImage(panel, "Dimmer", Sprite{}, Color(0, 0, 0, 0.8f), {1080, 1920});
  dimmer->raycastTarget = true;
  std::vector<std::string> clicks;
  Button* top = Ui::CreateButton(panel, "Top", "TOP", Sprite{SpriteShape::Panel}, Color::White(), {400, 120}, {0, 100});
  Button* bottom =
      Ui::CreateButton(panel, "Bottom", "BOTTOM", Sprite{SpriteShape::Panel}, Color::White(), {400, 120}, {0, -100});
  top->onClick.AddListener([&] { clicks.push_back("top"); });
  bottom->onClick.AddListener([&, canvas] {
    clicks.push_back("bottom");
    canvas->gameObject->SetActive(false);
  });
  UiSystem& ui = *world.w.engine().ui;
  Send({});
  EXPECT_EQ(ui.focused(), top) << "the first button in drawing order";
  const Vector3 at = world.hero->transform.position();
  Press(SDL_SCANCODE_DOWN, 5);
  EXPECT_EQ(ui.focused(), bottom);
  EXPECT_EQ(hero.Speed, Vector3(0));
  EXPECT_TRUE(Near(world.hero->transform.position(), at));
  Press(SDL_SCANCODE_SPACE, 30);
  EXPECT_EQ(clicks, std::vector<std::string>{"bottom"});
  EXPECT_EQ(ui.focused(), nullptr) << "the panel is gone";
  EXPECT_EQ(hero.CurSP, 0.0f) << "the keys that pressed the button start nothing in the fight";
  EXPECT_EQ(hero.Speed, Vector3(0));
  Send({Key(SDL_SCANCODE_DOWN, false), Key(SDL_SCANCODE_SPACE, false)});
  Press(SDL_SCANCODE_DOWN, 3);
  EXPECT_TRUE(Near(hero.Speed, {0, 0, -HeroWorld::kMaxSpeed})) << "let go and pressed again, they steer";
}
}  // namespace
