#pragma once
// Scenes registered by name; one open scene plus the persistent scene of objects kept across loads.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Scene;

// A background scene load. With allowSceneActivation false it holds at 0.9 until allowed.
struct AsyncOperation {
  bool allowSceneActivation = true;
  float progress = 0;
  bool isDone = false;
  std::function<void()> completed;
};

class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  SceneRegistry();
  ~SceneRegistry();

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const;
  Scene* active() const { return active_.get(); }
  Scene* persistent() const { return persistent_.get(); }

  // Switches at the end of the frame.
  void Load(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
  // End-of-frame work: a requested switch, when allowed.
  void EndOfFrame();
  // Unloads the open scene and the persistent one (the app is closing).
  void UnloadAll();

 private:
  void Switch(const std::string& name);
  std::unordered_map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pending_;
  std::shared_ptr<AsyncOperation> pendingOp_;
};

// The game's entry points.
namespace SceneManager {
void LoadScene(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
const std::string& ActiveSceneName();
}  // namespace SceneManager
