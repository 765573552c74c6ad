#include "content/battle/FocusLines.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "content/battle/FadeFollower.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"

namespace {
constexpr int kStrokes = 56;
// From the centre of the screen, in UI units: strokes start at one of a few inner radii and all run out past the
// corners of the reference screen (half its diagonal is about 1100).
constexpr float kOuter = 1250;
constexpr float kInner[] = {470, 560, 420, 620, 520, 450, 590};
constexpr float kWidth[] = {34, 22, 46, 28, 38, 18, 30};
constexpr Color kFrame{0.03f, 0.03f, 0.07f, 0};
constexpr Color kStroke{1, 1, 1, 0.85f};
}  // namespace

void BuildFocusLine(Transform* ui, GameManager& gm) {
  gm.FocusLine = Ui::CreateImage(ui, "FocusLine", Sprite{SpriteShape::Frame}, kFrame, Vector2(0));
  Ui::RectOf(gm.FocusLine->gameObject)->StretchToParent();
  auto* fade = gm.FocusLine->gameObject->AddComponent<FadeFollower>();
  fade->source = gm.FocusLine;
  Transform* at = &gm.FocusLine->gameObject->transform;
  constexpr int kPattern = static_cast<int>(std::size(kInner));
  for (int i = 0; i < kStrokes; ++i) {
    // A fixed uneven spacing: evenly spaced strokes read as a wheel, not as speed.
    const float turn = (static_cast<float>(i) + 0.35f * static_cast<float>((i * 5) % 3)) / kStrokes;
    const float a = turn * 360.0f;
    const float inner = kInner[i % kPattern];
    const float mid = (inner + kOuter) * 0.5f;
    const float rad = a * Math::Deg2Rad;
    Image* stroke = Ui::CreateImage(at, "Stroke" + std::to_string(i), Sprite{SpriteShape::Triangle}, kStroke,
                                    Vector2(kWidth[(i * 3) % kPattern], kOuter - inner),
                                    Vector2(std::cos(rad), std::sin(rad)) * mid);
    // The triangle's tip (its local up) points at the centre.
    stroke->gameObject->transform.localRotation = Math::Euler(0, 0, a + 90);
    fade->Follow(stroke);
  }
}
