#include "content/lobby/LobbyScene.h"

#include "content/audio/SoundPlayers.h"
#include "content/battle/ProgressObject.h"
#include "content/lobby/LobbyFigure.h"
#include "content/lobby/LobbyFolk.h"
#include "content/lobby/LobbyHud.h"
#include "content/lobby/LobbyStreet.h"
#include "content/monetisation/AdsObject.h"
#include "content/monetisation/CPButtonObject.h"
#include "content/pause/PauseCard.h"
#include "host/scene/GameObject.h"
#include "host/system/Application.h"
#include "lobby/LobbyCharMove.h"
#include "scenes/Loading.h"

void BuildLobbyScene() {
  // The advert facade wakes first, then the progress store, which asks it for the first adverts: the shop and
  // the figure's looks read the saved levels.
  BuildAdsManager();
  BuildDataManager();
  BuildSoundPlayers();
  BuildLobbyStreet();
  BuildLobbyFolk();
  const LobbyFigure figure = BuildLobbyFigure();
  const LobbyHud hud = BuildLobbyHud(*figure.move);
  BuildCPButton(&hud.UI->transform);

  auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
  loading->panel = hud.panel;
  loading->Player = figure.figure;
  loading->WarfEffect = figure.warp;
  loading->_ani = figure.move->_ani;
  loading->UI = hud.UI;
  loading->blackPanel = hud.blackPanel;
  figure.move->_loading = loading;
  BuildPauseCard("QUIT", [](PauseMenu&, Button&) { Application::Quit(); });
}
