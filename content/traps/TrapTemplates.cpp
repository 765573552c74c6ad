/*
 * Replaces the game manager's whole obstacle list with the two traps.
 */
#include "content/traps/TrapTemplates.h"

#include "battle/GameManager.h"

void FillTrapTemplates(GameManager& game) { game.obstacles = {SawTemplate(), CrossBowTemplate()}; }
