#pragma once
// Placement of a scene object: local position, rotation and scale under its parent. Game code writes the local
// fields directly; the world map is cached and worked out again only when this transform's local values, or an
// ancestor's, differ from the ones it was built from (compared at each read, so no write needs to tell it).
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/core/Math.h"
#include "host/scene/WorldMatrix.h"

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* const gameObject;

  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  Vector3 localScale{1, 1, 1};

  // Inline: most objects sit at the top or under containers at the origin, and read their local value.
  Vector3 position() const { return AncestorsPassThrough() ? localPosition : world().translation; }
  void SetPosition(const Vector3& world);
  // Under containers that pass placements through, the world turn is the local one, exactly.
  Quaternion rotation() const { return AncestorsPassThrough() ? localRotation : worldRotation(); }
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  // Product of the scales up the hierarchy (exact for unrotated or uniformly scaled parents).
  Vector3 lossyScale() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the object so that forward points along the direction (ignored when it is zero).
  void SetForward(const Vector3& direction);

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3(0, 1, 0));

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world placement is kept, else the local values are.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // The direct child with this name, or a path "a/b" of names.
  Transform* Find(const char* nameOrPath) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

  // The local-to-world map, from the cache when nothing above or here moved.
  const WorldMatrix& world() const {
    if (!Fresh()) Rebuild();
    return world_;
  }
  // Grows each time the world map is worked out again: a reader that kept the last value knows whether the
  // object moved (or turned, or scaled, or changed parent) since.
  std::uint32_t worldVersion() const {
    world();
    return version_;
  }
  // Both at once, for a reader that keeps the version and uses the map when it changed (one check, not two).
  const WorldMatrix& world(std::uint32_t& version) const {
    const WorldMatrix& map = world();
    version = version_;
    return map;
  }
  // Every transform above sits at the origin unturned and unscaled, so the world map is the local one: cheaper
  // to check than the cache.
  bool AncestorsPassThrough() const {
    for (const Transform* p = parent_; p; p = p->parent_)
      if (!p->IsIdentity()) return false;
    return true;
  }

 private:
  // Containers (pools, parents of spawned objects) sit at the origin unturned and unscaled: points pass
  // through them as they are, which saves the rotation math of every query through them.
  bool IsIdentity() const { return std::memcmp(&localPosition, &kIdentity, kLocalBytes) == 0 || IsIdentityByValue(); }
  // The same by value (a -0 is a 0), out of line: the exact bytes above are the common case.
  bool IsIdentityByValue() const;
  // The cache holds for this transform and every one above: each one's local fields are the ones its map was
  // built from, on its parent's map as it is now. One loop up the chain, no work out of line.
  bool Fresh() const {
    for (const Transform* t = this; t; t = t->parent_)
      if (!t->cached_ || std::memcmp(&t->localPosition, &t->seenPosition_, kLocalBytes) != 0 ||
          (t->parent_ && t->parentVersion_ != t->parent_->version_))
        return false;
    return true;
  }
  // Works out the map again, the ancestors' first where they moved.
  void Rebuild() const;
  // A point in the parent's space into this transform's own, by its local values (for one that is not
  // pass-through).
  Vector3 FromParent(const Vector3& inParent) const;
  // The world turn from the cache, for a transform under a parent that turns or moves.
  Quaternion worldRotation() const;
  friend class GameObject;
  void DetachFromParent();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // The cache: the map and world rotation, the local values and the parent's version they were built from.
  mutable WorldMatrix world_{};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  // Copies of the three local fields, compared byte for byte as one block: a NaN stays cached as the NaN it
  // is, and the check is a few wide compares.
  mutable Vector3 seenPosition_{0, 0, 0};
  mutable Quaternion seenRotation_{1, 0, 0, 0};
  mutable Vector3 seenScale_{1, 1, 1};
  // Position, rotation and scale lie back to back (here and in the copies): 40 bytes with no padding.
  static constexpr std::size_t kLocalBytes = sizeof(Vector3) + sizeof(Quaternion) + sizeof(Vector3);
  static_assert(kLocalBytes == 40 && alignof(Quaternion) == alignof(float) && alignof(Vector3) == alignof(float));
  struct Locals {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  static constexpr Locals kIdentity{{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}};
  mutable std::uint32_t version_ = 0;
  mutable std::uint32_t parentVersion_ = 0;
  mutable bool cached_ = false;
  mutable bool identity_ = true;  // this and every transform above it leave points as they are
};
