#pragma once
// What the roulette won, told to the player: a caption with the buff's picture and name that pops up over the
// panel when the wheel stops and stays a moment into the fight, and a gold ring round the winning slot.
class GameManager;
class Transform;

// The caption under the battle's safe area, where the spun-away buttons stood (made after the start panel, so
// that it shows over the card).
void BuildBuffWonCaption(Transform* safeArea, GameManager& gm);
// The ring under the wheel, behind its slot pictures.
void BuildBuffWonMark(Transform* wheel, GameManager& gm);
