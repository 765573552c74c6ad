// The buff roulette on the start panel.
#include "battle/GameManager.h"

// The wheel's four slots are filled and its buttons shown here when the roulette lands.
void GameManager::BuffPanelOn() {}

// The buttons that fit the key count are shown here when the roulette lands.
void GameManager::BuffButtonOnOff() {}
