/*
 * Opens a scene holding the sound and music players and drives them through their shared
 * instances, stepping the world's clock by hand. The tests cover which clip an index plays, what
 * becomes of the players when the scene is opened again, and how the music's fades follow game
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "content/audio/SoundPlayers.h"
#include "host/audio/AudioSource.h"
#include "host/scene/SceneManager.h"
#include "tests/support/AudioSink.h"
#include "tests/support/TestWorld.h"

namespace {

class SoundPlayers : public ::testing::Test {
 protected:
  SoundPlayers() {
    world.RegisterScene("Scene", [] { BuildSoundPlayers(); });
    world.Open("Scene");
  }
  TestWorld world;
};

TEST_F(SoundPlayers, EachIndexPlaysItsOwnClipAndARepeatInOneFrameRestartsIt) {
  SoundManager& sounds = *SoundManager::instance;
  ASSERT_GE(sounds.sounds.size(), 6u);
  for (std::size_t i = 0; i < sounds.sounds.size(); ++i) {
    const Sound& s = sounds.sounds[i];
    ASSERT_NE(s.clip, nullptr) << s.name;
    AudioSink sink;
    sounds.Play(static_cast<int>(i));
    EXPECT_EQ(sink.Poll(), std::vector<const AudioClip*>{s.clip.get()}) << s.name;
  }
  // Three frames pass before the repeat, so a voice that was not restarted would stand at about
  // four frames instead of one.
  AudioSource& swing = *sounds.sounds[kSwingSound].source;
  world.Step(3);
  sounds.Play(kSwingSound);
  sounds.Play(kSwingSound);
  world.Step();
  EXPECT_TRUE(swing.isPlaying());
  EXPECT_NEAR(swing.time(), world.frameTime, 1e-5f) << "one voice, from the start";

  AudioSink sink;
  sounds.Play(-1);
  sounds.Play(static_cast<int>(sounds.sounds.size()));
  EXPECT_TRUE(sink.Poll().empty()) << "an index without a sound plays nothing";
}

TEST_F(SoundPlayers, TheFirstPairOutlivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  SoundManager* sounds = SoundManager::instance;
  BgmManager* music = BgmManager::instance;
  // Thirty frames of music give a position to compare with: a track started again by the scene
  // load would be behind it.
  music->Play(kLobbyTrack);
  world.Step(30);
  const float played = music->source->time();
  world.Open("Scene");
  world.Step();
  EXPECT_EQ(SoundManager::instance, sounds);
  EXPECT_EQ(BgmManager::instance, music);
  EXPECT_TRUE(music->source->isPlaying());
  EXPECT_GT(music->source->time(), played) << "no break in the music";
  EXPECT_EQ(world.Find("SoundManager"), sounds->gameObject) << "the newcomer is gone";
}

struct FadeCase {
  const char* name;
  bool fadeIn;
  float timeScale;
  float target;
  friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
};

class Fades : public SoundPlayers, public ::testing::WithParamInterface<FadeCase> {};

// A hundred steps of a hundredth of a second of game time, each at least a frame: at 60 frames a second a
// hundred frames, slower under a slowed clock, and then exactly the target.
TEST_P(Fades, EndExactlyAtTheirTargetAfterAHundredSteps) {
  const FadeCase& c = GetParam();
  BgmManager& music = *BgmManager::instance;
  music.Play(kBattleTrack);
  world.SetTimeScale(c.timeScale);
  // At 60 frames a second a wait of 0.01 s is 0.6 of a frame, rounded up to 1, so the fade takes
  // 100 frames. At a quarter of the speed it is 2.4, rounded up to 3, which makes 300.
  const int framesPerStep = static_cast<int>(std::ceil(music.waitTime.seconds / (world.frameTime * c.timeScale)));
  const int frames = BgmManager::kFadeSteps * framesPerStep;
  c.fadeIn ? music.FadeInMusic() : music.FadeOutMusic();
  // Stops one step and one frame short, at frame 98 of 100 or 296 of 300. The next call runs to
  // one frame past the end.
  world.Step(frames - framesPerStep - 1);
  EXPECT_NE(music.source->volume, c.target) << "not there before its time";
  world.Step(framesPerStep + 2);
  EXPECT_EQ(music.source->volume, c.target);
  EXPECT_EQ(music.source->isPlaying(), c.target > 0) << "silence stops the track";
  world.Step(10);
  EXPECT_EQ(music.source->volume, c.target) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(Music, Fades,
                         testing::Values(FadeCase{"In", true, 1, 1}, FadeCase{"Out", false, 1, 0},
                                         FadeCase{"OutInSlowMotion", false, 0.25f, 0}),
                         [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(SoundPlayers, AFadeOutDuringAFadeInStartsFromFullVolumeAndAFrozenClockHoldsIt) {
  BgmManager& music = *BgmManager::instance;
  music.Play(kBattleTrack);
  music.FadeInMusic();
  world.Step(30);
  // About 30 of the 100 steps have run, so a fade-out that began at the current volume could not
  // pass the next check.
  ASSERT_LT(music.source->volume, 0.5f);
  music.FadeOutMusic();
  EXPECT_EQ(music.source->volume, 1);
  world.SetTimeScale(0);
  // Twice the length of a whole fade in frames, yet no game time passes. Reaching 0 afterwards
  // shows that the fade was held, not dropped, and that the earlier fade-in no longer raises the
  // volume.
  world.Step(200);
  EXPECT_EQ(music.source->volume, 1) << "fades run on game time";
  world.SetTimeScale(1);
  world.Step(BgmManager::kFadeSteps + 2);
  EXPECT_EQ(music.source->volume, 0);
}

}  // namespace
