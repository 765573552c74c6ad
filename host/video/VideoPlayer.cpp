/*
 * Turns the clip's name and the time played into a colour and a bar position, redrawn on every
 * update while playing.
 */
#include "host/video/VideoPlayer.h"

#include <cmath>
#include <functional>

#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace {
// A colour wheel position as a colour, bright enough for a button.
Color Hue(float h) {
  // Stays between 0.15 and 0.95; position 0 gives red 0.95, green and blue 0.35.
  auto channel = [h](float offset) { return 0.55f + 0.4f * std::cos(6.2831853f * (h + offset)); };
  return Color(channel(0), channel(1.0f / 3), channel(2.0f / 3), 1);
}
}  // namespace

// Draws at once instead of waiting for the next Update; the time carries on unless Stop has reset
// it.
void VideoPlayer::Play() {
  playing_ = true;
  Draw();
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  // Clips play on real time, paused battle or not.
  time_ += Time::unscaledDeltaTime();
  Draw();
}

void VideoPlayer::Draw() {
  // The same name gives the same base hue, from 0 to 0.999.
  const float base = static_cast<float>(std::hash<std::string>{}(clip) % 1000) / 1000.0f;
  if (target) target->color = Hue(base + 0.05f * std::sin(time_ * 1.7f));
  if (!sweep || !target) return;
  RectTransform* picture = target->gameObject->GetComponent<RectTransform>();
  const float width = picture ? picture->sizeDelta().x : 0;
  // With 1.6 seconds a pass, time 2.0 gives 0.25, a quarter of the way: x is -100 on a picture 400
  // wide.
  const float along = std::fmod(time_, sweepSeconds) / sweepSeconds;
  sweep->SetAnchoredPosition(Vector2((along - 0.5f) * width, 0));
}
