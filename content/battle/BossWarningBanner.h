#pragma once
// The boss warning: a dark red banner between two hazard bands, with warning signs at both ends. Built hidden;
// the battle controller pops it in after the last wave and lowers it when the boss stage starts.
class GameObject;
class Transform;

GameObject* BuildBossWarningBanner(Transform* ui);
