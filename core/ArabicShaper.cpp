/*
 * Turns Arabic text into the joined letter forms a plain glyph renderer needs, using FriBidi, and
 * converts between UTF-8 and UTF-32. Shape works on UTF-32, one element per character, so UTF-8
 * text has to pass through Utf8ToUtf32 first and Utf32ToUtf8 afterwards. The shaped text is not
 * reordered for display.
 */
#include "core/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

namespace core {

namespace {

// Harakat, tanween and the superscript alef: the labels show the letters without them.
bool IsDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

}  // namespace

// The FriBidi steps build on each other: character types give brackets, both give levels, and
// levels with joining types decide each letter's form. All the arrays run parallel to `chars`, so
// diacritics are dropped before they are sized.
std::u32string ArabicShaper::Shape(const std::u32string& input) {
  std::vector<FriBidiChar> chars;
  chars.reserve(input.size());
  for (char32_t c : input)
    if (!IsDiacritic(c)) chars.push_back(static_cast<FriBidiChar>(c));
  if (chars.empty()) return {};

  const auto len = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  std::vector<FriBidiArabicProp> joining(chars.size());
  fribidi_get_bidi_types(chars.data(), len, types.data());
  fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
  // The ligatures form only at right-to-left levels; the paragraph is Arabic.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // Zero means failure; the letters then come back unshaped, but already without diacritics.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) == 0)
    return std::u32string(chars.begin(), chars.end());
  fribidi_get_joining_types(chars.data(), len, joining.data());
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  // Presentation forms and the lam-alef ligatures; the text stays in logical order.
  fribidi_shape(FRIBIDI_FLAGS_ARABIC, levels.data(), len, joining.data(), chars.data());

  std::u32string out;
  out.reserve(chars.size());
  // A ligature leaves a filler in the place of one of its two letters.
  for (FriBidiChar c : chars)
    if (c != FRIBIDI_CHAR_FILL) out += static_cast<char32_t>(c);
  return out;
}

// Malformed input never stops the conversion: each bad byte becomes U+FFFD and reading resumes at
// the very next byte, so valid characters after it survive.
std::u32string Utf8ToUtf32(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Counts the continuation bytes from the lead byte's top bits, with -1 for a byte that can't
    // lead. 0xD8 shifted by 5 is 6, so one byte follows.
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // Also catches a sequence cut off by the end of the text, before the loop below could read
    // past it.
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
      out += 0xFFFD;
      ++i;
      continue;
    }
    char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= n; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cb & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: D8 A7 starts as 0x18 and becomes 0x627.
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      out += 0xFFFD;
      ++i;
      continue;
    }
    out += c;
    i += static_cast<size_t>(n) + 1;
  }
  return out;
}

// Picks one to four bytes by the size of the value, the reverse of the decoder: 0x627 is below
// 0x800 and gives D8 A7.
std::string Utf32ToUtf8(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace core
