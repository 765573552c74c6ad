#include "app/HeadlessSession.h"

#include "content/GameScenes.h"
#include "host/audio/AudioClips.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/system/Links.h"
#include "reporting/Tallyrun.h"

HeadlessSession::HeadlessSession(const Options& options, const Recording* replay)
    : ads_(AdSettings::Load()), engine_(std::make_unique<Engine>(options.seed)), seed_(options.seed) {
  AdNetwork::SetPlatform(&ads_);
  // No desktop to open a store page on: a tap on a promotion goes nowhere.
  Links::SetOpener([](const std::string&) {});
  RegisterGameScenes(engine_->scenes);
  first_ = options.scene.empty() ? FirstSceneName() : options.scene;
  ok_ = engine_->scenes.Has(first_);
  if (!ok_) {
    Log::Line("no scene named \"" + first_ + "\"");
    return;
  }
  if (!options.audioOut.empty()) {
    std::string error;
    audio_.emplace();
    if (!audio_->Open(options.audioOut, error)) {
      Log::Line("slashbound: " + error);
      ok_ = false;
      return;
    }
    // Made before the first frame, so that no frame stalls the recording.
    AudioClips::SynthesiseAll();
  }
  if (!options.report.empty()) {
    std::string error;
    if (!balance_.Open(options.report, error)) {
      Log::Line("slashbound: " + error);
      ok_ = false;
      return;
    }
    monitor_.OnAttempt([this](const StageAttempt& attempt) { balance_.Write(attempt); });
  }
  if (replay) player_.emplace(*replay, *engine_);
  std::string error;
  if (!options.record.empty() && !recorder_.emplace().Open(options, *engine_, error)) {
    Log::Line("slashbound: " + error);
    ok_ = false;
    return;
  }
  SceneManager::LoadScene(first_);
  if (options.autoplay) bot_.emplace(options.seed);
}

HeadlessSession::~HeadlessSession() = default;

void HeadlessSession::Advance() {
  float frameTime = kFrameTime;
  if (player_)
    frameTime = player_->Give(*engine_);
  else if (bot_)
    bot_->Think(*engine_);
  if (recorder_) recorder_->Take(*engine_, frameTime);
  engine_->Frame(frameTime);
  // The first scene is in after the first frame.
  if (engine_->time.frameCount == 1) Vellora::Tallyrun::AfterSceneLoad();
  if (audio_) audio_->Frame(*engine_->audio, frameTime);
  monitor_.Observe(*engine_);
  digest_.Observe(*engine_);
}

bool HeadlessSession::Finish() {
  monitor_.EndRun();
  std::string error;
  bool ok = true;
  const auto check = [&](bool done) {
    if (!done) Log::Line("slashbound: " + error);
    ok = ok && done;
  };
  check(balance_.Close(error));
  if (audio_) check(audio_->Close(error));
  const ReplayEnd end = EndOf(report(), seed_, digest_);
  if (recorder_) check(recorder_->Close(end, error));
  // A replay cut short by a frame limit has no recorded end to come to.
  if (player_ && player_->over()) check(player_->Matches(end, error));
  return ok;
}
