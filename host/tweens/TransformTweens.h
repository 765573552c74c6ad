#pragma once
// Tween shortcuts for transforms. Target: the transform; owner: its GameObject (see Tween.h).
#include "host/tweens/Tween.h"

class Transform;

Tween MoveTo(Transform* t, Vector3 to, float duration);
Tween MoveXTo(Transform* t, float to, float duration);
Tween MoveYTo(Transform* t, float to, float duration);
Tween MoveZTo(Transform* t, float to, float duration);
Tween LocalMoveTo(Transform* t, Vector3 to, float duration);
Tween LocalMoveXTo(Transform* t, float to, float duration);
Tween LocalMoveYTo(Transform* t, float to, float duration);
Tween LocalMoveZTo(Transform* t, float to, float duration);

// Local scale.
Tween ScaleTo(Transform* t, Vector3 to, float duration);
Tween ScaleTo(Transform* t, float to, float duration);
Tween ScaleXTo(Transform* t, float to, float duration);
Tween ScaleYTo(Transform* t, float to, float duration);
Tween ScaleZTo(Transform* t, float to, float duration);

// World and local rotation to Euler degrees (or by them, with LocalAxisAdd).
Tween RotateTo(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTo(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Damped oscillations that end exactly on the start scale / local rotation (see Tweens::Punch).
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* t, Vector3 punchDegrees, float duration, int vibrato = 10, float elasticity = 1);
