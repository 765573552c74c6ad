#pragma once
// The buff roulette on the start panel card: the wheel `BuffCircle` with its four slots and the pointer, the
// eight buff pictures, the key counter, and the three buttons (0 spins for a key, 1 starts, 2 spins for an
// advert).
class GameManager;
class Transform;

void BuildRoulette(Transform* card, GameManager& gm);
void BuildRouletteButtons(Transform* card, GameManager& gm);
