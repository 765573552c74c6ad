#include "host/navigation/Navigation.h"

void Navigation::Advance(float) {}
