/*
 * Creates one lit material per armour tier and returns them in table order, so a position in the
 * vector stands for a tier.
 */
#include <string>

#include "content/hero/HeroParts.h"
#include "content/hero/HeroTemplate.h"

std::vector<std::shared_ptr<Material>> HeroArmorMaterials() {
  struct Tier {
    const char* name;
    Color color;
  };
  // Leather, iron, steel, crimson, gold, then the dark plate of the veterans.
  static constexpr Tier kTiers[] = {
      {"ArmorLeather", {0.45f, 0.27f, 0.15f, 1}}, {"ArmorIron", {0.56f, 0.58f, 0.62f, 1}},
      {"ArmorSteel", {0.3f, 0.46f, 0.78f, 1}},    {"ArmorCrimson", {0.74f, 0.16f, 0.18f, 1}},
      {"ArmorGold", {0.96f, 0.76f, 0.22f, 1}},    {"ArmorObsidian", {0.3f, 0.2f, 0.44f, 1}},
  };
  std::vector<std::shared_ptr<Material>> materials;
  // Leather lands at index 0 and the dark plate at 5; a row inserted midway shifts the ones after
  // it.
  for (const Tier& tier : kTiers) materials.push_back(Lit(tier.color, tier.name));
  return materials;
}
