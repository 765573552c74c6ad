#include "app/HeadlessSession.h"

#include "content/GameScenes.h"
#include "host/audio/AudioClips.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/system/Links.h"
#include "reporting/Tallyrun.h"

HeadlessSession::HeadlessSession(const Options& options)
    : ads_(AdSettings::Load()), engine_(std::make_unique<Engine>(options.seed)) {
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
  SceneManager::LoadScene(first_);
  if (options.autoplay) bot_.emplace(options.seed);
}

HeadlessSession::~HeadlessSession() = default;

void HeadlessSession::Advance() {
  if (bot_) bot_->Think(*engine_);
  engine_->Frame(kFrameTime);
  // The first scene is in after the first frame.
  if (engine_->time.frameCount == 1) Vellora::Tallyrun::AfterSceneLoad();
  if (audio_) audio_->Frame(*engine_->audio, kFrameTime);
  monitor_.Observe(*engine_);
}

bool HeadlessSession::Finish() {
  monitor_.EndRun();
  bool ok = true;
  std::string error;
  if (!balance_.Close(error)) {
    Log::Line("slashbound: " + error);
    ok = false;
  }
  if (audio_ && !audio_->Close(error)) {
    Log::Line("slashbound: " + error);
    ok = false;
  }
  return ok;
}
