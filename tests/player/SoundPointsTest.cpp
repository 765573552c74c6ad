/*
 * Checks which sound effects the hero's actions play, and that its final death fades the music.
 * Each table row pairs an action with the effect indices it should cause; the test runs the action
 * with an audio sink listening and translates the clips heard into indices. The sound players must
 * be built before that, since the translation reads the SoundManager's table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "content/audio/SoundPlayers.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/time/Time.h"
#include "player/Swording.h"
#include "tests/player/HeroWorld.h"
#include "tests/player/TargetDummy.h"
#include "tests/support/AudioSink.h"

namespace {

// The effect indices of the clips the sink heard, sorted.
std::vector<int> Indices(const std::vector<const AudioClip*>& clips) {
  std::vector<int> out;
  const std::vector<Sound>& sounds = SoundManager::instance->sounds;
  // Matched by clip pointer; a clip that is not in the table adds nothing to the result.
  for (const AudioClip* clip : clips)
    for (std::size_t i = 0; i < sounds.size(); ++i)
      if (sounds[i].clip.get() == clip) out.push_back(static_cast<int>(i));
  std::sort(out.begin(), out.end());
  return out;
}

struct SoundPoint {
  const char* name;
  std::function<void(HeroWorld&, PlayerMove&)> act;
  // Must be in ascending order, because Indices sorts what was heard; an effect heard twice would
  // have to be listed twice.
  std::vector<int> heard;
  friend void PrintTo(const SoundPoint& c, std::ostream* os) { *os << c.name; }
};

void Release(HeroWorld& world, PlayerMove& hero, float sp) {
  world.w.PointerDown(HeroWorld::kTouch);
  world.w.Step();
  hero.CurSP = sp;
  world.w.PointerUp();
  // Leaves time for a full charge's wind-up to end and its blast to sound.
  world.w.StepSeconds(1.5f);
}

class HeroSounds : public ::testing::TestWithParam<SoundPoint> {
 protected:
  HeroSounds() {
    BuildSoundPlayers();
    hero._animator->SetEnabled(false);
  }
  HeroWorld world;
  PlayerMove& hero = *world.move;
};

TEST_P(HeroSounds, PlayTheirEffect) {
  AudioSink sink;
  GetParam().act(world, hero);
  EXPECT_EQ(Indices(sink.Poll()), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Hero, HeroSounds,
    testing::Values(
        SoundPoint{"SwingOfTheClip",
                   [](HeroWorld& w, PlayerMove&) { w.hero->GetComponentInChildren<Swording>()->SwordEffect(); },
                   {kSwingSound}},
        SoundPoint{"LandedHit",
                   [](HeroWorld& w, PlayerMove& hero) {
                     TargetDummy::Make(w.hero->transform.position() + w.Facing() * 1.5f);
                     hero.SwordEffectFunc();
                     w.w.Step(5);
                   },
                   {kHitSound}},
        SoundPoint{"SlashIntoNothing",
                   [](HeroWorld& w, PlayerMove& hero) {
                     // No dummy stands in reach, which shows that the hit sound comes from the
                     // contact and not from the slash itself.
                     hero.SwordEffectFunc();
                     w.w.Step(5);
                   },
                   {}},
        SoundPoint{"PartialWave", [](HeroWorld& w, PlayerMove& hero) { Release(w, hero, 1.5f); }, {kWaveSound}},
        SoundPoint{"FullCharge",
                   [](HeroWorld&, PlayerMove& hero) {
                     // Just past the last threshold; the tier change itself plays the sound, with
                     // no touch or release.
                     hero.CurSP = hero.Chargetimer2 + 0.1f;
                     hero.ChargeTierUpdate();
                   },
                   {kChargeSound}},
        SoundPoint{"FullWave", [](HeroWorld& w, PlayerMove& hero) { Release(w, hero, 3); }, {kWaveSound, kBlastSound}},
        SoundPoint{"FinalDeath",
                   [](HeroWorld& w, PlayerMove& hero) {
                     // Far above the hero's 100 health. The sink hears this hit too, so the single
                     // expected entry means the hit adds no effect.
                     hero.PlayerGetDamage(1000, w.hero);
                     Time::SetTimeScale(1);
                     hero.PlayerDead();
                     w.w.Step();
                   },
                   {kDefeatSound}}),
    [](const testing::TestParamInfo<SoundPoint>& info) { return std::string(info.param.name); });

TEST(HeroMusic, TheFinalDeathFadesTheTrackOutToSilence) {
  HeroWorld world;
  BuildSoundPlayers();
  BgmManager& music = *BgmManager::instance;
  music.Play(kBattleTrack);
  world.move->PlayerGetDamage(1000, world.hero);
  Time::SetTimeScale(1);
  world.move->PlayerDead();
  world.w.Step(2);
  // Two frames in, the fade has begun; two seconds later it has ended and the source has stopped.
  EXPECT_LT(music.source->volume, 1);
  world.w.StepSeconds(2);
  EXPECT_EQ(music.source->volume, 0);
  EXPECT_FALSE(music.source->isPlaying());
}

}  // namespace
