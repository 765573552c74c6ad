/*
 * Checks where UI elements land in window pixels, which control takes a press, and how sliders and
 * fills limit their values. Layout tests set anchors, pivots and window size, step the world and
 * compare corners; one of them compares a partial layout with a full one of the same tree. Routing
 * tests share a fixture whose window is half the reference size, so lengths in UI units halve in
 * pixels. They feed it pointer events frame by frame, and button listeners record the clicks in a
 * list.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/UiBuilder.h"
#include "host/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace {
// Corner 1 is the top-left and 3 the bottom-right, in window pixels with y growing upwards.
Vector2 Corner(RectTransform* rect, int i) {
  Vector3 c[4];
  rect->GetWorldCorners(c);
  return Vector2(c[i]);
}

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// A canvas with buttons that count their clicks.
class UiRouting : public ::testing::Test {
 protected:
  // Half the 1080 by 1920 reference area, so the canvas scale is 0.5. Members are initialised
  // before this body runs, so the canvas already exists when the window gets this size.
  UiRouting() { world.engine().screen = {540, 960}; }

  Button* MakeButton(Transform* parent, const std::string& name, Vector2 at, Vector2 size = {300, 200}) {
    Button* b = Ui::CreateButton(parent, name, name, Sprite{SpriteShape::Panel}, Color::White(), size, at);
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // A press and release at a window point, a frame each.
  void Tap(Vector2 screen) {
    world.PointerDown(screen);
    world.Step();
    world.PointerUp();
    world.Step();
  }

  TestWorld world;
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Transform* root = &canvas->gameObject->transform;
  std::vector<std::string> clicks;
  // The canvas centre, in window pixels.
  const Vector2 centre{270, 480};
};
}  // namespace

TEST(UiLayout, AnchorsAndPivotsPlaceElementsOnEveryWindowSize) {
  struct Size {
    int w, h;
    float scale;  // window pixels per UI unit: the reference area fits the window
  };
  // The scale is the smaller of width / 1080 and height / 1920. For 1200 by 1200 that is min(1.11,
  // 0.625) = 0.625, which makes the canvas 1920 units wide instead of 1080.
  for (const Size s : {Size{1080, 1920, 1}, Size{540, 960, 0.5f}, Size{1200, 1200, 0.625f}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    TestWorld world;
    world.engine().screen = {s.w, s.h};
    Canvas* canvas = Ui::CreateCanvas("Canvas");
    Transform* root = &canvas->gameObject->transform;

    // Hung from the top-left corner by its own top-left corner.
    RectTransform* topLeft = Ui::RectOf(Ui::CreateObject("TopLeft", root));
    // Anchor and pivot are both (0, 1), so the offset runs from corner to corner. In the 540 by
    // 960 window at scale 0.5, corner 1 is at (10, 945) and corner 3, 200 units right and 100
    // down, at (110, 895).
    topLeft->SetAnchor({0, 1});
    topLeft->SetPivot({0, 1});
    topLeft->SetSizeDelta({200, 100});
    topLeft->SetAnchoredPosition({20, -30});
    // Hung from the bottom-right corner by its centre.
    RectTransform* bottomRight = Ui::RectOf(Ui::CreateObject("BottomRight", root));
    bottomRight->SetAnchor({1, 0});
    bottomRight->SetSizeDelta({100, 100});
    bottomRight->SetAnchoredPosition({-100, 150});
    // Stretched across the top, 40 units in from each side, 120 high.
    RectTransform* bar = Ui::RectOf(Ui::CreateObject("Bar", root));
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    // Between separate anchors the size delta is added to the anchor span: -80 takes 40 off each
    // end around the middle pivot. Vertically the anchors coincide, so 120 is the plain height. In
    // the 1200 window the bar runs from 25 to 1175 pixels.
    bar->SetSizeDelta({-80, 120});
    bar->SetAnchoredPosition({0, 0});
    world.Step();

    EXPECT_NEAR(canvas->scaleFactor(), s.scale, 1e-5f);
    const float k = s.scale, top = float(s.h);
    ExpectNear(Corner(topLeft, 1), {20 * k, top - 30 * k}, "top-left corner");
    ExpectNear(Corner(topLeft, 3), {220 * k, top - 130 * k}, "its opposite corner");
    ExpectNear(bottomRight->transform->position(), {s.w - 100 * k, 150 * k}, "pivot of the bottom-right element");
    ExpectNear(Corner(bar, 1), {40 * k, top}, "stretched bar, left end");
    ExpectNear(Corner(bar, 3), {s.w - 40 * k, top - 120 * k}, "stretched bar, right end");
    EXPECT_EQ(topLeft->anchoredPosition(), Vector2(20, -30));
  }
}

TEST(UiLayout, AnchoredPositionSurvivesAResizeAndAnAnchorChange) {
  TestWorld world;
  world.engine().screen = {1080, 1920};
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  RectTransform* knob = Ui::RectOf(Ui::CreateObject("Knob", &canvas->gameObject->transform));
  knob->SetAnchor({0.5f, 0});
  knob->SetAnchoredPosition({0, 450});
  world.Step();
  ExpectNear(knob->transform->position(), {540, 450}, "before");

  world.engine().screen = {540, 960};
  world.Step();
  EXPECT_EQ(knob->anchoredPosition(), Vector2(0, 450));
  ExpectNear(knob->transform->position(), {270, 225}, "after the window shrank");

  // Moved by its window position, as the joystick follows the finger; the anchored position follows.
  knob->transform->SetPosition({300, 300, 0});
  // The anchor is at (270, 0) and the scale 0.5, so the offset of (30, 300) pixels reads as (60,
  // 600) units, without a step in between.
  EXPECT_EQ(knob->anchoredPosition(), Vector2(60, 600));

  // The anchor jumps to (270, 960) while the offset stays, so the element itself moves: 30 and 300
  // pixels from there is (300, 1260), above the window.
  knob->SetAnchor({0.5f, 1});
  EXPECT_EQ(knob->anchoredPosition(), Vector2(60, 600));
  ExpectNear(knob->transform->position(), {300, 960 + 300}, "hung from the top now");
}

// A small tree with stretched, hung and nested elements; the layout pass visits only what asked for it.
struct LayoutTree {
  // Builds Panel with three children: Bar holding Badge holding Dot, Corner, and Side holding Tip.
  // In UI units the canvas is 1080 by 1920, Panel 980 by 1720, Bar 940 by 120, Badge 60 by 60 and
  // Dot 40 by 40. The closing step lays the canvas out, so a change made afterwards starts from a
  // settled tree.
  explicit LayoutTree(TestWorld& w) : world(w) {
    world.engine().screen = {540, 960};
    panel = Element("Panel", &canvas->gameObject->transform);
    panel->StretchToParent();
    panel->SetSizeDelta({-100, -200});
    bar = Element("Bar", panel->transform);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-40, 120});
    bar->SetAnchoredPosition({0, -20});
    badge = Element("Badge", bar->transform);
    badge->SetAnchor({1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({60, 60});
    badge->SetAnchoredPosition({-10, -10});
    dot = Element("Dot", badge->transform);
    dot->StretchToParent();
    dot->SetSizeDelta({-20, -20});
    corner = Element("Corner", panel->transform);
    corner->SetAnchor({0, 0});
    corner->SetPivot({0, 0});
    corner->SetSizeDelta({80, 80});
    corner->SetAnchoredPosition({10, 10});
    side = Element("Side", panel->transform);
    side->SetAnchors({1, 0}, {1, 1});
    side->SetPivot({1, 0.5f});
    side->SetSizeDelta({50, -40});
    tip = Element("Tip", side->transform);
    tip->SetAnchor({0, 1});
    tip->SetSizeDelta({10, 10});
    // Live, but under no canvas yet.
    loose = Element("Loose", nullptr);
    loose->StretchToParent();
    pin = Element("Pin", loose->transform);
    pin->SetAnchor({1, 0});
    world.Step();
  }
  RectTransform* Element(const char* name, Transform* parent) {
    RectTransform* r = Ui::RectOf(Ui::CreateObject(name, parent));
    // Creation order is kept, so a row of Corners belongs to the element at the same index here.
    all.push_back(r);
    return r;
  }
  std::vector<std::array<Vector2, 4>> Corners() const {
    std::vector<std::array<Vector2, 4>> out;
    for (RectTransform* r : all) {
      Vector3 c[4];
      r->GetWorldCorners(c);
      out.push_back({Vector2(c[0]), Vector2(c[1]), Vector2(c[2]), Vector2(c[3])});
    }
    return out;
  }
  // Lays the whole canvas out again, as when it joins.
  void WholePass() {
    canvas->gameObject->SetActive(false);
    canvas->gameObject->SetActive(true);
    world.Step();
  }

  TestWorld& world;
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  std::vector<RectTransform*> all;
  RectTransform *panel, *bar, *badge, *dot, *corner, *side, *tip, *loose, *pin;
};

TEST(UiLayout, ElementsThatChangedAndTheirChildrenEndWhereAWholePassPutsThem) {
  struct Case {
    const char* what;
    std::function<void(LayoutTree&)> change;
    std::function<RectTransform*(LayoutTree&)> watched;  // an element the change must move or resize
  };
  const Case cases[] = {
      {"a deep element grows",
       [](LayoutTree& t) {
         // Dot is stretched with a delta of -20, so it goes from 40 by 40 to 70 by 20 without
         // being touched itself.
         t.badge->SetSizeDelta({90, 40});
       },
       [](LayoutTree& t) { return t.dot; }},
      {"a parent is stretched differently",
       [](LayoutTree& t) {
         t.bar->SetAnchors({0, 0.5f}, {0.75f, 1});
       },
       [](LayoutTree& t) { return t.dot; }},
      {"a parent turns about another pivot",
       [](LayoutTree& t) {
         t.bar->SetPivot({0, 1});
       },
       [](LayoutTree& t) { return t.badge; }},
      {"the window is resized",
       [](LayoutTree& t) {
         t.world.engine().screen = {700, 1500};
       },
       [](LayoutTree& t) { return t.dot; }},
      {"a stretched element moves to another live parent",
       [](LayoutTree& t) { t.bar->transform->SetParent(t.corner->transform, false); },
       [](LayoutTree& t) { return t.badge; }},
      {"a hidden branch comes back after its parent changed",
       [](LayoutTree& t) {
         // The panel changes while Side is hidden, and a step passes before Side returns, so it
         // has to catch up with a change it missed: its height goes from 1680 to 1780 units.
         t.side->gameObject->SetActive(false);
         t.world.Step();
         t.panel->SetSizeDelta({-300, -100});
         t.world.Step();
         t.side->gameObject->SetActive(true);
       },
       [](LayoutTree& t) { return t.tip; }},
      {"an element built outside every canvas joins one",
       [](LayoutTree& t) { t.loose->transform->SetParent(t.corner->transform, false); },
       [](LayoutTree& t) { return t.pin; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld world;
    LayoutTree tree(world);
    Vector3 was[4];
    c.watched(tree)->GetWorldCorners(was);
    c.change(tree);
    world.Step();
    Vector3 now[4];
    c.watched(tree)->GetWorldCorners(now);
    EXPECT_TRUE(now[0] != was[0] || now[2] != was[2]) << "the case must move something";
    // Copied before the whole pass lays the tree out again; read afterwards, the result would be
    // compared with itself.
    const auto laid = tree.Corners();
    tree.WholePass();
    const auto whole = tree.Corners();
    for (std::size_t e = 0; e < laid.size(); ++e)
      for (int i = 0; i < 4; ++i) ExpectNear(laid[e][i], whole[e][i], tree.all[e]->gameObject->name.c_str());
  }
}

TEST_F(UiRouting, ThePressGoesToTheTopmostControl) {
  MakeButton(root, "under", {0, 0});
  Button* over = MakeButton(root, "over", {0, 0});
  MakeButton(&over->gameObject->transform, "child", {0, 0}, {100, 100});
  Tap(centre);
  // The child is drawn last (deeper than its parent, which is the later sibling).
  EXPECT_EQ(clicks, std::vector<std::string>{"child"});

  clicks.clear();
  // At half scale "over" reaches 75 pixels sideways from the centre and its child 25, so 60 hits
  // just the outer one.
  Tap(centre + Vector2(60, 0));  // on "over" but beside its child
  EXPECT_EQ(clicks, std::vector<std::string>{"over"});

  // A canvas made later but sorted lower lies under this one.
  Canvas* low = Ui::CreateCanvas("Low", -1);
  // Large enough to cover the tapped point too, so the sort order has to decide, not the geometry.
  MakeButton(&low->gameObject->transform, "low", {0, 0}, {1000, 1000});
  clicks.clear();
  Tap(centre + Vector2(60, 0));
  EXPECT_EQ(clicks, std::vector<std::string>{"over"});
}

TEST_F(UiRouting, AControlThatCannotTakeThePressLetsItThrough) {
  struct Case {
    const char* what;
    std::function<void(Button*)> disable;
  };
  const std::vector<Case> cases = {
      {"not interactable", [](Button* b) { b->interactable = false; }},
      {"inactive", [](Button* b) { b->gameObject->SetActive(false); }},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }},
      {"scaled to nothing",
       [](Button* b) {
         b->transform->localScale = {0, 0, 0};
       }},
  };
  MakeButton(root, "under", {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made after "under" in the same place, so it would take the press if the next line did not
    // disable it.
    Button* over = MakeButton(root, c.what, {0, 0});
    c.disable(over);
    clicks.clear();
    Tap(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"under"});
    Destroy(over->gameObject);
  }
}

TEST_F(UiRouting, ATouchCatchingImageBlocksWhatIsUnderIt) {
  MakeButton(root, "button", {0, 0});
  Image* cover = Ui::CreateImage(root, "Cover", Sprite{}, Color(0, 0, 0, 0.5f), {1080, 1920});

  cover->raycastTarget = true;
  world.PointerDown(centre);
  world.Step();
  EXPECT_TRUE(world.engine().ui->pressTaken());
  EXPECT_TRUE(world.engine().pointer.down) << "the raw pointer is there for game code all the same";
  world.PointerUp();
  world.Step();
  EXPECT_TRUE(clicks.empty());

  cover->raycastTarget = false;
  Tap(centre);
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});
  // The button reaches 75 by 50 pixels from the centre, so this corner of the window hits nothing
  // once the cover stops catching.
  Tap({10, 10});
  EXPECT_FALSE(world.engine().ui->pressTaken()) << "a press on no UI is the game's";
}

TEST_F(UiRouting, ATouchCatchingIconHandsThePressToItsButton) {
  Button* button = MakeButton(root, "button", {0, 0});
  Image* icon =
      Ui::CreateImage(&button->gameObject->transform, "Icon", Sprite{SpriteShape::Star}, Color::White(), {100, 100});
  // A press the icon catches goes up to the Button on its parent. When that button is not
  // interactable, the press ends without a click.
  icon->raycastTarget = true;
  Tap(centre);
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});

  button->interactable = false;
  clicks.clear();
  Tap(centre);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiRouting, AClickNeedsTheReleaseOverTheButtonThatTookThePress) {
  Button* a = MakeButton(root, "a", {-200, 0});
  MakeButton(root, "b", {200, 0});
  // The buttons sit 200 units, so 100 pixels, either side of the centre and reach 75 pixels
  // sideways; the two do not overlap.
  const Vector2 onA = centre + Vector2(-100, 0), onB = centre + Vector2(100, 0);

  world.PointerDown(onA);
  world.Step();
  EXPECT_TRUE(a->isPressed());
  EXPECT_EQ(a->targetGraphic->drawColor(), a->pressedColor) << "the pressed look";
  // Sliding off ends the pressed state, but b does not take the press over: the release on it
  // clicks neither button.
  world.PointerMove(onB);
  world.Step();
  EXPECT_FALSE(a->isPressed());
  world.PointerUp();
  world.Step();
  EXPECT_TRUE(clicks.empty()) << "released over another button";

  // The button keeps its claim on the press while the finger is away, so coming back before the
  // release gives one click.
  world.PointerDown(onA);
  world.Step();
  world.PointerMove(onB);
  world.Step();
  world.PointerMove(onA);
  world.Step();
  world.PointerUp();
  world.Step();
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});
  EXPECT_EQ(a->targetGraphic->drawColor(), Color::White());
}

TEST_F(UiRouting, ASliderFollowsTheFingerWithinItsRange) {
  Slider* slider = Ui::CreateSlider(root, "Slider", {800, 40}, {0, 0}, Color::Black(), Color::White());
  slider->minValue = 10;
  slider->maxValue = 20;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // 400 UI units = 200 pixels either side of the centre.
  world.PointerDown(centre + Vector2(100, 0));
  world.Step();
  // The track is 400 pixels wide and starts 200 left of the centre, so the finger is at (200 +
  // 100) / 400 = 0.75 of it, and 10 + 0.75 * 10 = 17.5.
  EXPECT_FLOAT_EQ(slider->value(), 17.5f);
  world.PointerMove(centre + Vector2(500, 0));
  world.Step();
  EXPECT_FLOAT_EQ(slider->value(), 20);
  world.PointerUp();
  world.Step();
  // The release changes no value, so it adds no third entry.
  EXPECT_EQ(seen, (std::vector<float>{17.5f, 20}));
  EXPECT_EQ(slider->fillRect->anchorMax(), Vector2(1, 1));
}

TEST(UiValues, FillsAndSliderValuesClamp) {
  TestWorld world;
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Image* image = Ui::CreateImage(&canvas->gameObject->transform, "Bar", Sprite{}, Color::White(), {100, 10});
  Slider* slider =
      Ui::CreateSlider(&canvas->gameObject->transform, "Gauge", {100, 10}, {0, 0}, Color::Black(), Color::White());
  int changes = 0;
  slider->onValueChanged.AddListener([&](float) { ++changes; });
  struct Case {
    float in, fill, value;
  };
  // The slider's range is 0 to 1 here, so its value is also the filled fraction, and the right
  // anchor of the fill must equal it.
  for (const Case c : {Case{1.5f, 1, 1}, Case{-0.2f, 0, 0}, Case{0.25f, 0.25f, 0.25f}}) {
    image->SetFillAmount(c.in);
    slider->SetValue(c.in);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.in;
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.in;
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, c.value) << c.in;
  }
  // The loop made three changes, to 1, 0 and 0.25, so the slider already holds this value.
  slider->SetValue(0.25f);
  EXPECT_EQ(changes, 3) << "setting the same value again tells nobody";
  slider->wholeNumbers = true;
  // The maximum is raised first, as 6.6 would otherwise be cut to 1; rounding to a whole number
  // then gives 7.
  slider->maxValue = 10;
  slider->SetValue(6.6f);
  EXPECT_FLOAT_EQ(slider->value(), 7);
}
