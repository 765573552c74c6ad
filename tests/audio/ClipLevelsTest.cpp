/*
 * Plays each registered clip through an AudioSource in a test world, captures the mixed sound to a
 * WAV file frame by frame, and measures the file that comes out. The peak must lie between two
 * levels, and the last audible sample must fall within the clip's expected length. A last test
 * checks the message for a path that cannot be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "content/audio/SoundClips.h"
#include "host/audio/AudioCapture.h"
#include "host/audio/AudioClips.h"
#include "host/audio/AudioSource.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WavReader.h"

namespace {

struct ClipCase {
  const char* name;
  double shortest, longest;  // seconds the clip is heard
  friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class ClipLevels : public ::testing::TestWithParam<ClipCase> {};

// Each clip played once through a source, recorded as a device would play it, and read back from the file.
TEST_P(ClipLevels, AreHeardForTheirLengthWithoutClipping) {
  const ClipCase& c = GetParam();
  RegisterSoundClips();
  TestWorld world;
  auto* source = world.Make("Player")->AddComponent<AudioSource>();
  source->clip = AudioClips::Get(c.name);
  ASSERT_TRUE(source->clip);
  TempFolder folder;
  const std::string path = (folder.Path() / "clip.wav").string();
  AudioCapture capture;
  std::string error;
  ASSERT_TRUE(capture.Open(path, error)) << error;
  source->Play();
  // Half a second more than the clip, so that its end is well inside the recording: a clip of 0.25
  // s at 60 frames a second takes about 45 frames.
  const int frames = static_cast<int>((source->clip->length() + 0.5f) / world.frameTime);
  for (int i = 0; i < frames; ++i) {
    world.Step();
    capture.Frame(*world.engine().audio, world.frameTime);
  }
  ASSERT_TRUE(capture.Close(error)) << error;

  const auto wav = ReadWav(path);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->sampleRate, AudioClip::kSampleRate);
  EXPECT_NEAR(wav->seconds(), frames * world.frameTime, 1e-3);
  int peak = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < wav->samples.size(); ++i) {
    const int v = std::abs(int(wav->samples[i]));
    peak = std::max(peak, v);
    if (v > 33) last = i;  // -60 dB
  }
  // With full scale at 32767, one decibel below is 32767 * 0.891, about 29205, and -14 dB is 32767
  // * 0.2, about 6540.
  EXPECT_LT(peak, 29205) << "peaks stay a decibel below full scale";
  EXPECT_GT(peak, 6540) << "and reach -14 dB: the clip is clearly heard";
  // Left and right samples alternate, so half the index is the frame: at 48000 frames a second,
  // index 9601 is frame 4800, 0.1 s in. A silent file leaves last at 0 and fails the lower bound.
  const double heard = double(last / 2) / wav->sampleRate;
  EXPECT_GE(heard, c.shortest);
  EXPECT_LE(heard, c.longest);
}

INSTANTIATE_TEST_SUITE_P(Sounds, ClipLevels,
                         testing::Values(ClipCase{"swing", 0.08, 0.25}, ClipCase{"hit", 0.1, 0.35},
                                         ClipCase{"coin", 0.2, 0.6}, ClipCase{"wave", 0.25, 0.6},
                                         ClipCase{"charge", 0.4, 0.9}, ClipCase{"blast", 0.7, 1.5},
                                         ClipCase{"victory", 1.0, 2.0}, ClipCase{"defeat", 1.2, 2.3},
                                         ClipCase{"button", 0.03, 0.12}, ClipCase{"music_lobby", 10, 30},
                                         ClipCase{"music_battle", 10, 30}, ClipCase{"music_boss", 10, 30}),
                         [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(AudioCapture, SaysWhyTheFileCannotBeMade) {
  AudioCapture capture;
  std::string error;
  EXPECT_FALSE(capture.Open("/nonexistent-folder/x.wav", error));
  EXPECT_EQ(error, "cannot write /nonexistent-folder/x.wav: No such file or directory");
}

}  // namespace
