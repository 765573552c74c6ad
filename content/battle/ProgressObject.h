#pragma once
// The object that carries DataManager, with the design data set on it: the hero's movement constants and the
// armour looks.
class GameObject;

GameObject* BuildDataManager();
