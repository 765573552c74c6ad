#pragma once
// The revive offer at the hero's first death: a dimmed screen with a card, the advert's revive button and the
// refusal.
class GameManager;
class Transform;

void BuildRevivePanel(Transform* ui, GameManager& gm);
