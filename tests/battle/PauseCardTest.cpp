/*
 * Runs a battle through pause and resume and checks that the fight stands still while paused and
 * goes on from the same state. The fixture tests enter the first stage and wait for the fight,
 * then pause during a held charge, after a defeat, over a playing sound and before leaving for the
 * lobby. The last test pauses during the count-in instead, so it builds its own battles and
 * compares how many frames remain with and without the pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "content/GameScenes.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioWorld.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"
#include "tests/battle/BattleWorld.h"

namespace {
// Found only while it shows.
GameObject* Card() { return GameObject::Find("PauseCard"); }

class PauseInBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(battle.EnterFirstStage());
    ASSERT_TRUE(battle.WaitForFight());
  }
  void PressPause() {
    battle.world().engine().controls.PressPause();
    battle.world().Step();
  }
  // Inactive and null entries are skipped, so two lists differ when an enemy has moved and also
  // when one has gone.
  std::vector<Vector3> EnemyPlaces() {
    std::vector<Vector3> at;
    for (GameObject* e : battle.gm().EnemyList)
      if (e && e->activeInHierarchy()) at.push_back(e->transform.position());
    return at;
  }
  // Must stay declared before hero: members initialise in this order, and the reference binds to
  // the instance that exists once the battle is built.
  BattleWorld battle;
  PlayerMove& hero = *PlayerMove::instance;
};

TEST_F(PauseInBattle, AFullChargeHeldIntoThePauseIsDroppedWithoutAWaveAndTheHeroStandsOnResume) {
  TestWorld& w = battle.world();
  const Vector2 touch(270, 300);
  w.PointerDown(touch);
  w.Step();
  w.PointerMove(touch + Vector2(80, 0));
  ASSERT_TRUE(battle.RunFor(5, [this] { return hero.CurSP > hero.Chargetimer2; }));
  ASSERT_GT(glm::length(hero.Speed), 0) << "the hero runs under the finger";

  PressPause();
  ASSERT_TRUE(Time::paused());
  // Kept as a pointer because Card() finds nothing once the card hides, and its state is checked
  // again after the resume.
  GameObject* card = Card();
  ASSERT_NE(card, nullptr) << "the card shows";
  const std::vector<Vector3> enemies = EnemyPlaces();
  const Vector3 heroAt = hero.transform->position();
  w.Step(60);
  // The finger lifts while the card shows, then presses RESUME.
  w.PointerUp();
  w.Step(60);
  EXPECT_EQ(EnemyPlaces(), enemies) << "nobody moves while the game stands";
  EXPECT_EQ(hero.transform->position(), heroAt);
  // The pause is separate from the time scale, which stays 1 here and 0 in a paused count-in.
  EXPECT_EQ(Time::timeScale(), 1);
  battle.Tap(GameObject::Find("ResumeButton"));
  EXPECT_FALSE(Time::paused());
  EXPECT_FALSE(card->activeInHierarchy());
  EXPECT_EQ(hero.CurSP, 0);
  EXPECT_EQ(hero.Speed, Vector3(0)) << "not left running";
  w.Step(30);
  EXPECT_FALSE(hero.MaxSwordEffect->activeSelf()) << "no wave from the dropped hold";
  EXPECT_FALSE(hero.MaxSwordEffect2->activeSelf());
  EXPECT_FALSE(hero.ChargeEffect2->activeSelf());
  EXPECT_NE(EnemyPlaces(), enemies) << "the fight goes on";
}

TEST_F(PauseInBattle, APauseOverTheDefeatLeavesTheFallenHeroLying) {
  hero.PlayerGetDamage(hero.CurHP + 1000, nullptr);
  ASSERT_TRUE(battle.RunFor(3, [this] { return battle.gm().reviveNoBtn->activeInHierarchy(); }));
  battle.world().Step(60);
  battle.Tap(battle.gm().reviveNoBtn);
  ASSERT_TRUE(battle.RunFor(3, [this] { return battle.gm().LosePaper->activeSelf(); }));
  ASSERT_FALSE(hero.isActiveAndEnabled());
  // Compared with itself later, so the test doesn't depend on which number the fallen pose has.
  const int pose = hero._animator->GetInteger("animation");
  PressPause();
  PressPause();
  battle.world().Step(30);
  EXPECT_EQ(hero._animator->GetInteger("animation"), pose);
}

TEST_F(PauseInBattle, TheFightsEffectsAreHeldAndTheMusicTurnedDownUntilResume) {
  AudioSource& swing = *SoundManager::instance->sounds[kSwingSound].source;
  SoundManager::instance->Play(kSwingSound);
  battle.world().Step();
  ASSERT_TRUE(swing.isPlaying());
  // Taken before the pause, since resuming must restore exactly this volume.
  const float volume = AudioWorld::Current().masterVolume;
  PressPause();
  EXPECT_TRUE(swing.isPaused());
  EXPECT_LT(AudioWorld::Current().masterVolume, volume);
  EXPECT_TRUE(BgmManager::instance->source->isPlaying()) << "the music plays on, quieter";
  PressPause();
  EXPECT_FALSE(Time::paused()) << "the pause key resumes too";
  EXPECT_TRUE(swing.isPlaying());
  EXPECT_EQ(AudioWorld::Current().masterVolume, volume);
}

TEST_F(PauseInBattle, TheLobbyButtonLeavesTheStandingFightForTheLobby) {
  RegisterGameScenes(battle.world().engine().scenes);
  PressPause();
  battle.Tap(GameObject::Find("LeaveButton"));
  EXPECT_FALSE(Time::paused());
  EXPECT_TRUE(battle.world().RunUntil([] { return SceneManager::ActiveSceneName() == "Lobby"; }, 300));
  EXPECT_FALSE(Time::paused());
}

// The count-in stops the fight itself (time scale 0, real-time waits): a pause on top must not end that, and the
// count-in goes on where it was.
int CountInFramesLeft(bool pauseOnTheWay) {
  // A fresh battle for each call gives both runs the same start. The checks are EXPECT because
  // ASSERT can't be used in a function that returns a value.
  BattleWorld battle;
  EXPECT_TRUE(battle.EnterFirstStage());
  TestWorld& w = battle.world();
  w.Step(20);
  EXPECT_TRUE(battle.InCountIn());
  if (pauseOnTheWay) {
    w.engine().ApplicationFocus(false);
    EXPECT_TRUE(Time::paused()) << "losing focus pauses";
    // As many steps as the final wait allows, so a count-in that ran on under the pause would have
    // ended by now.
    w.Step(600);
    EXPECT_TRUE(battle.InCountIn());
    w.engine().ApplicationFocus(true);
    w.Step();
    EXPECT_TRUE(Time::paused()) << "coming back finds the card waiting";
    w.engine().controls.PressPause();
    w.Step();
    EXPECT_FALSE(Time::paused());
    EXPECT_EQ(Time::timeScale(), 0) << "the count-in's own stop is kept";
    EXPECT_TRUE(battle.InCountIn());
  }
  int frames = 0;
  EXPECT_TRUE(w.RunUntil(
      [&] {
        // Counts only from here, so the steps spent paused above don't enter the result.
        ++frames;
        return Time::timeScale() == 1 && !battle.gm().ReadyFightBack->activeSelf();
      },
      600));
  return frames;
}

TEST(PauseDuringCountIn, TheCountInKeepsItsStoppedTimeAndGoesOnWhereItWas) {
  const int unpaused = CountInFramesLeft(false);
  // Guards the comparison below: two count-ins that were already over would also match.
  EXPECT_GT(unpaused, 30);
  EXPECT_EQ(CountInFramesLeft(true), unpaused);
}
}  // namespace
