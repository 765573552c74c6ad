#pragma once
// One promoted game: its name, its store pages and the clip that shows it.
#include <string>

struct VideoAndUrl {
  std::string name;
  std::string iosUrl;
  std::string androidUrl;
  std::string videoClip;
};
