#pragma once
// Registers the game's clips with the engine: the effects as synthesiser recipes, the music as the loops the
// build renders and packs. Safe to call more than once.
void RegisterSoundClips();
