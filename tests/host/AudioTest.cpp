/*
 * Follows sound from a source's play position, through the voices the mixer carries between
 * submissions, to clips made from registered recipes and samples packed into bytes. Source tests
 * step a TestWorld and read the component. Mixer tests skip the world: they hand a voice list to
 * Submit and then look at what Mix wrote, so what a Mix gives depends on the Submit and Mix calls
 * before it. Clip recipes are registered by name for the process, which is why the names used here
 * carry a prefix of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/audio/AudioClips.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/audio/PackedClip.h"
#include "host/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {
std::shared_ptr<const AudioClip> Tone(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  // A constant level, cut to whole samples: at 22050 samples a second, 0.5 s becomes 11025 of
  // them.
  clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.5f);
  return clip;
}

// Mix writes two floats a frame, so the buffer is twice the frame count. The result is the largest
// signed value, and silence gives exactly 0.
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
  // The pause outlasts the 0.2 s the clip has left, so a position that ran on while paused would
  // show as a clip that ended.
  world.StepSeconds(0.5f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.3f, 0.02f) << "a pause holds its place";
  once->UnPause();
  // 0.3 s plus 0.3 s passes the clip's 0.5 s end. The looped source has run 1.1 s by now, more
  // than two rounds.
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
  // Its address alone identifies the voice to the mixer; the value is not used.
  int source = 0;
  auto clip = std::make_shared<AudioClip>();
  clip->samples = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  AudioMixer mixer;
  std::vector<float> out(4);
  auto voice = [&](std::uint32_t plays) { return VoiceState{&source, plays, clip, 1, 0, false, false}; };

  mixer.Submit({voice(1)});
  mixer.Mix(out.data(), 2);
  // Channels are interleaved, so out[2] is the first channel of the second frame, which plays the
  // second sample, 0.2. The mix is expected to pass through tanh.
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

TEST(AudioClipsTest, MadeOnceFromTheFirstRecipeAndFailuresAreReported) {
  int made = 0;
  AudioClips::Register("test_beep", [&] {
    ++made;
    return std::vector<float>(100, 0.25f);
  });
  AudioClips::Register("test_beep", [] { return std::vector<float>(5, 1.0f); });
  AudioClips::Register("test_broken", [] { return std::vector<float>{}; });
  const auto beep = AudioClips::Get("test_beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->samples.size(), 100u) << "the first recipe stays";
  EXPECT_EQ(AudioClips::Get("test_beep"), beep);
  EXPECT_EQ(made, 1);

  std::vector<std::string> lines;
  Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(AudioClips::Get("kazoo"), nullptr);
  EXPECT_EQ(AudioClips::Get("test_broken"), nullptr);
  EXPECT_EQ(AudioClips::Get("test_broken"), nullptr);
  // The sink holds a reference to lines, so it is taken out before that vector goes out of scope.
  Log::SetSink({});
  EXPECT_EQ(lines,
            (std::vector<std::string>{"no audio clip named \"kazoo\"", "audio clip \"test_broken\" could not be made"}))
      << "a clip that cannot be made is reported once";
}

struct PackCase {
  const char* name;
  std::string bytes;
  const char* error;
  friend void PrintTo(const PackCase& c, std::ostream* os) { *os << c.name; }
};

// Notes struck loud from the first sample and dying away, as in music.
TEST(PackedClipTest, RoundTripsCloseToTheOriginal) {
  // At two samples a byte, an odd count leaves the last sample with half a byte of its own, the
  // case most easily lost.
  std::vector<float> wave(5001);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // Time restarts after 1250 samples, about 0.057 s, and each note begins at 0.5 because the
    // cosine is 1 and the sine 0 there.
    const float t = float(i % 1250) / AudioClip::kSampleRate;
    wave[i] = std::exp(-t * 20) * (0.5f * std::cos(t * 2765) + 0.2f * std::sin(t * 8300));
  }
  std::string error;
  const auto back = PackedClip::Unpack(PackedClip::Pack(wave, AudioClip::kSampleRate), error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->size(), wave.size()) << "an odd count keeps its last sample";
  double signal = 0, noise = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    signal += double(wave[i]) * wave[i];
    noise += double((*back)[i] - wave[i]) * ((*back)[i] - wave[i]);
  }
  // 20 decibels means the signal holds 100 times the energy of the error.
  EXPECT_GT(10 * std::log10(signal / noise), 20) << "decibels of signal over the coding noise";
  EXPECT_LT(std::fabs((*back)[0] - wave[0]), 0.05f) << "a loud first sample is caught at once";
  EXPECT_LT(PackedClip::Pack(wave, AudioClip::kSampleRate).size(), wave.size() / 2 + 20) << "four bits a sample";
}

TEST(PackedClipTest, RefusesWhatIsNotAPackedClipOfTheEnginesRate) {
  const std::string good = PackedClip::Pack(std::vector<float>(10, 0.1f), AudioClip::kSampleRate);
  // Ten samples take 5 bytes after a 16-byte header, so cutting one byte leaves 4. BadStep
  // replaces bytes 12 to 15 with 89 (0x59), one past the last valid index, 88; the explicit length
  // 4 keeps the zero bytes in the string.
  const PackCase cases[] = {
      {"Empty", "", "not a packed clip"},
      {"Text", "MaxHP,Damage\n1,2\n", "not a packed clip"},
      {"OtherRate", PackedClip::Pack(std::vector<float>(10, 0.1f), 44100),
       "packed at 44100 Hz, the engine plays 22050"},
      {"Cut", good.substr(0, good.size() - 1), "holds 4 bytes for 10 samples"},
      {"BadStep", good.substr(0, 12) + std::string("\x59\0\0\0", 4) + good.substr(16), "starts at step 89 of 89"},
  };
  for (const PackCase& c : cases) {
    std::string error;
    EXPECT_FALSE(PackedClip::Unpack(c.bytes, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}
