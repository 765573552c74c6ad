/*
 * Drives buttons with raw steering and confirm input, a frame at a time, and checks which one
 * holds the focus and which are clicked. Keys hands the input to the engine and steps the world;
 * Focused then reads the UI system's focus back by name, while click listeners fill a shared list.
 * The first key press, at the start or after a pointer press, just shows the focus, so tests spend
 * one press on that before they steer or confirm.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/UiBuilder.h"
#include "host/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace {
// Buttons that count their clicks, and the keys as the engine's raw controls.
class UiFocusWorld : public testing::Test {
 protected:
  Button* MakeButton(Transform* parent, const std::string& name, Vector2 at) {
    Button* b = Ui::CreateButton(parent, name, name, Sprite{SpriteShape::Panel}, Color::White(), {200, 100}, at);
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // One frame with the direction held (zero: none), after a confirm press if asked.
  void Keys(Vector2 steer, bool confirm = false) {
    // SetRaw replaces the whole input, so a confirm lasts for one call, while the same direction
    // in consecutive calls counts as held.
    Controls& c = world.engine().controls;
    c.SetRaw({steer, false, confirm, false});
    world.Step();
  }
  // Presses a direction and lets it go.
  void Tap(Vector2 direction) {
    Keys(direction);
    // Without this neutral frame a second Tap the same way would be taken for the first one still
    // held.
    Keys({0, 0});
  }
  std::string Focused() {
    Button* b = world.engine().ui->focused();
    return b ? b->gameObject->name : "";
  }

  // The order of these members matters: the world is set up before the canvas is created, and root
  // reads canvas.
  TestWorld world;
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Transform* root = &canvas->gameObject->transform;
  std::vector<std::string> clicks;
};

struct MoveCase {
  const char* name;
  std::vector<Vector2> frames;  // the steering of each frame, let go after the last
  const char* expected;
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class FocusMoves : public UiFocusWorld, public testing::WithParamInterface<MoveCase> {};

// Centre first (so it is focused first), four around it; the one below sits off to the side.
TEST_P(FocusMoves, APressGoesToTheNearestButtonThatWayWeighingDriftAgainstDistance) {
  MakeButton(root, "Centre", {0, 0});
  MakeButton(root, "Up", {0, 300});
  MakeButton(root, "Left", {-350, 0});
  MakeButton(root, "FarRight", {700, 0});
  MakeButton(root, "RightAndUp", {300, 150});
  MakeButton(root, "DownAside", {150, -250});
  MakeButton(root, "FarDown", {0, -700});
  Tap({0, 1});
  ASSERT_EQ(Focused(), "Centre") << "the press that shows the focus only shows it";
  for (Vector2 f : GetParam().frames) Keys(f);
  Keys({0, 0});
  EXPECT_EQ(Focused(), GetParam().expected);
  EXPECT_TRUE(clicks.empty());
}

// Drift weighs more than distance the pressed way. In the case with a second key, going down from
// RightAndUp at (300, 150), Centre lies 150 along and 300 aside, DownAside 400 along and 150
// aside; DownAside wins although Centre is closer in a straight line (about 335 against 427). An
// even diagonal counts as sideways: the last case goes to RightAndUp, not Up.
INSTANTIATE_TEST_SUITE_P(
    Ui, FocusMoves,
    testing::Values(MoveCase{"Up", {{0, 1}}, "Up"}, MoveCase{"Left", {{-1, 0}}, "Left"},
                    // 300 along and 200 aside is nearer than 700 straight on.
                    MoveCase{"RightPrefersTheNearOneAside", {{1, 0}}, "RightAndUp"},
                    MoveCase{"DownPrefersTheNearOneAside", {{0, -1}}, "DownAside"},
                    MoveCase{"NothingThatWayStays", {{-1, 0}, {0, 0}, {-1, 0}}, "Left"},
                    MoveCase{"AHeldDirectionIsOnePress", {{-1, 0}, {-1, 0}, {-1, 0}}, "Left"},
                    // Right, then Down pressed with Right still held: from RightAndUp, down.
                    MoveCase{"ASecondKeyWithTheFirstHeldPressesItsWay", {{1, 0}, {0.7071f, -0.7071f}}, "DownAside"},
                    MoveCase{"ADiagonalAtOnceGoesTheStrongerWay", {{0.8f, -0.6f}}, "RightAndUp"},
                    MoveCase{"AStickAlmostStraightCountsAsStraight", {{0.3f, -0.8f}}, "DownAside"},
                    MoveCase{"AStickBarelyPushedIsNoPress", {{0, 0.4f}}, "Centre"},
                    MoveCase{"LettingGoOfOneOfTwoKeysIsNoPress", {{0.7071f, 0.7071f}, {0, 1}}, "RightAndUp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFocusWorld, AHeldDirectionMovesOnceAndConfirmClicksTheFocusedButton) {
  MakeButton(root, "A", {0, 0});
  MakeButton(root, "B", {0, -200});
  MakeButton(root, "C", {0, -400});
  Keys({0, 0}, true);
  EXPECT_EQ(Focused(), "A");
  EXPECT_TRUE(clicks.empty()) << "the confirm that showed the focus pressed nothing";
  // The first of these frames moves from A to B; the other nine are the same press still held, so
  // C is not reached.
  for (int i = 0; i < 10; ++i) Keys({0, -1});
  EXPECT_EQ(Focused(), "B");
  Keys({0, 0}, true);
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

// Only what a finger could press now: the topmost panel's buttons, live, interactable and for the keys.
TEST_F(UiFocusWorld, OnlyButtonsAFingerCouldPressNowTakeTheFocus) {
  Button* hidden = MakeButton(root, "UnderThePanel", {0, 300});
  MakeButton(root, "AlsoUnder", {0, -300});
  Button* corner = MakeButton(root, "Corner", {300, 800});
  corner->navigable = false;
  Canvas* top = Ui::CreateCanvas("Panel", 5);
  // The dimmer reaches 750 units up from the centre and Corner starts at 800 - 50 = 750, so a
  // finger could still press Corner; its navigable flag alone keeps the keys off it.
  Image* dimmer = Ui::CreateImage(&top->gameObject->transform, "Dimmer", Sprite{}, Color(0, 0, 0, 0.7f), {1080, 1500});
  dimmer->raycastTarget = true;
  Button* off = MakeButton(&top->gameObject->transform, "Disabled", {0, 100});
  off->interactable = false;
  MakeButton(&top->gameObject->transform, "Ok", {0, -100});
  Tap({0, 1});
  EXPECT_EQ(Focused(), "Ok");
  Tap({0, 1});
  EXPECT_EQ(Focused(), "Ok") << "the disabled one and those under the dimmer are out of reach";
  top->gameObject->SetActive(false);
  Keys({0, 0});
  EXPECT_EQ(Focused(), "UnderThePanel") << "the panel closed: the first of what it hid";
  hidden->gameObject->SetActive(false);
  Keys({0, 0});
  EXPECT_EQ(Focused(), "AlsoUnder");
  Tap({0, 1});
  EXPECT_EQ(Focused(), "AlsoUnder") << "the corner button is not for the keys";
}

TEST_F(UiFocusWorld, TheFocusLandsOnTheMarkedButtonWhileAFingerCouldPressIt) {
  MakeButton(root, "Advert", {0, 200});
  Button* go = MakeButton(root, "Continue", {0, 0});
  go->firstFocus = true;
  // Of two marked buttons the earlier one wins while it can be pressed. Advert, though made first,
  // has to wait until neither can.
  Button* later = MakeButton(root, "AlsoMarked", {0, -200});
  later->firstFocus = true;
  Keys({0, 0}, true);
  EXPECT_EQ(Focused(), "Continue");
  go->interactable = false;
  Keys({0, 0});
  EXPECT_EQ(Focused(), "AlsoMarked");
  later->gameObject->SetActive(false);
  Keys({0, 0});
  EXPECT_EQ(Focused(), "Advert") << "no marked one in reach: the first";
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusWorld, APointerPressHidesTheFocusUntilTheKeysAreUsedAgain) {
  MakeButton(root, "A", {0, 0});
  MakeButton(root, "B", {0, -200});
  Keys({0, 0});
  EXPECT_EQ(Focused(), "") << "nothing shows before the keys are used";
  // The first tap shows the focus on A, the second moves it to B.
  Tap({0, -1});
  Tap({0, -1});
  EXPECT_EQ(Focused(), "B");
  world.PointerDown({10, 10});
  world.Step();
  world.PointerUp();
  world.Step();
  EXPECT_EQ(Focused(), "");
  // The focus starts over at the first button instead of returning to B, and this confirm is spent
  // on showing it.
  Keys({0, 0}, true);
  EXPECT_EQ(Focused(), "A");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusWorld, AFocusedButtonDestroyedLeavesNoFocusBehind) {
  Button* a = MakeButton(root, "A", {0, 0});
  Tap({0, 1});
  ASSERT_EQ(Focused(), "A");
  Destroy(a->gameObject);
  world.Step();
  // Focused reads the name through the button pointer, so the UI system must have let go of the
  // destroyed button by now.
  Keys({0, 0}, true);
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(clicks.empty());
}
}  // namespace
