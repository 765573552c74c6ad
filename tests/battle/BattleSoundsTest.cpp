#include <gtest/gtest.h>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "tests/battle/BattleWorld.h"
#include "tests/battle/StandIns.h"
#include "tests/support/AudioSink.h"

namespace {

const AudioClip* Track(int track) { return BgmManager::instance->clips[static_cast<std::size_t>(track)].get(); }

// The battle's own track fades in as the scene opens; the boss brings its track; the boss's death plays the
// victory sting and fades the music out.
TEST(BattleSounds, TheBattleTrackTheBossTrackAndTheVictory) {
  BattleWorld b{SavedProgress{2}};
  GameManager& gm = b.gm();
  AudioSource& music = *BgmManager::instance->source;
  EXPECT_EQ(music.clip.get(), Track(kBattleTrack));
  EXPECT_TRUE(music.isPlaying());
  ASSERT_TRUE(b.EnterFirstStage());
  ASSERT_TRUE(b.WaitForFight());
  EXPECT_TRUE(b.RunFor(3, [&] { return music.volume == 1; })) << "faded in";

  gm.BossTemplate = {StandInBossTemplate()};
  // Small stages 0 to 2 are the waves and 3 is the boss, so setting the index skips the waves.
  gm.StageSmallIndex = 3;
  gm.NextStageReady();
  ASSERT_NE(gm.BossTemp, nullptr);
  EXPECT_EQ(music.clip.get(), Track(kBossTrack));

  AudioSink sink;
  gm.BossTemp->GetComponent<StandInBoss>()->Die();
  const float from = Time::realtimeSinceStartup();
  // Measured in real time, so a changed time scale can't alter the length of the wait.
  b.RunFor(2, [&] { return Time::realtimeSinceStartup() - from >= 1.05f; });
  // The list must hold the sting alone: a second clip fails the test as surely as a missing one.
  EXPECT_EQ(sink.Poll(), std::vector<const AudioClip*>{SoundManager::instance->sounds[kVictorySound].clip.get()});
  EXPECT_TRUE(b.RunFor(3, [&] { return !music.isPlaying(); })) << "faded out";
  EXPECT_EQ(music.volume, 0);
}

}  // namespace
