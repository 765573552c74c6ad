/*
 * Records load requests and carries them out in EndOfFrame, so the running scene is not torn down
 * under the code that asked. There is one pending request, and a later one replaces it. A switch
 * replaces the active scene and leaves the persistent one alone.
 */
#include "host/scene/SceneManager.h"

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"

SceneRegistry::SceneRegistry()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneRegistry::~SceneRegistry() = default;

void SceneRegistry::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
bool SceneRegistry::Has(const std::string& name) const { return builders_.count(name) != 0; }

void SceneRegistry::Load(const std::string& name) {
  if (!Has(name)) {
    Log::Line("no scene named \"" + name + "\"");
    return;
  }
  pending_ = name;
  pendingOp_.reset();
}

std::shared_ptr<AsyncOperation> SceneRegistry::LoadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    Log::Line("no scene named \"" + name + "\"");
    // Already done, so that a caller polling isDone does not wait forever; completed is not
    // called.
    op->isDone = true;
    return op;
  }
  pending_ = name;
  pendingOp_ = op;
  return op;
}

void SceneRegistry::EndOfFrame() {
  if (pending_.empty()) return;
  // The request stays pending and is tested again on the next call, until the caller allows
  // activation.
  if (pendingOp_ && !pendingOp_->allowSceneActivation) {
    // Building the scene is its activation; the load itself is as good as done.
    pendingOp_->progress = 0.9f;
    return;
  }
  // Both are taken out before the switch, so a hook or builder can request a further scene, which
  // the next EndOfFrame handles.
  const std::string name = std::move(pending_);
  // A moved-from string has no guaranteed value, and an empty name is what marks that nothing is
  // pending.
  pending_.clear();
  std::shared_ptr<AsyncOperation> op = std::move(pendingOp_);
  Switch(name);
  if (op) {
    op->progress = 1.0f;
    op->isDone = true;
    if (op->completed) op->completed();
  }
}

void SceneRegistry::Switch(const std::string& name) {
  Engine& engine = Engine::Current();
  active_->DestroyAll();
  engine.ReleaseDestroyed();
  // The new scene must be in place before the builder runs, because GameObject::Create puts
  // objects without a parent into the active scene.
  active_ = std::make_unique<Scene>(name);
  engine.BeginBuild();
  // Load and LoadAsync accept registered names only, so the look-up finds a builder.
  builders_[name]();
  engine.EndBuild();
}

void SceneRegistry::UnloadAll() {
  active_->DestroyAll();
  persistent_->DestroyAll();
  Engine::Current().ReleaseDestroyed();
  // Fresh empty scenes take over, so objects can still be created afterwards.
  active_ = std::make_unique<Scene>("");
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

namespace SceneManager {
void LoadScene(const std::string& name) { Engine::Current().scenes.Load(name); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
  return Engine::Current().scenes.LoadAsync(name);
}
const std::string& ActiveSceneName() { return Engine::Current().scenes.active()->name; }
}  // namespace SceneManager
