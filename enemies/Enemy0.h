#pragma once
// An enemy that only stands its ground: it takes hits, flashes and staggers, but never attacks or loses health.
#include "enemies/AI.h"

class Enemy0 : public AI {};
