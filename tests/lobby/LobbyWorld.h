#pragma once
// The game's scenes on a save store of their own, in the headless test world, with taps on UI buttons.
#include <memory>
#include <string>

#include "host/storage/StoreTable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

class Button;
class LobbyCharMove;

class LobbyWorld {
 public:
  LobbyWorld();
  ~LobbyWorld();

  TestWorld& world() { return *world_; }
  StoreTable& saves();
  // Opens the lobby (or any scene) and runs its first frame.
  LobbyCharMove& OpenLobby();
  void Open(const std::string& scene) { world_->Open(scene); }
  // A fresh run of the app on the same data folder, as after a restart.
  void Restart();
  // A finger's tap on the centre of a button: down for two frames, then up.
  void Tap(const Button& button);
  bool RunUntilScene(const std::string& name, int maxFrames);

 private:
  TempFolder folder_;
  std::unique_ptr<TestWorld> world_;
};

LobbyCharMove* Shop();
