/*
 * Runs the game's scenes in a test world whose saves go to a temporary folder, so tests can set
 * the store, open a scene, tap buttons and restart the app.
 */
#include "tests/lobby/LobbyWorld.h"

#include "content/GameScenes.h"
#include "host/scene/SceneManager.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "lobby/LobbyCharMove.h"

LobbyWorld::LobbyWorld() {
  SaveStore::CloseDefault();
  DataFolder::SetOverride(folder_.Path());
  Restart();
}

LobbyWorld::~LobbyWorld() {
  // The world goes first, while its store and folder are still in place.
  world_.reset();
  SaveStore::CloseDefault();
  DataFolder::SetOverride({});
}

StoreTable& LobbyWorld::saves() { return SaveStore::Default().Saves(); }

void LobbyWorld::Restart() {
  // Dropped before the next world is built, so that two never exist together.
  world_.reset();
  SaveStore::CloseDefault();
  world_ = std::make_unique<TestWorld>();
  RegisterGameScenes(world_->engine().scenes);
}

LobbyCharMove& LobbyWorld::OpenLobby() {
  world_->Open("Lobby");
  world_->Step();
  return *Shop();
}

void LobbyWorld::Tap(const Button& button) {
  Vector3 c[4];
  button.gameObject->GetComponent<RectTransform>()->GetWorldCorners(c);
  // Corners 0 and 2 are opposite, so their mean is the centre.
  world_->PointerDown({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
  world_->Step(2);
  world_->PointerUp();
  world_->Step();
}

bool LobbyWorld::RunUntilScene(const std::string& name, int maxFrames) {
  return world_->RunUntil([&name] { return SceneManager::ActiveSceneName() == name; }, maxFrames);
}

LobbyCharMove* Shop() {
  GameObject* figure = GameObject::Find("LobbyChar");
  return figure ? figure->GetComponent<LobbyCharMove>() : nullptr;
}
