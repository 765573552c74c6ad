/*
 * Plays battles through the shared world helpers and checks what happens around the fighting: wave
 * sizes, the frozen count-in, the tutorial hold, the boss caption, arena lighting and the choice
 * of boss. The wave and caption tests go through the real sequence of entering, waiting for the
 * fight, clearing the wave and entering the next small stage, in that order. The lighting and boss
 * template tests instead set the manager's state by hand and call one method directly. Time is
 * read from two clocks, because the count-in stops scaled time while real time runs on.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>

#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "host/render/Light.h"
#include "host/render/RenderWorld.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"
#include "progress/DataManager.h"
#include "tests/battle/BattleWorld.h"

namespace {
// The sizes are indexed by small stage: sizes[0] is checked right after entry, sizes[1] and
// sizes[2] after each further wave is cleared.
struct WaveCase {
  int stage;
  std::array<int, 3> sizes;
  friend void PrintTo(const WaveCase& c, std::ostream* os) {
    *os << "stage " << c.stage << ": " << c.sizes[0] << ", " << c.sizes[1] << ", " << c.sizes[2];
  }
};

class WaveSizes : public testing::TestWithParam<WaveCase> {};

// Only the first wave is clamped; the next two each add one.
TEST_P(WaveSizes, GrowByOneOverTheThreeWaves) {
  BattleWorld b({GetParam().stage});
  ASSERT_TRUE(b.EnterFirstStage());
  EXPECT_EQ(b.gm()._enemyNum, GetParam().sizes[0]);
  // The wave under way has to be fought and cleared before the next small stage can be entered, so
  // the loop starts at 1 and each pass first finishes the one before.
  for (int wave = 1; wave < 3; ++wave) {
    ASSERT_TRUE(b.WaitForFight());
    ASSERT_TRUE(b.ClearWave());
    ASSERT_TRUE(b.EnterNextStage());
    EXPECT_EQ(b.gm()._enemyNum, GetParam().sizes[wave]) << "wave " << wave;
  }
}

// Stages 140 and 1000 both open with 40, which shows the ceiling, and both still go on to 41 and
// 42.
INSTANTIATE_TEST_SUITE_P(Stages, WaveSizes,
                         testing::Values(WaveCase{0, {5, 6, 7}}, WaveCase{7, {6, 7, 8}}, WaveCase{140, {40, 41, 42}},
                                         WaveCase{1000, {40, 41, 42}}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST(CountIn, FreezesTheGameForThreeAndAHalfSecondsOfRealTime) {
  BattleWorld b;
  ASSERT_TRUE(b.EnterFirstStage());
  // Both clocks are read at the same moment: the real one places the checks, the scaled one must
  // not move until the fight starts.
  const float realStart = Time::realtimeSinceStartup();
  const float scaledStart = Time::time();
  GameManager& gm = b.gm();
  // The target is counted from realStart and not from the previous call, so at(2.6f) after
  // at(1.5f) runs only about 1.1 s more and frame overshoot doesn't add up.
  auto at = [&](float seconds) {
    b.RunFor(seconds, [&] { return Time::realtimeSinceStartup() - realStart >= seconds; });
  };

  // The captions run on real time while everything else stands still.
  at(1.5f);
  EXPECT_NEAR(gm.ReadyTxt[0]->anchoredPosition().x, 0, 0.01f);
  EXPECT_NEAR(gm.ReadyTxt[1]->anchoredPosition().x, -15, 0.01f);
  at(2.6f);
  EXPECT_TRUE(gm.Gotxt->gameObject->activeSelf());
  EXPECT_NEAR(gm.Gotxt->transform->localScale.x, 1, 0.01f);
  // Two frames short of the end the game must still be frozen; the margin keeps frame rounding
  // from letting the check land after the release.
  at(3.5f - 2 * b.world().frameTime);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(Time::time(), scaledStart);

  ASSERT_TRUE(b.WaitForFight());
  // Each of the three real-time waits ends on the first frame past it.
  EXPECT_NEAR(Time::realtimeSinceStartup() - realStart, 3.5f, 3 * b.world().frameTime);
  EXPECT_FALSE(gm.Gotxt->gameObject->activeSelf());
  EXPECT_FALSE(gm.ReadyTxt[0]->gameObject->activeSelf());
}

struct TutorialCase {
  int seen;
  bool shown;
  friend void PrintTo(const TutorialCase& c, std::ostream* os) {
    *os << "seen " << c.seen << (c.shown ? ", shown" : ", not shown");
  }
};

class Tutorial : public testing::TestWithParam<TutorialCase> {};

// The count-in is run out first, then the panel, the saved count and the time scale are checked.
// When the tutorial is shown, only the tap may set the time scale back to 1.
TEST_P(Tutorial, HoldsTheCountInUntilTappedOnTheFirstThreeBattles) {
  const TutorialCase c = GetParam();
  BattleWorld b({0, c.seen});
  ASSERT_TRUE(b.EnterFirstStage());
  GameManager& gm = b.gm();
  // A predicate that is never true makes the run last its full length, here just past the 3.5 s
  // count-in.
  b.RunFor(3.6f, [] { return false; });
  ASSERT_FALSE(gm.ReadyFightBack->activeSelf());
  EXPECT_EQ(gm.tutorialPanel->activeSelf(), c.shown);
  // The count is saved on showing, before any tap. A player who has seen it twice is saved as 3,
  // the first value for which it stays hidden.
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("TutoCount"), c.shown ? c.seen + 1 : c.seen);
  if (!c.shown) {
    EXPECT_EQ(Time::timeScale(), 1);
    return;
  }
  b.RunFor(5, [] { return false; });
  EXPECT_EQ(Time::timeScale(), 0) << "the tutorial waits for its tap";
  b.Tap(gm.tutorialPanel);
  EXPECT_TRUE(b.RunFor(1, [&] { return Time::timeScale() == 1; }));
  EXPECT_FALSE(gm.tutorialPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Seen, Tutorial,
                         testing::Values(TutorialCase{0, true}, TutorialCase{2, true}, TutorialCase{3, false}),
                         [](const auto& info) { return std::to_string(info.param.seen) + "Times"; });

// Walks all four small stages of one stage: 0 to 2 must show the ordinary caption and 3 the boss
// one.
TEST(CountIn, TheBossSmallStageGoesWithTheBossCaption) {
  BattleWorld b;
  GameManager& gm = b.gm();
  RectTransform* go = gm.Gotxt;
  RectTransform* boss = gm.bossFightTxt;
  ASSERT_TRUE(b.EnterFirstStage());
  for (int small = 0; small < 4; ++small) {
    SCOPED_TRACE(small);
    if (small > 0) {
      ASSERT_TRUE(b.WaitForFight());
      ASSERT_TRUE(b.ClearWave());
      ASSERT_TRUE(b.EnterNextStage());
    }
    // Waiting for either caption lets a wrong one end the wait too, so the two checks below report
    // which appeared instead of a timeout.
    ASSERT_TRUE(b.RunFor(3, [&] { return go->gameObject->activeSelf() || boss->gameObject->activeSelf(); }));
    EXPECT_EQ(boss->gameObject->activeSelf(), small == 3);
    EXPECT_EQ(go->gameObject->activeSelf(), small < 3);
  }
  EXPECT_TRUE(gm.IsBoss);
}

// Arena templates take turns by stage; the light follows the first two, later ones keep the scene's own.
struct LightCase {
  int templates;
  int stage;
  int row;  // -1: the scene's lighting is left as it was
  friend void PrintTo(const LightCase& c, std::ostream* os) {
    *os << c.templates << " templates, stage " << c.stage << ", row " << c.row;
  }
};

class LightRows : public testing::TestWithParam<LightCase> {};

// The scene is given recognisable light values before the call, so a row of -1 can prove that
// nothing was touched and the other rows that everything was replaced.
TEST_P(LightRows, FollowTheArenaOfTheStage) {
  const LightCase c = GetParam();
  BattleWorld b;
  GameManager& gm = b.gm();
  // Only the number of templates matters here, so their builders do nothing.
  gm.mapManager->MapObjs.assign(c.templates, Prefab{"Arena", [](GameObject&) {}});
  const Color sceneAmbient(0.1f, 0.2f, 0.3f, 1);
  const Quaternion sceneRotation = Math::Euler(10, 20, 30);
  RenderSettings::SetAmbientLight(sceneAmbient);
  Light* light = gm.MainLight->GetComponent<Light>();
  light->intensity = 0.5f;
  gm.MainLight->transform.SetRotation(sceneRotation);

  gm.LightSetting(c.stage);

  struct Row {
    Color ambient;
    float intensity;
    Quaternion rotation;
  };
  const Row rows[] = {{Color(219 / 255.0f, 190 / 255.0f, 146 / 255.0f, 1), 1.2f, Math::Euler(50, -135, 0)},
                      {Color(135 / 255.0f, 43 / 255.0f, 40 / 255.0f, 1), 1.2f, Math::Euler(135, 250, 0)},
                      {sceneAmbient, 0.5f, sceneRotation}};
  // The third row holds the scene's own values and stands for -1. With three templates, stage 4
  // gives 4 % 3 = 1 and the second row, while stage 5 gives 2, which has no light of its own.
  const Row& want = rows[c.row < 0 ? 2 : c.row];
  const Color ambient = RenderSettings::ambientLight();
  EXPECT_NEAR(ambient.r, want.ambient.r, 1e-5f);
  EXPECT_NEAR(ambient.g, want.ambient.g, 1e-5f);
  EXPECT_NEAR(ambient.b, want.ambient.b, 1e-5f);
  EXPECT_FLOAT_EQ(light->intensity, want.intensity);
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and its
  // absolute value is compared.
  EXPECT_NEAR(std::abs(glm::dot(gm.MainLight->transform.rotation(), want.rotation)), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Templates, LightRows,
                         testing::Values(LightCase{1, 0, 0}, LightCase{1, 1, 0}, LightCase{1, 5, 0}, LightCase{2, 0, 0},
                                         LightCase{2, 1, 1}, LightCase{2, 4, 0}, LightCase{2, 7, 1}, LightCase{3, 3, 0},
                                         LightCase{3, 4, 1}, LightCase{3, 2, -1}, LightCase{3, 5, -1}),
                         [](const auto& info) {
                           return std::to_string(info.param.templates) + "TemplatesStage" +
                                  std::to_string(info.param.stage);
                         });

// The template is picked by the stage index modulo the number of templates: with three, stage 3
// starts again at the first and stage 8 gives 8 % 3 = 2, the last.
TEST(BossTemplates, TakeTurnsByStageNumber) {
  BattleWorld b;
  GameManager& gm = b.gm();
  const char* const names[] = {"StandInKnight", "StandInArcher", "StandInMage"};
  gm.BossTemplate.clear();
  for (const char* name : names) gm.BossTemplate.push_back(Prefab{name, [](GameObject&) {}});
  for (int stage : {0, 1, 2, 3, 4, 8}) {
    SCOPED_TRACE(stage);
    // The stage and small stage are set before NextStageReady, which must find the boss's small
    // stage to create BossTemp.
    DataManager::instance->StageIndex = stage;
    gm.StageSmallIndex = 3;
    gm.NextStageReady();
    ASSERT_NE(gm.BossTemp, nullptr);
    EXPECT_EQ(gm.BossTemp->name, names[stage % 3]);
    // The boss stage starts the hero back from the middle, facing up the arena.
    EXPECT_EQ(gm.Player->transform.position(), Vector3(0, 1, -10));
  }
}
}  // namespace
