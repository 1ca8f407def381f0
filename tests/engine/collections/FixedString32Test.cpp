/*
 * Checks a short string of limited length, from its 29-byte limit to comparison, ordering and
 * hashing by text. Text that is too long throws at construction instead of being cut. The last
 * test compares whole objects as memory, which holds only if no bytes of an earlier, longer text
 * remain.
 */
#include "engine/collections/FixedString32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_set>

using collections::FixedString32;

static_assert(std::is_trivially_copyable_v<FixedString32>);

TEST(FixedString32Test, HoldsUpTo29BytesAndRefusesMore) {
  const std::string longest(29, 'a');
  const FixedString32 full(longest);
  EXPECT_EQ(full.View(), longest);
  EXPECT_EQ(full.Length(), 29);
  EXPECT_EQ(std::strlen(full.CStr()), 29u);

  EXPECT_THROW(FixedString32(std::string(30, 'a')), std::length_error);
  // Length counts bytes, not characters: ten three-byte characters do not fit.
  std::string kana;
  for (int i = 0; i < 10; ++i) kana += "\xe3\x81\x82";
  EXPECT_THROW(FixedString32{kana}, std::length_error);
  // 27 bytes are nine whole three-byte characters, so the cut splits none of them and the text
  // fits.
  kana.resize(27);
  EXPECT_EQ(FixedString32(kana).View(), kana);
}

TEST(FixedString32Test, ComparesAndHashesByText) {
  const FixedString32 potato("Potato");
  EXPECT_EQ(potato, FixedString32("Potato"));
  EXPECT_TRUE(potato == std::string_view("Potato"));
  EXPECT_TRUE(potato == "Potato");
  EXPECT_FALSE(potato == "Potat");
  EXPECT_LT(FixedString32("Carrot"), potato);
  EXPECT_LT(FixedString32("Pot"), potato);  // a prefix sorts first
  EXPECT_TRUE(FixedString32() == "");
  EXPECT_TRUE(FixedString32().IsEmpty());

  std::unordered_set<FixedString32> names{potato, FixedString32("Carrot")};
  EXPECT_EQ(names.count(FixedString32("Potato")), 1u);
  EXPECT_EQ(names.count(FixedString32("Leek")), 0u);
  // The hash equals that of a string_view with the same text, so it depends on the text alone.
  EXPECT_EQ(std::hash<FixedString32>{}(potato), std::hash<std::string_view>{}("Potato"));
}

TEST(FixedString32Test, EqualTextsAreEqualBytes) {
  // Components are compared and copied as bytes, so nothing may linger past the length.
  FixedString32 reused("LongerNameHere");
  reused = FixedString32("Short");
  const FixedString32 fresh("Short");
  EXPECT_EQ(std::memcmp(&reused, &fresh, sizeof fresh), 0);
  const std::string_view view = fresh;
  EXPECT_EQ(view, "Short");
}
