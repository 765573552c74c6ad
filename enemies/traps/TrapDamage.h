#pragma once
// Traps hit harder on later stages: the base damage once per stage reached, counting the first.
float TrapDamage(float perStage);
