#pragma once
// The cross-promotion button of the lobby: a picture playing a promoted game's clip, tapped to open its store.
class CPButton;
class Transform;

CPButton* BuildCPButton(Transform* ui);
