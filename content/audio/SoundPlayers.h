#pragma once
// The two sound players with their effects and music tracks. Every scene builds them; only the first pair
// made in a run stays, later copies remove themselves.
void BuildSoundPlayers();
