#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/audio/AudioClips.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {
std::shared_ptr<const AudioClip> Tone(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.5f);
  return clip;
}

float Loudness(AudioMixer& mixer, int frames = 256) {
  std::vector<float> out(2 * frames);
  mixer.Mix(out.data(), frames);
  return *std::max_element(out.begin(), out.end());
}
}  // namespace

TEST(AudioSourceTest, PlaysForItsClipOnRealTime) {
  TestWorld world;
  world.SetTimeScale(0);  // sound keeps going when the game is frozen
  auto* once = world.Make("Once")->AddComponent<AudioSource>();
  auto* looped = world.Make("Loop")->AddComponent<AudioSource>();
  once->clip = looped->clip = Tone(0.5f);
  looped->loop = true;
  once->Play();
  looped->Play();
  world.StepSeconds(0.3f);
  EXPECT_TRUE(once->isPlaying());
  once->Pause();
  world.StepSeconds(0.5f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.3f, 0.02f) << "a pause holds its place";
  once->UnPause();
  world.StepSeconds(0.3f);
  EXPECT_FALSE(once->isPlaying()) << "ended";
  EXPECT_TRUE(looped->isPlaying());

  const auto before = looped->playCount();
  looped->Play();
  looped->Play();
  EXPECT_EQ(looped->playCount(), before + 2);
  EXPECT_EQ(looped->time(), 0) << "playing again restarts";
}

TEST(AudioMixerTest, VoicesContinueRestartAndStopAsSubmitted) {
  int source = 0;
  auto clip = std::make_shared<AudioClip>();
  clip->samples = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  AudioMixer mixer;
  std::vector<float> out(4);
  auto voice = [&](std::uint32_t plays) { return VoiceState{&source, plays, clip, 1, 0, false, false}; };

  mixer.Submit({voice(1)});
  mixer.Mix(out.data(), 2);
  EXPECT_NEAR(out[2], std::tanh(0.2f), 1e-6f);
  mixer.Submit({voice(1)});
  mixer.Mix(out.data(), 2);
  EXPECT_NEAR(out[0], std::tanh(0.3f), 1e-6f) << "the same play goes on where it was";
  mixer.Submit({voice(2)});
  mixer.Mix(out.data(), 2);
  EXPECT_NEAR(out[0], std::tanh(0.1f), 1e-6f) << "a new play starts over";
  mixer.Submit({});
  EXPECT_EQ(Loudness(mixer), 0) << "a voice no longer submitted is silent";
}

TEST(AudioClipsTest, EveryClipIsMadeAndUnknownNamesAreReported) {
  for (std::string_view name : AudioClips::Names()) {
    const auto clip = AudioClips::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.05f) << name;
    const auto [lo, hi] = std::minmax_element(clip->samples.begin(), clip->samples.end());
    EXPECT_GE(*lo, -1.0f) << name;
    EXPECT_LE(*hi, 1.0f) << name;
    EXPECT_GT(*hi, 0.1f) << name << " is audible";
  }
  std::vector<std::string> lines;
  Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(AudioClips::Get("kazoo"), nullptr);
  Log::SetSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"no audio clip named \"kazoo\""});
}
