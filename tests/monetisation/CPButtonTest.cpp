/*
 * Checks that the promotion button plays the clip of a game that has a store link and opens that
 * link on a tap, and that it hides its pictures when it finds no link. The fixture swaps the link
 * opener for one that records addresses in a vector, and Show builds a new button from a list the
 * test supplies. The button draws its game as it wakes, so the list has to be in place before the
 * object is switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/monetisation/CPButtonObject.h"
#include "host/device/Device.h"
#include "host/scene/GameObject.h"
#include "host/system/Links.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/UiBuilder.h"
#include "host/video/VideoPlayer.h"
#include "monetisation/CPButton.h"
#include "tests/support/TestWorld.h"

namespace {
// Both store links get the same url, so a test that uses this doesn't depend on the platform; "a"
// gives the clip "a_clip".
VideoAndUrl Game(const std::string& name, const std::string& url) { return {name, url, url, name + "_clip"}; }

class Promotion : public testing::Test {
 protected:
  void SetUp() override {
    Links::SetOpener([this](const std::string& url) { opened.push_back(url); });
    ui = Ui::CreateCanvas("UI")->transform;
  }
  void TearDown() override { Device::SetPlatform(""); }
  // The lobby's button with the given list in place of the packed one, drawn as it wakes.
  CPButton& Show(const CPVideoList& videos) {
    // The button keeps a pointer to its list, so the argument, often a temporary, is copied into
    // the fixture. A later Show replaces the list that earlier buttons point at.
    videos_ = videos;
    CPButton* button = BuildCPButton(ui);
    // Switching the object off and on again makes the button draw anew, now from the list set in
    // between.
    button->gameObject->SetActive(false);
    button->videoList = &videos_;
    button->gameObject->SetActive(true);
    return *button;
  }
  bool PicturesShown(const CPButton& button) const {
    // No pictures at all count as not shown; the loop alone would leave the answer true.
    bool all = !button.rawImages.empty();
    for (const Image* picture : button.rawImages) all = all && picture->enabled();
    return all;
  }
  TestWorld world;
  Transform* ui = nullptr;
  std::vector<std::string> opened;
  CPVideoList videos_;
};

TEST_F(Promotion, PlaysADrawnGameAndOpensItsLink) {
  CPButton& button = Show({{Game("a", "https://example.com/a")}});
  ASSERT_TRUE(PicturesShown(button));
  VideoPlayer& player = *button.vp;
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.clip, "a_clip");
  const Color first = player.target->color;
  world.Step(20);
  EXPECT_NE(player.target->color, first) << "the placeholder moves";
  button.linkToStore();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});
}

// Without a link for this platform, or without games at all, the pictures go; a tap then opens nothing.
TEST_F(Promotion, NoLinkToShowHidesThePictures) {
  Device::SetPlatform("android");
  // Each game has an iOS link and an empty Android one, so no draw can succeed on the platform set
  // above.
  const CPVideoList noAndroidLinks{
      {{"a", "https://example.com/ios", "", "a"}, {"b", "https://example.com/ios", "", "b"}}};
  for (const CPVideoList& videos : {noAndroidLinks, CPVideoList{}}) {
    CPButton& button = Show(videos);
    EXPECT_FALSE(PicturesShown(button));
    button.linkToStore();
    EXPECT_TRUE(opened.empty());
  }
}

// One game with a link among many without: the button either plays that game or, after ten misses, hides;
// never anything else.
TEST_F(Promotion, OneValidGameAmongManyEmptyOnes) {
  CPVideoList videos;
  // If draws fall evenly on the 31 games, ten tries find the valid one about 28 times in 100, so
  // forty buttons are enough to see both outcomes.
  for (int i = 0; i < 30; ++i) videos.list.push_back(Game("empty" + std::to_string(i), ""));
  videos.list.push_back(Game("valid", "https://example.com/valid"));
  int played = 0, hidden = 0;
  for (int start = 0; start < 40; ++start) {
    CPButton& button = Show(videos);
    if (PicturesShown(button)) {
      ++played;
      EXPECT_EQ(button.vp->clip, "valid_clip");
    } else {
      ++hidden;
    }
    button.gameObject->SetActive(false);
  }
  EXPECT_GT(played, 0);
  EXPECT_GT(hidden, 0);
}

TEST_F(Promotion, ThePackedListHasGamesWithLinks) {
  const CPVideoList videos = CPVideoList::Load("VideoList");
  ASSERT_FALSE(videos.list.empty());
  for (const VideoAndUrl& game : videos.list) {
    // A search with rfind from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(game.androidUrl.rfind("https://", 0), 0u) << game.name;
    EXPECT_EQ(game.iosUrl.rfind("https://", 0), 0u) << game.name;
  }
}

TEST(LinksTest, OnlyWebLinksReachTheOpener) {
  std::vector<std::string> opened;
  Links::SetOpener([&](const std::string& url) { opened.push_back(url); });
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://x y", "-h"})
    EXPECT_FALSE(Links::Open(bad)) << bad;
  EXPECT_TRUE(Links::Open("http://example.com/a?b=c"));
  EXPECT_EQ(opened, std::vector<std::string>{"http://example.com/a?b=c"});
  // The opener refers to a local vector, so it has to go before the test returns.
  Links::SetOpener(nullptr);
}
}  // namespace
