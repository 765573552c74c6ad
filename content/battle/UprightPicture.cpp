/*
 * Overwrites the rotation after the frame's updates, cancelling the wheel's turn.
 */
#include "content/battle/UprightPicture.h"

#include "host/scene/Transform.h"

void UprightPicture::LateUpdate() { transform->SetRotation(Quaternion(1, 0, 0, 0)); }
