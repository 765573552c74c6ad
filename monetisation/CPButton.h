#pragma once
// A button that advertises one of the publisher's other games: it plays the clip of a randomly drawn game and,
// when tapped, opens that game's store page for this platform. When no draw finds a game with a link (or the
// list is empty) the button shows nothing.
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "monetisation/CPVideoList.h"

class Image;
class VideoPlayer;

class CPButton : public Component {
 public:
  static constexpr int kDraws = 10;

  VideoPlayer* vp = nullptr;
  const CPVideoList* videoList = nullptr;  // set in the scene, else the packed "VideoList"
  std::vector<Image*> rawImages;
  int32_t mediaIndex = 0;
  bool isAndroid = false;

  void Awake() override;
  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;

  void shuffleVideo();
  bool isEmptyUrl() const;
  void linkToStore();

 private:
  void ShowPictures(bool on);
  CPVideoList loaded_;
  bool shown_ = false;
};
