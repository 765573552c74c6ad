#pragma once
// The promoted games, a data asset: the packed resource "VideoList" has one row per game with the columns
// name, iosUrl, androidUrl, videoClip.
#include <string>
#include <string_view>
#include <vector>

#include "monetisation/VideoAndUrl.h"

struct CPVideoList {
  std::vector<VideoAndUrl> list;

  std::string getUrl(int index, bool isAndroid) const;

  // The list of a packed resource; empty (with a log line) when it is missing or has no usable row.
  static CPVideoList Load(std::string_view resource);
  static CPVideoList Parse(std::string_view text);
};
