#include "content/splash/SplashScene.h"

#include "content/audio/SoundPlayers.h"
#include "content/battle/FadeFollower.h"
#include "content/battle/ProgressObject.h"
#include "content/lobby/LobbyScene.h"
#include "content/monetisation/AdsObject.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"
#include "scenes/AsyncSceneTransfer.h"
#include "scenes/VelloraSplash.h"

namespace {
constexpr Color kNight{0.07f, 0.06f, 0.12f, 1};

// The logo: a gold emblem with a sword through it, the publisher's name and a thin line under it. The emblem
// carries the splash; every other piece takes its alpha from it.
void BuildLogo(Transform* screen) {
  Image* emblem = Ui::CreateImage(screen, "VelloraSplash", Sprite{SpriteShape::Diamond}, Color::White(),
                                  Vector2(300, 300), {0, 180});
  auto* fade = emblem->gameObject->AddComponent<FadeFollower>();
  fade->source = emblem;
  Transform* at = &emblem->gameObject->transform;
  const auto follow = [fade](Graphic* g) { fade->Follow(g); };
  follow(Ui::CreateImage(at, "Inner", Sprite{SpriteShape::Diamond}, Color(0.96f, 0.7f, 0.2f, 1), Vector2(250, 250)));
  follow(Ui::CreateImage(at, "Sword", Sprite{SpriteShape::Sword}, Color::White(), Vector2(170, 170)));
  Text* name = Ui::CreateText(at, "Name", "VELLORA", 120, Color::White(), Vector2(900, 150), {0, -280});
  name->fontStyle = FontStyle::Bold;
  follow(name);
  follow(Ui::CreateImage(at, "Line", Sprite{SpriteShape::Panel}, Color(0.96f, 0.7f, 0.2f, 1), Vector2(460, 10),
                         {0, -370}));
  follow(Ui::CreateText(at, "Games", "G A M E S", 56, Color(0.85f, 0.82f, 0.95f, 1), Vector2(700, 80), {0, -430}));
  emblem->gameObject->AddComponent<VelloraSplash>();
}
}  // namespace

void BuildSplashScene() {
  // The first copies of the advert facade and of the progress store (which asks the facade for the first
  // adverts), kept for the whole run.
  BuildAdsManager();
  BuildDataManager();
  BuildSoundPlayers();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>()->backgroundColor = kNight;
  auto* transfer = GameObject::Create("SceneTransfer")->AddComponent<AsyncSceneTransfer>();
  transfer->sceneName = kLobbySceneName;
  Canvas* canvas = Ui::CreateCanvas("Canvas");
  Image* back = Ui::CreateImage(&canvas->gameObject->transform, "Background", Sprite{}, kNight, Vector2(0));
  Ui::RectOf(back->gameObject)->StretchToParent();
  BuildLogo(&back->gameObject->transform);
}
