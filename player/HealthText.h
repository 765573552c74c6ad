#pragma once
// A health value as the HUD shows it: the shortest form that reads back as the same float ("100", "87.5").
#include <string>

std::string HealthText(float value);
