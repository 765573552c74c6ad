#pragma once
// The first scene of the game: the progress store's first copy, the publisher's logo on a dark screen, and
// the loader on "SceneTransfer" that preloads the lobby while the logo plays.
void BuildSplashScene();
