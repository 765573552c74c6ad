/*
 * Checks the tween helpers for materials and UI elements: which material is changed, who keeps it
 * alive, and whether the end values arrive. Weak pointers watch the materials so that the test
 * itself does not hold them, which makes the tweens' own hold visible. A material tween ends when
 * its time is up or when the object it belongs to is destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"
#include "host/ui/UiTweens.h"
#include "tests/support/TestWorld.h"

TEST(TweenShortcutsTest, MaterialTweensChangeOnlyTheRenderersOwnMaterial) {
  TestWorld world;
  auto shared = Material::Make(Material::Shader::Standard, Color(1, 0, 0));
  auto* body = world.Make("Boss")->AddComponent<MeshRenderer>();
  body->SetSharedMaterial(shared);
  const Tween fade = FadeTo(body, 0, 1).SetEase(Ease::Linear);
  world.StepSeconds(0.5f);
  EXPECT_EQ(shared->color.a, 1) << "the shared material stays as it was";

  // Swapped mid-fade: the fade goes on with the material it began with, which it keeps alive until it ends.
  body->material();
  // After material() the shared pointer is the renderer's own copy, the one being faded, and no
  // longer the material set at the start.
  const std::weak_ptr<Material> fading = body->sharedMaterial();
  body->SetMaterial(Material::Make(Material::Shader::Standard, Color::White()));
  // At 0.9 s of a 1 s linear fade alpha is 0.1; the tolerance allows for a frame or so of 1/60 s.
  world.StepSeconds(0.4f);
  ASSERT_FALSE(fading.expired());
  EXPECT_NEAR(fading.lock()->color.a, 0.1f, 0.03f);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(fading.expired());
  // The replacement must not have been touched by the fade that outlasted the swap.
  EXPECT_EQ(body->material()->color.a, 1);

  const Tween blink = FloatTo(body, 1, "_Metallic", 1);
  world.StepSeconds(0.2f);
  Destroy(body->gameObject);
  // The step gives the destruction its turn before the handle is looked at.
  world.Step();
  EXPECT_FALSE(blink.IsActive()) << "the renderer's object owns its material tweens";
}

// A material held elsewhere: its tweens keep it after the caller lets go, and names passed as temporaries hold.
TEST(TweenShortcutsTest, HeldMaterialTweensOutliveTheCallersPointerAndPropertyNames) {
  TestWorld world;
  GameObject* owner = world.Make("Glow");
  auto glow = Material::Make(Material::Shader::Additive, Color(1, 1, 1, 0));
  const std::weak_ptr<Material> held = glow;
  ColorTo(glow, Color(0, 1, 0, 1), std::string("_RimColor"), 1, owner).SetEase(Ease::Linear);
  FloatTo(glow, 2, std::string("_Glow"), 1, owner).SetEase(Ease::Linear);
  // From here the tweens alone hold the material. The name strings above were temporaries and are
  // gone too, so the tweens need copies.
  glow.reset();
  world.StepSeconds(0.5f);
  ASSERT_FALSE(held.expired());
  // Halfway to 2 is 1, and halfway to a green of 1 is 0.5.
  EXPECT_NEAR(held.lock()->GetFloat("_Glow"), 1, 0.05f);
  EXPECT_NEAR(held.lock()->GetColor("_RimColor").g, 0.5f, 0.05f);
  world.StepSeconds(0.6f);
  EXPECT_TRUE(held.expired()) << "let go once both tweens end";
}

TEST(TweenShortcutsTest, UiShortcutsReachTheirEndValues) {
  TestWorld world;
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Image* bar = Ui::CreateImage(&canvas->gameObject->transform, "Bar", Sprite{}, Color::White(), {100, 10}, {0, 450});
  bar->type = ImageType::Filled;
  RectTransform* rect = Ui::RectOf(bar->gameObject);
  FillAmountTo(bar, 0.25f, 0.2f);
  FadeTo(bar, 0.3f, 0.2f);
  AnchorPosXTo(rect, 2000, 0.2f);
  // Past the 0.2 s of the three tweens, so the final values are compared without a tolerance for
  // timing.
  world.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(bar->color.a, 0.3f);
  // A fade changes alpha and leaves the tint; likewise the x move below keeps y at 450.
  EXPECT_EQ(bar->color.r, 1);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(2000, 450));
}
