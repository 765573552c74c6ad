#pragma once
// Watches a run of the game from outside, frame by frame: how far it got, what it earned, and whether it is
// stuck (no scene change, stage, kill or death for a long stretch of simulated time).
#include <cstdint>
#include <functional>
#include <string>

class Engine;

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

// One go at a stage: a battle from its first small stage until it is left (or the run ends in it).
struct StageAttempt {
  enum class Outcome { Won, Lost, Unfinished };
  int stage = 0;
  int smallReached = 0;
  Outcome outcome = Outcome::Unfinished;
  int deaths = 0, kills = 0;
  long long coinsEarned = 0;
  long long coinsSpent = 0;                       // in the lobby since the previous attempt began
  int attackLevel = 0, hpLevel = 0, spLevel = 0;  // fought with, as saved
  double seconds = 0;                             // simulated, of this attempt
  double runSeconds = 0;                          // simulated, of the whole run when it ended
};

class RunMonitor {
 public:
  // Seconds of real game time (time-scale independent) without progress that count as stuck.
  static constexpr double kStuckSeconds = 120;

  // Call after every frame.
  void Observe(Engine& engine);
  const RunReport& report() const { return report_; }
  // Told of each attempt as it ends: when its battle is left, or at EndRun.
  void OnAttempt(std::function<void(const StageAttempt&)> listener) { onAttempt_ = std::move(listener); }
  // The run stops here: an attempt still going is told as it stands.
  void EndRun();

 private:
  void Progressed(double now) { lastProgress_ = now; }
  std::string DescribeState(Engine& engine) const;
  void BeginAttempt();
  void EndAttempt(StageAttempt::Outcome outcome);

  RunReport report_;
  bool started_ = false;
  int lastStageIndex_ = -1, lastSmall_ = -1;
  std::int32_t lastMoney_ = 0;
  bool heroWasDead_ = false;
  double lastProgress_ = 0;
  std::int32_t lastEnemyCount_ = 0;
  std::uint64_t lastBattle_ = 0;  // the battle controller's serial
  std::string lastScene_;
  std::int32_t lastPurse_ = 0;
  // The attempt going on, with the run's figures at its start.
  bool inAttempt_ = false;
  StageAttempt attempt_;
  RunReport atStart_;
  long long spentBefore_ = 0;  // spent when the previous attempt began
  std::function<void(const StageAttempt&)> onAttempt_;
};

std::string FormatReport(const RunReport& report, std::uint32_t seed);
