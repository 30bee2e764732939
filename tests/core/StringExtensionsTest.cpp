#include <gtest/gtest.h>
#include <unicode/ushape.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ArabicShaper.h"
#include "core/Base64.h"
#include "core/ListExtensions.h"
#include "core/StringExtensions.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "support/WorldFixture.h"

namespace {

using core::StringExtensions;

TEST(StringExtensionsTest, GzipRoundTripsWithLittleEndianLengthPrefix) {
  for (const std::string& text : {std::string(), std::string("Zindles"), std::string(5000, 'x'),
                                 std::string(4 << 20, 'a'),  // near deflate's best ratio
                                 std::string("\xD9\x83\xD8\xB9\xD9\x83\xD8\xA9 cake \xF0\x9F\x8D\xB0")}) {
    const std::string packed = StringExtensions::CompressString(text);
    const std::vector<uint8_t> bytes = core::Base64::Decode(packed);
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, static_cast<int>(text.size()));
    EXPECT_EQ(bytes[4], 0x1F);
    EXPECT_EQ(bytes[5], 0x8B) << "a gzip stream follows the prefix";
    EXPECT_EQ(StringExtensions::DecompressString(packed), text);
  }
}

TEST(StringExtensionsTest, DecompressRefusesALengthPrefixItCannotTrust) {
  std::vector<uint8_t> bytes = core::Base64::Decode(StringExtensions::CompressString("hello candy"));
  auto withLength = [&](uint32_t n) {
    std::vector<uint8_t> b = bytes;
    for (int k = 0; k < 4; ++k) b[static_cast<size_t>(k)] = static_cast<uint8_t>(n >> (8 * k));
    return core::Base64::Encode(b);
  };
  EXPECT_THROW(StringExtensions::DecompressString(withLength(0xFFFFFFFFu)), std::invalid_argument) << "negative";
  EXPECT_THROW(StringExtensions::DecompressString(withLength(0x7FFFFFFFu)), std::invalid_argument) << "huge";
  EXPECT_THROW(StringExtensions::DecompressString(withLength(5)), std::invalid_argument) << "too short";
  EXPECT_THROW(StringExtensions::DecompressString(withLength(20)), std::invalid_argument) << "too long";
  EXPECT_THROW(StringExtensions::DecompressString("AAA"), std::invalid_argument) << "no prefix";
  EXPECT_THROW(StringExtensions::DecompressString(core::Base64::Encode("\x05\0\0\0garbage")), std::invalid_argument);
  EXPECT_THROW(StringExtensions::DecompressString("not base64!"), std::invalid_argument);
  // A large declared size with a few broken bytes behind it: refused without inflating that much.
  EXPECT_THROW(StringExtensions::DecompressString("AAAABB+L"), std::invalid_argument);
  EXPECT_THROW(StringExtensions::DecompressString(withLength(StringExtensions::kMaxDecompressedBytes)),
               std::invalid_argument);
}

TEST(StringExtensionsTest, Base64ColourAndReverse) {
  EXPECT_EQ(StringExtensions::EncryptToBase64("Zin"), "Wmlu");
  EXPECT_EQ(StringExtensions::DecryptFromBase64ToString("WmluZA"), "Zind") << "missing padding is restored";
  EXPECT_THROW(StringExtensions::DecryptFromBase64ToString("Wm*u"), std::invalid_argument);
  EXPECT_EQ(StringExtensions::Color("Hi", {1, 0, 0, 0.5f}), "<color=#FF0000>Hi</color>");
  EXPECT_EQ(StringExtensions::ArabicReverseText(""), "");
  EXPECT_EQ(StringExtensions::ArabicReverseText("ab\xD8\xA8"), "\xD8\xA8" "ba") << "whole characters, not bytes";
}

// Arabic letters in presentation forms, as the shaper gives them.
std::string U8(const std::u32string& s) { return core::Utf32ToUtf8(s); }

TEST(StringExtensionsTest, ShaperJoinsLettersAndDropsDiacritics) {
  // "باب" (door): initial beh, final alef, isolated beh (alef does not join forward).
  EXPECT_EQ(core::ArabicShaper::Shape(U"\u0628\u0627\u0628"), U"\uFE91\uFE8E\uFE8F");
  // "سلام" with a fatha: seen initial, lam-alef final ligature, meem isolated; the
  // diacritic goes first, so it does not keep lam and alef apart.
  EXPECT_EQ(core::ArabicShaper::Shape(U"\u0633\u064E\u0644\u0627\u0645"), U"\uFEB3\uFEFC\uFEE1");
  // Medial form between two joining letters; Western digits and Latin untouched.
  EXPECT_EQ(core::ArabicShaper::Shape(U"\u0628\u0628\u0628 12 ab"), U"\uFE91\uFE92\uFE90 12 ab");
  // Isolated lam-alef with hamza below, and no filler left where the alef stood.
  EXPECT_EQ(core::ArabicShaper::Shape(U"\u0644\u0625 \u0644\u0623"), U"\uFEF9 \uFEF7");
  EXPECT_EQ(core::ArabicShaper::Shape(U""), U"");
}

// ICU's shaping, in logical order, ligatures shrinking the text: an independent reading.
std::u32string IcuShape(const std::u32string& text) {
  std::u16string in;
  for (char32_t c : text)
    if (!((c >= 0x064B && c <= 0x065F) || c == 0x0670)) in += static_cast<char16_t>(c);
  std::u16string out(in.size() + 1, u'\0');
  UErrorCode error = U_ZERO_ERROR;
  const int32_t n = u_shapeArabic(in.data(), static_cast<int32_t>(in.size()), out.data(),
                                  static_cast<int32_t>(out.size()),
                                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK,
                                  &error);
  EXPECT_TRUE(U_SUCCESS(error)) << u_errorName(error);
  return std::u32string(out.begin(), out.begin() + std::max(n, 0));
}

TEST(StringExtensionsTest, EveryShippedArabicTextShapesAsIcuShapesIt) {
  std::optional<nlohmann::json> ar = engine::Resources::LoadJson("Localization/Text/ar");
  ASSERT_TRUE(ar);
  ASSERT_FALSE((*ar)["TextValues"].empty());
  for (const auto& [key, value] : (*ar)["TextValues"].items()) {
    SCOPED_TRACE(key);
    const std::u32string text = core::Utf8ToUtf32(value.get<std::string>());
    const std::u32string shaped = core::ArabicShaper::Shape(text);
    EXPECT_EQ(shaped, IcuShape(text));
    for (char32_t c : shaped) EXPECT_FALSE(c >= 0x0621 && c <= 0x064A && c != 0x0640) << "a letter left unshaped";
  }
}

TEST(StringExtensionsTest, FixArabicStringOnMixedText) {
  // No tags, no line breaks: shaped, reversed, placeholder restored.
  EXPECT_EQ(StringExtensions::FixArabicString(U8(U"\u0628\u0627\u0628 {0}")), U8(U"{0} \uFE8F\uFE8E\uFE91"));
  // Arabic comma before a placeholder.
  EXPECT_EQ(StringExtensions::FixArabicString(U8(U"}{0\u060C")), U8(U"{0}\u060C"));

  // Lines reversed (empty ones dropped) before the whole text is reversed.
  EXPECT_EQ(StringExtensions::FixArabicString("ab\n\ncd"), "ba\ndc");

  // Each bracketed run is turned back where it stands, even when an equal run occurs twice
  // and when the same characters appear outside the brackets.
  EXPECT_EQ(StringExtensions::FixArabicString("ba>ba<x>ba<"), "<ba>x<ba>ab");

  // A "<" with no ">" after it, or an empty run, is left alone.
  EXPECT_EQ(StringExtensions::FixArabicString("c<a><b"), "b<>a<c");
}

using ListExtensionsTest = testing_support::WorldFixture;

TEST_F(ListExtensionsTest, RandomPicksAndEmptyLists) {
  enum class ColorId { First, Second };
  std::vector<ColorId> empty;
  EXPECT_EQ(core::ListExtensions::GetRandomItem(empty), ColorId::First);
  const std::vector<std::string>* none = nullptr;
  EXPECT_EQ(core::ListExtensions::GetRandomItem(none), "");

  std::vector<int> twins{5, 1, 5};
  int picked = 0;
  for (int i = 0; i < 50 && picked != 5; ++i) {
    twins = {5, 1, 5};
    picked = core::ListExtensions::RemoveRandomItem(twins);
  }
  ASSERT_EQ(picked, 5);
  EXPECT_EQ(twins, (std::vector<int>{1, 5})) << "the earlier of two equal values goes";

  std::vector<int> list{1, 2, 3};
  EXPECT_TRUE(core::ListExtensions::RemoveFirst(list, [](int v) { return v > 1; }));
  EXPECT_EQ(list, (std::vector<int>{1, 3}));
  EXPECT_FALSE(core::ListExtensions::RemoveFirst(list, [](int v) { return v > 5; }));

  std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
  auto shuffled = [&](uint32_t seed) {
    engine::Random::InitState(seed);
    auto copy = deck;
    core::ListExtensions::Shuffle(copy);
    return copy;
  };
  auto once = shuffled(3);
  EXPECT_EQ(shuffled(3), once) << "a shuffle follows the seed";
  std::sort(once.begin(), once.end());
  EXPECT_EQ(once, deck);
}

}  // namespace
