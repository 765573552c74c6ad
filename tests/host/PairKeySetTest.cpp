#include "host/physics/PairKeySet.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t{a} << 32) | b; }
}  // namespace

// Keys of neighbouring serials land in neighbouring slots, probes run past the table's end, and a step with
// more pairs than any before grows the table: every kept key is found, no other one is.
TEST(PairKeySetTest, FindsExactlyTheKeysOfThisFillingAtAnySize) {
  PairKeySet set;
  EXPECT_FALSE(set.Contains(Key(1, 2)));  // never filled
  for (std::uint32_t count : {1u, 7u, 8u, 9u, 600u, 3u}) {
    set.Reset(count);
    for (std::uint32_t i = 1; i <= count; ++i) set.Insert(Key(i, i + 1));
    set.Insert(Key(1, 2));  // again: still one key
    for (std::uint32_t i = 1; i <= count; ++i) EXPECT_TRUE(set.Contains(Key(i, i + 1))) << count << " " << i;
    for (std::uint32_t i = 1; i <= count + 50; ++i) {
      EXPECT_FALSE(set.Contains(Key(i + 1, i))) << count << " " << i;
      EXPECT_FALSE(set.Contains(Key(count + i, count + i + 1))) << count << " " << i;  // last filling's
    }
  }
}

TEST(PairKeySetTest, SwapHandsOverTheKeysAndTheRoomForThem) {
  PairKeySet now, before;
  before.Reset(600);
  for (std::uint32_t i = 1; i <= 600; ++i) before.Insert(Key(i, 1000 + i));
  now.Reset(2);
  now.Insert(Key(5, 6));
  now.swap(before);
  EXPECT_TRUE(before.Contains(Key(5, 6)));
  EXPECT_FALSE(before.Contains(Key(1, 1001)));
  for (std::uint32_t i = 1; i <= 600; ++i) EXPECT_TRUE(now.Contains(Key(i, 1000 + i))) << i;
}
