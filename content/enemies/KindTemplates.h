#pragma once
// One template builder per enemy kind; the variant's settings come from its Level (and the spearman's chase
// flag), its accent colour tells the variants apart.
#include "content/enemies/EnemyTemplates.h"
#include "host/core/Math.h"

Prefab KnightTemplate(const char* name, int level, Color accent);
Prefab ArcherTemplate(const char* name, int level, BulletRow row, Color accent);
Prefab MageTemplate(const char* name, int level, Color accent);
Prefab SpearTemplate(const char* name, int level, bool chase, Color accent);
