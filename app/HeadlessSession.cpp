#include "app/HeadlessSession.h"

#include "content/GameScenes.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"

HeadlessSession::HeadlessSession(const Options& options) : engine_(std::make_unique<Engine>(options.seed)) {
  RegisterGameScenes(engine_->scenes);
  first_ = options.scene.empty() ? FirstSceneName() : options.scene;
  ok_ = engine_->scenes.Has(first_);
  if (!ok_) {
    Log::Line("no scene named \"" + first_ + "\"");
    return;
  }
  SceneManager::LoadScene(first_);
  if (options.autoplay) bot_.emplace(options.seed);
}

HeadlessSession::~HeadlessSession() = default;

void HeadlessSession::Advance() {
  if (bot_) bot_->Think(*engine_);
  engine_->Frame(kFrameTime);
  monitor_.Observe(*engine_);
}
