#pragma once
// Pieces shared by the marking builders: flat translucent shapes on the floor and one-shot particle bursts.
#include <string>

#include "host/core/Math.h"
#include "host/render/Mesh.h"
#include "host/render/ParticleSystem.h"

class GameObject;
class Transform;

// Owners stand with their root one unit above the floor: pieces under them drop to just above it, over the
// arena's own floor markings.
inline constexpr float kFloorBelowOwner = 0.95f;
// Lays flat shapes on the floor facing up, their local +y pointing forward.
inline const Quaternion kFlat = Math::Euler(90, 0, 0);

// A flat shape with its own translucent material, drawn over the floor and under the figures.
GameObject* FlatShape(Transform* parent, const std::string& name, Mesh mesh, Color color, int sortingOrder);
void AddFlatPicture(GameObject* obj, Mesh mesh, Color color, int sortingOrder);
// The root of a marking or piece, switched off before anything is added: its creation step must wait for its
// first showing, when the owner has wired it.
GameObject* PieceRoot(Transform* owner, const std::string& name);
