#pragma once
// The win panel of a boss victory: the "BOSS CLEAR" banner over a card with the stage, three stars with their
// bursts, the stage money, its triple for an advert and the way on; and the coin burst of an advert payout.
class GameManager;
class Transform;

void BuildWinPanel(Transform* ui, GameManager& gm);
// The coin burst that plays when an advert pays coins; drawn over every panel.
void BuildMoneyEffect(Transform* ui, GameManager& gm);
