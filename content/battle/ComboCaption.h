#pragma once
// The combo counter at the upper right of the fight: a white-edged ribbon with the number, the word COMBO and a
// twinkle, with a spark burst at each hit. Hidden (transparent, no number) until the first hit lands.
class GameManager;
class Transform;

void BuildComboCaption(Transform* ui, GameManager& gm);
