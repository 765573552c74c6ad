#pragma once
// A battle scene cut down to the hero: the progress store and the battle controller as bare records (their
// creation hooks would open the save store and build an arena), the HUD with the joystick, the hero and the
// camera rig, all from the game's own builders.
#include <vector>

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "camera/CameraMove.h"
#include "content/hero/HeroTemplate.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiBuilder.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

struct Levels {
  int attack = 0, hp = 0, sp = 0;
};

class HeroWorld {
 public:
  static constexpr float kMaxSpeed = 8;
  static constexpr float kFriction = 0.25f;
  // The middle of the 1080 x 1920 screen, where tests put the finger down.
  static constexpr Vector2 kTouch{540, 960};

  explicit HeroWorld(Levels levels = {}) {
    // The death saves the purse: never into the player's own save.
    DataFolder::SetOverride(folder.Path());
    SaveStore::CloseDefault();
    GameObject* records = w.Make("Records");
    records->SetActive(false);
    data = records->AddComponent<DataManager>();
    data->AttackLevel = levels.attack;
    data->HPLevel = levels.hp;
    data->SPLevel = levels.sp;
    data->armorMaterial = HeroArmorMaterials();
    data->PlayerDatas = {DataManager::PlayerData{kMaxSpeed, 1, kFriction, 0.3f, 0}};
    DataManager::instance = data;
    game = records->AddComponent<GameManager>();
    GameManager::instance = game;

    Canvas* canvas = Ui::CreateCanvas("HUD");
    hud = &canvas->gameObject->transform;
    Image* base = Ui::CreateImage(hud, "JoystickBack", Sprite{SpriteShape::Ring}, Color::White(), {300, 300});
    Ui::RectOf(base->gameObject)->SetAnchor({0.5f, 0});
    Image* knob = Ui::CreateImage(&base->gameObject->transform, "Joystick", Sprite{SpriteShape::Circle}, Color::White(),
                                  {140, 140});
    ui = w.Make("UIManager")->AddComponent<UIManager>();
    ui->JoystickBack = base->gameObject;
    ui->Joystick = knob->gameObject;

    hero = BuildHero(nullptr, hud);
    move = hero->GetComponent<PlayerMove>();
    cameraObj = BuildBattleCamera(nullptr, hero);
    camera = cameraObj->GetComponent<CameraMove>();
    game->Player = hero;
    w.Step();
  }

  ~HeroWorld() {
    DataManager::instance = nullptr;
    GameManager::instance = nullptr;
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
  }

  GameObject* Enemy(Vector3 at) {
    GameObject* enemy = w.Make("Enemy");
    enemy->tag = "AI";
    enemy->transform.SetPosition(at);
    game->EnemyList.push_back(enemy);
    return enemy;
  }

  // The hero's facing (its local +x) on the floor.
  Vector3 Facing() const { return hero->transform.TransformDirection({1, 0, 0}); }
  Vector2 KnobOffset() const { return Vector2(ui->Joystick->transform.localPosition); }

  TempFolder folder;
  TestWorld w;
  DataManager* data = nullptr;
  GameManager* game = nullptr;
  UIManager* ui = nullptr;
  Transform* hud = nullptr;
  GameObject* hero = nullptr;
  PlayerMove* move = nullptr;
  GameObject* cameraObj = nullptr;
  CameraMove* camera = nullptr;
};
