/*
 * Checks how SDL events become the game's controls. Small builders make the events, and Pump
 * passes them to the mapping, applies the result and polls once, so one Pump call stands for one
 * frame. Steering is covered by a table of cases, while charge, confirm, pause, fullscreen and
 * controller failure have tests of their own. Tests that need several frames keep the same mapping
 * and controls across Pump calls, because held buttons live on between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "app/ControlMapping.h"
#include "tests/support/LogRecorder.h"

namespace {
// A repeat is a key-down event with the repeat field set, as SDL sends while a key stays held; the
// tests use it to show that only the first one is a press.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
SDL_Event Axis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = Uint8(axis);
  e.caxis.value = value;
  return e;
}
SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = Uint8(button);
  return e;
}
SDL_Event Window(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(what);
  return e;
}
SDL_Event Removed(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// Feeds the events as one pump of the window does, then polls as the engine's frame does.
Controls Pump(ControlMapping& mapping, Controls& controls, const std::vector<SDL_Event>& events) {
  // Events that ask something of the window would fail here, which is why the F11 test calls
  // Handle directly.
  for (const SDL_Event& e : events) EXPECT_EQ(mapping.Handle(e), ControlMapping::Request::None);
  mapping.Apply(controls);
  controls.Poll();
  return controls;
}

// Stick values are divided down to fractions and diagonals normalised, so directions are compared
// within a small distance instead of exactly.
bool Near(Vector2 a, Vector2 b) { return glm::length(a - b) < 1e-4f; }

// One over the square root of two: each component of a diagonal of length one.
constexpr float kDiagonal = 0.70710678f;

// One row of the steering table: the events of a single frame and the direction expected after it.
// PrintTo makes a failure show the row's name instead of raw bytes.
struct SteerCase {
  const char* name;
  std::vector<SDL_Event> events;
  Vector2 steer;
  friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }
};

class Steering : public testing::TestWithParam<SteerCase> {};

TEST_P(Steering, HeldKeysAndSticksGiveOneDirectionOfLengthOneAtMost) {
  ControlMapping mapping;
  Controls controls;
  EXPECT_TRUE(Near(Pump(mapping, controls, GetParam().events).steer, GetParam().steer))
      << controls.steer.x << ", " << controls.steer.y;
}

// The stick rows sit close around the dead zone: 8000 of 32767 is about 0.244 and gives nothing,
// while -8520 is about -0.26 and comes through unscaled. A full corner would have length 1.41, so
// it is cut back to one. Opposite keys cancel even when one is an arrow and the other a letter.
// With two pads, removing pad 3 drops its lean to the right and leaves pad 4's upward one.
INSTANTIATE_TEST_SUITE_P(
    Keys, Steering,
    testing::Values(
        SteerCase{"ArrowUpIsScreenUp", {Key(SDL_SCANCODE_UP, true)}, {0, 1}},
        SteerCase{"WasdByPosition", {Key(SDL_SCANCODE_A, true)}, {-1, 0}},
        SteerCase{"DiagonalIsNormalised",
                  {Key(SDL_SCANCODE_RIGHT, true), Key(SDL_SCANCODE_S, true)},
                  {kDiagonal, -kDiagonal}},
        SteerCase{"OppositesCancel", {Key(SDL_SCANCODE_LEFT, true), Key(SDL_SCANCODE_D, true)}, {0, 0}},
        SteerCase{"OppositesCancelOnOneAxisOnly",
                  {Key(SDL_SCANCODE_LEFT, true), Key(SDL_SCANCODE_RIGHT, true), Key(SDL_SCANCODE_W, true)},
                  {0, 1}},
        SteerCase{"AReleasedKeyStopsSteering", {Key(SDL_SCANCODE_UP, true), Key(SDL_SCANCODE_UP, false)}, {0, 0}},
        SteerCase{
            "FocusLostLetsEverythingGo",
            {Key(SDL_SCANCODE_UP, true), Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), Window(SDL_WINDOWEVENT_FOCUS_LOST)},
            {0, 0}},
        // The stick: y counted down by SDL, a dead zone of a quarter, past it the stick's own lean.
        SteerCase{"StickDownIsScreenDown", {Axis(3, SDL_CONTROLLER_AXIS_LEFTY, 32767)}, {0, -1}},
        SteerCase{"StickInsideTheDeadZone", {Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 8000)}, {0, 0}},
        SteerCase{"StickJustPastTheDeadZone", {Axis(3, SDL_CONTROLLER_AXIS_LEFTX, -8520)}, {-0.26f, 0}},
        SteerCase{"StickCornerIsClampedToOne",
                  {Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), Axis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768)},
                  {kDiagonal, kDiagonal}},
        SteerCase{
            "KeysWinOverTheStick", {Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), Key(SDL_SCANCODE_DOWN, true)}, {0, -1}},
        SteerCase{"PadCross", {PadButton(3, SDL_CONTROLLER_BUTTON_DPAD_UP, true)}, {0, 1}},
        SteerCase{"UnpluggedPadLetsGo", {Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), Removed(3)}, {0, 0}},
        SteerCase{"AnotherPadStillSteers",
                  {Axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767), Axis(4, SDL_CONTROLLER_AXIS_LEFTY, -32768), Removed(3)},
                  {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The charge is held by Space or the south button, either one; each first press also confirms.
TEST(ControlMapping, ChargeIsHeldByEitherButtonAndEachFirstPressConfirms) {
  ControlMapping mapping;
  Controls controls;
  Pump(mapping, controls, {Key(SDL_SCANCODE_SPACE, true)});
  EXPECT_TRUE(controls.chargeDown);
  EXPECT_TRUE(controls.confirm);
  // The key event is only a repeat, so the confirm seen in this frame can come from the pad alone.
  // The charge was already held, so a second button does not start it again.
  Pump(mapping, controls, {Key(SDL_SCANCODE_SPACE, true, true), PadButton(5, SDL_CONTROLLER_BUTTON_A, true)});
  EXPECT_TRUE(controls.chargeHeld);
  EXPECT_FALSE(controls.chargeDown);
  EXPECT_TRUE(controls.confirm) << "the south button's press";
  // Space goes up while the south button stays down: the hold must outlast the release of one of
  // its two sources.
  Pump(mapping, controls, {Key(SDL_SCANCODE_SPACE, true, true), Key(SDL_SCANCODE_SPACE, false)});
  EXPECT_TRUE(controls.chargeHeld) << "the south button still holds it";
  EXPECT_FALSE(controls.confirm) << "a repeat is no press";
  // With the last source released the charge ends, and only now is the release reported.
  Pump(mapping, controls, {PadButton(5, SDL_CONTROLLER_BUTTON_A, false)});
  EXPECT_TRUE(controls.chargeUp);
  EXPECT_FALSE(controls.chargeHeld);
}

// Each press counts once, a repeat not at all, and a tap shorter than a frame still counts.
TEST(ControlMapping, PressesOfConfirmAndPauseCountOncePerPress) {
  struct Case {
    SDL_Event press;
    bool confirm, pause;
  };
  // The last three rows expect nothing: two repeats without a first press, and a pad button that
  // neither confirms nor pauses.
  const Case cases[] = {
      {Key(SDL_SCANCODE_RETURN, true), true, false},
      {Key(SDL_SCANCODE_KP_ENTER, true), true, false},
      {Key(SDL_SCANCODE_ESCAPE, true), false, true},
      {Key(SDL_SCANCODE_P, true), false, true},
      {PadButton(2, SDL_CONTROLLER_BUTTON_START, true), false, true},
      {Key(SDL_SCANCODE_RETURN, true, true), false, false},
      {Key(SDL_SCANCODE_ESCAPE, true, true), false, false},
      {PadButton(2, SDL_CONTROLLER_BUTTON_B, true), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.press.type << " key " << c.press.key.keysym.scancode);
    ControlMapping mapping;
    Controls controls;
    // The release is a copy of the press with its type changed, so it names the same key or
    // button. Both go into one pump, which makes the tap shorter than a frame.
    SDL_Event release = c.press;
    release.type = c.press.type == SDL_KEYDOWN ? SDL_KEYUP : SDL_CONTROLLERBUTTONUP;
    Pump(mapping, controls, {c.press, release});
    EXPECT_EQ(controls.confirm, c.confirm);
    EXPECT_EQ(controls.pause, c.pause);
    // A frame without events shows that the poll used the press up.
    Pump(mapping, controls, {});
    EXPECT_FALSE(controls.confirm || controls.pause);
  }
}

TEST(ControlMapping, F11AsksTheWindowForFullscreenOncePerPress) {
  ControlMapping mapping;
  Controls controls;
  EXPECT_EQ(mapping.Handle(Key(SDL_SCANCODE_F11, true)), ControlMapping::Request::ToggleFullscreen);
  EXPECT_EQ(mapping.Handle(Key(SDL_SCANCODE_F11, true, true)), ControlMapping::Request::None);
  EXPECT_EQ(mapping.Handle(Key(SDL_SCANCODE_F11, false)), ControlMapping::Request::None);
  mapping.Apply(controls);
  controls.Poll();
  // Compares the whole raw state with a fresh one, so a stray press or hold left by F11 would
  // show.
  EXPECT_EQ(controls.raw(), Controls::Raw{}) << "nothing reaches the game";
}

// Presses latched before the pump survive the held state being set.
TEST(ControlMapping, ApplyKeepsPressesAlreadyLatched) {
  ControlMapping mapping;
  Controls controls;
  // Pause is latched on the controls directly, not through the mapping, so Apply would lose it if
  // it replaced the whole state instead of only the held part.
  controls.PressPause();
  mapping.Handle(Key(SDL_SCANCODE_UP, true));
  mapping.Apply(controls);
  controls.Poll();
  EXPECT_TRUE(controls.pause);
  EXPECT_EQ(controls.steer, Vector2(0, 1));
}
// A controller plugged in that SDL cannot open (here: no controller at all) is reported and steers nothing.
TEST(ControlMapping, AControllerThatCannotBeOpenedIsReportedAndChangesNothing) {
  LogRecorder log;
  ControlMapping mapping;
  Controls controls;
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = 7;
  // The removal names a pad that was never opened, and must pass without effect.
  Pump(mapping, controls, {added, Removed(7)});
  EXPECT_EQ(controls.raw(), Controls::Raw{});
  // Exactly one line means that the failed opening was reported and the removal added nothing. The
  // assertion also stops the test before the next line reads an empty list.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("game controller could not be opened"), std::string::npos) << log.Lines()[0];
}
}  // namespace
