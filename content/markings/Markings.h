#pragma once
// The ground markings, hit pieces, blasts and lingering areas of the enemies. Each builder makes the piece as a
// child of its owner, switched off (so its creation step runs at its first showing, after the owner is wired),
// and returns its component for the owner's fields. Sizes are in world units on an unscaled owner.
#include "host/core/Math.h"
#include "host/scene/Prefab.h"

class AI;
class GameObject;
class EnemyCircleAttack;
class EnemyStraightAttack;
class EnemySwordAttack;
class StraightAttack;
class Transform;

// Marking colours: the plate shows the whole reach from the start (a circle's rim, a faint fan or strip), the
// fill grows over it.
struct MarkingTint {
  Color rim{1, 0.2f, 0.14f, 0.9f};
  Color plate{1, 0.25f, 0.16f, 0.22f};
  Color fill{1, 0.3f, 0.12f, 0.55f};
};

// The pictures of a marking: the plate (the marking's own first picture) and the fill that grows over it.
struct MarkingPicture {
  GameObject* root = nullptr;
  GameObject* fill = nullptr;
};
// A strip on the floor from the owner forward (local +z), `length` long and `width` wide, yawed `yaw` degrees
// from the owner's facing; its fill's pivot is the near end, so that scaling its y grows it outward.
MarkingPicture StripPicture(Transform* owner, const char* name, float length, float width, float yaw,
                            const MarkingTint& tint);
// A round plate of the diameter on the floor under the owner (a part of a marking, not a marking's root), with
// a fill that grows from the centre.
MarkingPicture RoundPicture(Transform* owner, const char* name, float diameter, const MarkingTint& tint);

// A disc of the diameter that explodes where it was laid; with a lingering area when `remain` is given.
// The owner places it before each showing: it detaches into the world when shown.
EnemyCircleAttack* BuildCircleMarking(Transform* owner, AI* ai, float diameter, const MarkingTint& tint = {},
                                      const Prefab* remain = nullptr);
// A 90-degree fan of the radius in front of the owner, turning with it.
EnemySwordAttack* BuildSwordMarking(Transform* owner, float radius, const MarkingTint& tint = {});
// A strip from the owner forward (local +z), `length` long and `width` wide, yawed `yaw` degrees from the
// owner's facing; its fill grows from the owner outward.
EnemyStraightAttack* BuildStripMarking(Transform* owner, float length, float width, float yaw = 0,
                                       const MarkingTint& tint = {});
// A hit piece: a box of width x length on the ground, its trigger open for 0.1 s at each activation.
StraightAttack* BuildHitPiece(Transform* owner, float width, float length, Color flash = {1, 0.55f, 0.3f, 0.85f});
// The burning ground a circle leaves: hurts once a second, gone after 8 s. Cloned at the explosion with
// rotation (-90, 0, 0); its pieces lie flat under that turn.
Prefab RemainEffectTemplate(float diameter);
