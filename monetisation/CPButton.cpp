#include "monetisation/CPButton.h"

#include "host/core/Engine.h"
#include "host/device/Device.h"
#include "host/scene/GameObject.h"
#include "host/system/Links.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/video/VideoPlayer.h"

namespace {
// Draws of their own: which game is promoted must not shift the game's seeded random sequence.
int Draw(int count) {
  return static_cast<int>(Engine::Current().sideRandom.NextU32() % static_cast<std::uint32_t>(count));
}
}  // namespace

void CPButton::Awake() {
  if (!videoList) {
    loaded_ = CPVideoList::Load("VideoList");
    videoList = &loaded_;
  }
  if (!vp) vp = gameObject->GetComponent<VideoPlayer>();
  if (Button* button = gameObject->GetComponentInChildren<Button>(true))
    button->onClick.AddListener([this] { linkToStore(); });
  rawImages = gameObject->GetComponentsInChildren<Image>(true);
  isAndroid = Device::Platform() == "android";
}

void CPButton::OnEnable() { shuffleVideo(); }

void CPButton::OnApplicationFocus(bool focused) {
  if (focused) shuffleVideo();
}

void CPButton::ShowPictures(bool on) {
  shown_ = on;
  for (Image* picture : rawImages) picture->SetEnabled(on);
}

void CPButton::shuffleVideo() {
  const int count = videoList ? static_cast<int>(videoList->list.size()) : 0;
  // Nothing to draw from: the button shows nothing rather than reading past the list.
  if (count == 0) return ShowPictures(false);
  ShowPictures(true);
  for (int draw = 1; draw <= kDraws; ++draw) {
    mediaIndex = Draw(count);
    // The last draw is not looked at: after ten misses the button gives up.
    if (draw == kDraws || isEmptyUrl()) continue;
    if (vp) {
      vp->clip = videoList->list[mediaIndex].videoClip;
      vp->Stop();
      vp->Play();
    }
    return;
  }
  ShowPictures(false);
}

bool CPButton::isEmptyUrl() const { return !videoList || videoList->getUrl(mediaIndex, isAndroid).empty(); }

void CPButton::linkToStore() {
  // A hidden button's last draw may have no link at all.
  if (!shown_ || isEmptyUrl()) return;
  Links::Open(videoList->getUrl(mediaIndex, isAndroid));
}
