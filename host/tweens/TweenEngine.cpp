#include "host/tweens/TweenEngine.h"

void TweenEngine::Advance(float, float) {}
void TweenEngine::OnObjectDestroyed(GameObject*) {}
