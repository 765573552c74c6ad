#pragma once
// The defeat: a dimmed screen under a "DEFEAT" banner, and the card with the stage, the coins of the battle,
// their triple for an advert and the way back to the lobby.
class GameManager;
class Transform;

void BuildDefeatCard(Transform* ui, GameManager& gm);
