#include "host/physics/Physics.h"

void Physics::Step(float) {}
void Physics::DispatchEvents() {}
