#pragma once
// Tween shortcuts for transforms. Target: the transform; owner: its GameObject (see Tween.h).
#include "host/tweens/Tween.h"

class Transform;

Tween DOMove(Transform* t, Vector3 to, float duration);
Tween DOMoveX(Transform* t, float to, float duration);
Tween DOMoveY(Transform* t, float to, float duration);
Tween DOMoveZ(Transform* t, float to, float duration);
Tween DOLocalMove(Transform* t, Vector3 to, float duration);
Tween DOLocalMoveX(Transform* t, float to, float duration);
Tween DOLocalMoveY(Transform* t, float to, float duration);
Tween DOLocalMoveZ(Transform* t, float to, float duration);

// Local scale.
Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);
Tween DOScaleZ(Transform* t, float to, float duration);

// World and local rotation to Euler degrees (or by them, with LocalAxisAdd).
Tween DORotate(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Damped oscillations that end exactly on the start scale / local rotation (see DOTween::Punch).
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punchDegrees, float duration, int vibrato = 10, float elasticity = 1);
