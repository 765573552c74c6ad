#pragma once
// An open scene: it owns its objects until it unloads.
#include <memory>
#include <string>
#include <vector>

class GameObject;

class Scene {
 public:
  explicit Scene(std::string n) : name(std::move(n)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string name;
  // Objects at the top of the hierarchy that are not destroyed.
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneRegistry;
  friend void DontDestroyOnLoad(GameObject*);
  GameObject* Add(std::unique_ptr<GameObject> obj);
  // Moves the object and its children into this scene.
  void Adopt(GameObject* obj);
  // Destroys every object (hooks run); memory goes with the scene.
  void DestroyAll();

  std::vector<std::unique_ptr<GameObject>> objects_;
};
