/*
 * Builds a run's report by comparing the game's state after a frame with what was seen the frame
 * before: changes in money, stage, enemy count and the hero's death become totals. Observe does
 * the counting and also splits the run into attempts, opened when a battle with a new serial
 * appears and closed when the battle or the saved data is gone, or by EndRun. An attempt's figures
 * are differences between the report now and the copy taken at its start, so the report must be up
 * to date before an attempt begins or ends.
 */
#include "app/RunMonitor.h"

#include <cstdio>

#include "battle/GameManager.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

void RunMonitor::Observe(Engine& engine) {
  report_.frames = engine.time.frameCount;
  report_.simulatedSeconds = engine.time.scaledTime;
  const double now = engine.time.realtime;
  const DataManager* data = DataManager::instance;
  const GameManager* gm = GameManager::instance;
  const std::string& scene = SceneManager::ActiveSceneName();
  if (scene != lastScene_) {
    lastScene_ = scene;
    if (scene == "Lobby") report_.lobbyVisits++;
    // Taken afresh on a scene change, so that a fall in money across the change does not count as
    // spending.
    if (data) lastPurse_ = data->Money;
    Progressed(now);
  }
  if (data) {
    // The purse only shrinks by purchases in the lobby.
    if (!gm && data->Money < lastPurse_) report_.coinsSpent += lastPurse_ - data->Money;
    lastPurse_ = data->Money;
    report_.attackLevel = data->AttackLevel;
    report_.hpLevel = data->HPLevel;
    report_.spLevel = data->SPLevel;
  }
  if (!data || !gm) {
    // Until the first battle the stuck clock is held at now, so waiting in the menus is not called
    // stuck.
    if (!started_) lastProgress_ = now;
    if (inAttempt_)
      EndAttempt(report_.stagesWon > atStart_.stagesWon ? StageAttempt::Outcome::Won : StageAttempt::Outcome::Lost);
  } else {
    if (!started_) {
      started_ = true;
      // Money the save already held is not earned in this run.
      lastMoney_ = data->Money;
      Progressed(now);
    }
    // Only rises count. After leaving with 500 and spending 200 in the lobby, the next battle
    // starts at 300, which adds nothing and becomes the new base.
    if (data->Money > lastMoney_) report_.coinsEarned += data->Money - lastMoney_;
    lastMoney_ = data->Money;
    if (data->StageIndex != lastStageIndex_ || gm->StageSmallIndex != lastSmall_) {
      // -1 means no stage seen yet: the first one sets the marks without counting as cleared.
      if (lastStageIndex_ >= 0) {
        if (data->StageIndex > lastStageIndex_) report_.stagesWon += data->StageIndex - lastStageIndex_;
        // Moving to the next stage counts as a stage won, not also as a small stage cleared.
        if (gm->StageSmallIndex > lastSmall_ && data->StageIndex == lastStageIndex_) report_.smallStagesCleared++;
      }
      lastStageIndex_ = data->StageIndex;
      lastSmall_ = gm->StageSmallIndex;
      report_.stage = data->StageIndex + 1;
      report_.smallStage = gm->StageSmallIndex + 1;
      // Stage first, then small stage: 3-1 is further than 2-4.
      if (report_.stage > report_.furthestStage ||
          (report_.stage == report_.furthestStage && report_.smallStage > report_.furthestSmall)) {
        report_.furthestStage = report_.stage;
        report_.furthestSmall = report_.smallStage;
      }
      Progressed(now);
    }
    // The wave's count of living enemies only falls by kills; a new wave or a new battle raises it.
    if (gm->serial() != lastBattle_) {
      // The new battle's count becomes the base, so the difference from the old battle is not
      // taken for kills. The stage was updated above, which BeginAttempt relies on.
      lastBattle_ = gm->serial();
      lastEnemyCount_ = gm->EnemyCount;
      BeginAttempt();
    }
    if (gm->EnemyCount < lastEnemyCount_) {
      report_.kills += lastEnemyCount_ - gm->EnemyCount;
      Progressed(now);
    }
    // From 5 to 3 is two kills; from 3 to 8 is none, and 8 is the next base.
    lastEnemyCount_ = gm->EnemyCount;
  }
  const bool heroDead = PlayerMove::instance && PlayerMove::instance->isDead;
  // Counts the change to dead, not the frames spent dead.
  if (heroDead && !heroWasDead_) {
    report_.heroDeaths++;
    Progressed(now);
  }
  heroWasDead_ = heroDead;
  // Set once and not cleared, so stuckWhere keeps the first place the run stalled.
  if (now - lastProgress_ > kStuckSeconds && !report_.stuck) {
    report_.stuck = true;
    report_.stuckWhere = DescribeState(engine);
  }
}

void RunMonitor::BeginAttempt() {
  atStart_ = report_;
  attempt_ = {};
  attempt_.stage = report_.stage;
  // With 700 spent by now and 500 when the previous attempt began, this attempt gets 200.
  attempt_.coinsSpent = report_.coinsSpent - spentBefore_;
  spentBefore_ = report_.coinsSpent;
  attempt_.attackLevel = report_.attackLevel;
  attempt_.hpLevel = report_.hpLevel;
  attempt_.spLevel = report_.spLevel;
  inAttempt_ = true;
}

void RunMonitor::EndAttempt(StageAttempt::Outcome outcome) {
  inAttempt_ = false;
  // A won stage has moved the stage number on: the attempt keeps the one it was fought at.
  attempt_.smallReached = report_.stagesWon > atStart_.stagesWon ? 4 : report_.smallStage;
  attempt_.outcome = outcome;
  attempt_.deaths = report_.heroDeaths - atStart_.heroDeaths;
  attempt_.kills = report_.kills - atStart_.kills;
  attempt_.coinsEarned = report_.coinsEarned - atStart_.coinsEarned;
  attempt_.seconds = report_.simulatedSeconds - atStart_.simulatedSeconds;
  attempt_.runSeconds = report_.simulatedSeconds;
  if (onAttempt_) onAttempt_(attempt_);
}

void RunMonitor::EndRun() {
  // Unlike leaving a battle, stopping in the middle of one is not a loss. EndAttempt clears
  // inAttempt_, so a second call does nothing.
  if (inAttempt_)
    EndAttempt(report_.stagesWon > atStart_.stagesWon ? StageAttempt::Outcome::Won : StageAttempt::Outcome::Unfinished);
}

std::string RunMonitor::DescribeState(Engine& engine) const {
  char line[256];
  const GameManager* gm = GameManager::instance;
  if (!gm) {
    std::snprintf(line, sizeof line, "outside the battle, scene %s", SceneManager::ActiveSceneName().c_str());
    return line;
  }
  const PlayerMove* hero = PlayerMove::instance;
  int alive = 0;
  // Negative stands for no distance known; it is printed as -1.0 when no enemy is alive or the
  // hero is absent.
  float nearest = -1;
  for (const GameObject* e : gm->EnemyList) {
    if (!e || !e->activeInHierarchy()) continue;
    alive++;
    const float d = hero ? glm::length(e->transform.position() - hero->transform->position()) : -1;
    if (nearest < 0 || d < nearest) nearest = d;
  }
  std::snprintf(line, sizeof line, "%d-%d, %d enemies alive (nearest %.1f units away), time scale %.2f, hero %s",
                report_.stage, report_.smallStage, alive, nearest, engine.time.timeScale,
                !hero             ? "absent"
                : hero->isDead    ? "dead"
                : hero->enabled() ? "steerable"
                                  : "held by the flow");
  return line;
}

std::string FormatReport(const RunReport& r, std::uint32_t seed) {
  char line[512];
  // Levels are printed one higher than saved. snprintf cuts a line that outgrows the buffer, so a
  // longer format may need a larger one.
  std::snprintf(line, sizeof line,
                "slashbound: reached %d-%d, %d small stages cleared, %d stages won, %d kills, %lld coins earned, "
                "%d lobby visits, %lld coins spent, levels attack %d health %d SP %d, "
                "%d hero deaths, %.1f s simulated, %lld frames, %.2f s wall-clock, seed %u",
                r.furthestStage, r.furthestSmall, r.smallStagesCleared, r.stagesWon, r.kills, r.coinsEarned,
                r.lobbyVisits, r.coinsSpent, r.attackLevel + 1, r.hpLevel + 1, r.spLevel + 1, r.heroDeaths,
                r.simulatedSeconds, r.frames, r.wallSeconds, seed);
  return line;
}
