/*
 * Checks that names made from literals and from run-time text are equal exactly when their texts
 * are, and that tags rely on this.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/core/Name.h"
#include "host/scene/GameObject.h"
#include "tests/support/TestWorld.h"

// A literal is made while compiling, other text at run time: both must give the same name.
static_assert(Name("Player") == Name(std::string_view("Player")));
// A default name equals the empty text.
static_assert(Name() == Name(""));

TEST(NameTest, TextMadeAtRunTimeIsTheLiteralsNameAndNearMissesAreNot) {
  const std::string read = std::string("Wa") + "ll";
  EXPECT_EQ(Name(read), Name("Wall"));
  const char* texts[] = {"Wall", "wall", "Wal", "Wall ", "llaW", "", "Untagged", "AI", "Boss", "Obj", "Player"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      // Skips only equal texts; the other 110 ordered pairs must differ, including case, length
      // and trailing space.
      if (std::string_view(a) == b) continue;
      EXPECT_NE(Name(a), Name(b)) << '"' << a << "\" and \"" << b << '"';
    }
  }
}

TEST(NameTest, TagsSetFromTextCompareAsTheirLiterals) {
  TestWorld world;
  GameObject* wall = world.Make("wall");
  EXPECT_TRUE(wall->CompareTag("Untagged"));
  wall->tag = Name(std::string("Wall"));
  // A component answers with its object's tag.
  const Component* part = wall->AddComponent<Component>();
  EXPECT_TRUE(part->CompareTag("Wall"));
  EXPECT_FALSE(part->CompareTag("Untagged"));
}
