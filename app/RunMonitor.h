#pragma once
// Watches a run of the game from outside, frame by frame: how far it got, what it earned, and whether it is
// stuck (no scene change, stage, kill or death for a long stretch of simulated time).
#include <cstdint>
#include <string>

class Engine;
class GameManager;

struct RunReport {
  int stage = 0;       // as the game shows it: StageIndex + 1
  int smallStage = 0;  // 1 to 4
  int furthestStage = 0, furthestSmall = 0;
  int smallStagesCleared = 0;
  int stagesWon = 0;
  int kills = 0;
  long long coinsEarned = 0;
  int lobbyVisits = 0;
  long long coinsSpent = 0;                       // on upgrades in the lobby
  int attackLevel = 0, hpLevel = 0, spLevel = 0;  // as saved (the game shows each plus one)
  int heroDeaths = 0;
  long long frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  bool stuck = false;
  std::string stuckWhere;
};

class RunMonitor {
 public:
  // Seconds of real game time (time-scale independent) without progress that count as stuck.
  static constexpr double kStuckSeconds = 120;

  // Call after every frame.
  void Observe(Engine& engine);
  const RunReport& report() const { return report_; }

 private:
  void Progressed(double now) { lastProgress_ = now; }
  std::string DescribeState(Engine& engine) const;

  RunReport report_;
  bool started_ = false;
  int lastStageIndex_ = -1, lastSmall_ = -1;
  std::int32_t lastMoney_ = 0;
  bool heroWasDead_ = false;
  double lastProgress_ = 0;
  std::int32_t lastEnemyCount_ = 0;
  const GameManager* lastBattle_ = nullptr;
  std::string lastScene_;
  std::int32_t lastPurse_ = 0;
};

std::string FormatReport(const RunReport& report, std::uint32_t seed);
