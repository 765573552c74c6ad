/*
 * Converts placements between local and world space, caches each transform's world map, and edits
 * the parent and child links. Setters given a world value turn it into local fields; nothing is
 * pushed to descendants, which notice a change by comparing stored values and parent versions when
 * they are next read. Methods that change links keep parent_ and the parent's children_ in
 * agreement, and SetParent reports to the GameObject once the new placement is set.
 */
#include "host/scene/Transform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "host/scene/GameObject.h"

namespace {
// The identity turn adds only signed zeros to what it turns: a finite vector with no -0 component comes out of it
// as it went in, bit for bit, so the rotation math can be left out. Checked on the bits, as a few integer tests.
bool PassesUnturned(const Quaternion& q, const Vector3& v) {
  static constexpr Quaternion kNone(1, 0, 0, 0);
  if (std::memcmp(&q, &kNone, sizeof q) != 0) return false;
  std::uint32_t bits[3];
  std::memcpy(bits, &v, sizeof bits);
  bool plain = true;
  // 0x80000000 is -0, which adding +0 would turn into +0; an exponent of all ones marks an
  // infinity or NaN, which the rotation's multiplications by zero would spread to other
  // components.
  for (std::uint32_t b : bits) plain &= (b != 0x80000000u) & ((b & 0x7f800000u) != 0x7f800000u);
  return plain;
}
}  // namespace

void Transform::Rebuild() const {
  const Transform* p = parent_;
  // The parent's map must be current before its version is read, or this map would be built on a
  // stale one.
  if (p) p->world();
  const std::uint32_t above = p ? p->version_ : 0;
  const bool sameLinear = cached_ && above == parentVersion_ &&
                          std::memcmp(&localRotation, &seenRotation_, sizeof(Quaternion) + sizeof(Vector3)) == 0;
  if (sameLinear && std::memcmp(&localPosition, &seenPosition_, sizeof(Vector3)) == 0) return;
  seenPosition_ = localPosition;
  // Children compare this number with the one they stored: a child built on version 3 rebuilds
  // once it reads 4 here, even if its own fields are untouched.
  ++version_;
  identity_ = IsIdentity() && (!p || p->identity_);
  if (sameLinear) {
    // Only moved: the turn and stretch above and here are the ones the map holds.
    world_.translation = !p || p->identity_ ? localPosition : p->world_.Apply(localPosition);
    return;
  }
  seenRotation_ = localRotation;
  seenScale_ = localScale;
  parentVersion_ = above;
  cached_ = true;
  const WorldMatrix local = WorldMatrix::Local(*this);
  if (!p) {
    world_ = local;
    worldRotation_ = localRotation;
  } else {
    // Containers at the origin pass their children's placement through unchanged, exactly.
    world_ = p->identity_ ? local : p->world_.Then(local);
    worldRotation_ = p->worldRotation_ == Quaternion(1, 0, 0, 0) ? localRotation : p->worldRotation_ * localRotation;
  }
}

bool Transform::IsIdentityByValue() const {
  return localPosition == Vector3(0) && localRotation == Quaternion(1, 0, 0, 0) && localScale == Vector3(1);
}

void Transform::SetPosition(const Vector3& world) {
  // Up through the pass-through containers to the first ancestor that moves points, and back from there.
  const Transform* mover = parent_;
  while (mover && mover->IsIdentity()) mover = mover->parent_;
  if (!mover) {
    localPosition = world;
    return;
  }
  // The world point is first brought into the space the mover sits in, then through the mover's
  // own values; the containers skipped below it change nothing.
  localPosition = mover->FromParent(mover->parent_ ? mover->parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::worldRotation() const {
  world();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  // Takes the parent's turn off on the left: with the parent at 30 degrees and a target of 90
  // about the same axis, the local turn is 60. Normalizing keeps rounding errors from building up.
  localRotation = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::eulerAngles() const { return Math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Math::Euler(d)); }
Vector3 Transform::localEulerAngles() const { return Math::EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d) { localRotation = Math::Euler(d); }

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

void Transform::SetForward(const Vector3& direction) {
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(Math::LookRotation(direction));
}

void Transform::Translate(const Vector3& delta, Space space) {
  // The common case (a projectile under a pool at the origin) moves its local position and nothing else.
  if (AncestorsPassThrough()) {
    const bool turns = space == Space::Self && !PassesUnturned(localRotation, delta);
    localPosition += turns ? localRotation * delta : delta;
    return;
  }
  if (space == Space::Self)
    SetPosition(position() + TransformDirection(delta));
  else
    SetPosition(position() + delta);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = Math::Euler(eulerDegrees);
  // A factor on the right turns about the object's own axes, one on the left about the world's.
  if (space == Space::Self)
    localRotation = glm::normalize(localRotation * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  const Quaternion q = Math::AngleAxis(degrees, axis);
  if (space == Space::Self)
    localRotation = glm::normalize(localRotation * q);
  else
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  const Vector3 d = worldPoint - position();
  if (glm::length(d) < 1e-6f) return;
  SetRotation(Math::LookRotation(d, up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  if (IsIdentity() && AncestorsPassThrough()) return local;
  return world().Apply(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return IsIdentity() ? inParent : FromParent(inParent);
}

// Undoes move, turn and stretch in that order. With localPosition.x 10, localScale.x 2 and no
// turn, an x of 14 becomes 4 and then 2. An axis scaled to zero yields 0 instead of a division by
// zero.
Vector3 Transform::FromParent(const Vector3& inParent) const {
  const Vector3 offset = inParent - localPosition;
  const Vector3 unrotated = PassesUnturned(localRotation, offset) ? offset : glm::inverse(localRotation) * offset;
  auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y), safeDiv(unrotated.z, localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

Vector3 Transform::TransformVector(const Vector3& local) const {
  // Subtracting the mapped origin cancels the translation but keeps the scale, which
  // TransformDirection leaves out.
  return TransformPoint(local) - TransformPoint(Vector3(0));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  // Versions count per transform, so a new parent could show the same number as the old one and
  // the stale map would pass as fresh.
  cached_ = false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // Read before the links change, because the getters go through the current parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject->activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  cached_ = false;
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1);
    auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    // A world scale of 6 under a parent scale of 2 gives 3 here; a zero parent scale gives 0.
    localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  // Comes last because it can run hooks, which then see the finished links and placement.
  gameObject->OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const char* nameOrPath) const {
  const char* slash = std::strchr(nameOrPath, '/');
  const std::string head = slash ? std::string(nameOrPath, slash) : std::string(nameOrPath);
  for (Transform* c : children_) {
    if (c->gameObject->name != head) continue;
    if (!slash) return c;
    // A miss goes on to the next sibling of the same name, so "a/b" is found even when only the
    // second "a" holds a "b".
    if (Transform* deeper = c->Find(slash + 1)) return deeper;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts the other siblings: moving A to 1 in A, B, C
  // gives B, A, C.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}
