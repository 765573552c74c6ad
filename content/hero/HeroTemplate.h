#pragma once
// Builders of the battle hero and of the battle camera rig, called by the battle scene builder.
#include <memory>
#include <vector>

#include "host/core/Math.h"

class GameObject;
class Material;
class Transform;

// Where the hero stands when a small stage starts.
inline constexpr Vector3 kHeroStandPosition{0, 1, 0};

// The hero at kHeroStandPosition under parent, tagged "Player", with PlayerMove and its effects. Its HUD pieces
// (health bar and number, charge gauge and sparkle, hit and strike flashes) go under hud, the battle canvas.
// The joystick is not the hero's: PlayerMove takes it from UIManager before its first frame. PlayerMove reads
// the saved levels when it wakes, so the progress store must be made first.
GameObject* BuildHero(Transform* parent, Transform* hud);

// The pivot "cameraRotObj" at the hero's stand point with the main camera under it (tagged "MainCamera", with
// CameraMove, the outline and ambient-occlusion effects). CameraMove measures its follow offset from the hero
// when it wakes, so build it before the battle controller, whose waking moves the hero under the floor.
GameObject* BuildBattleCamera(Transform* parent, GameObject* hero);

// Armour looks by tier (DataManager.armorMaterial), shared by the hero and the lobby figure.
std::vector<std::shared_ptr<Material>> HeroArmorMaterials();
