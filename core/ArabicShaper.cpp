#include "core/ArabicShaper.h"

#include <array>

namespace core {

namespace {

struct Forms {
  char32_t letter;
  char32_t isolated, final, initial, medial;  // 0: the letter has no such form
};

// Right-joining letters have no initial or medial form: they never join the letter after them.
constexpr std::array<Forms, 43> kForms{{
    {0x0621, 0xFE80, 0, 0, 0},           {0x0622, 0xFE81, 0xFE82, 0, 0},      {0x0623, 0xFE83, 0xFE84, 0, 0},
    {0x0624, 0xFE85, 0xFE86, 0, 0},      {0x0625, 0xFE87, 0xFE88, 0, 0},      {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},
    {0x0627, 0xFE8D, 0xFE8E, 0, 0},      {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92}, {0x0629, 0xFE93, 0xFE94, 0, 0},
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98}, {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0}, {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8}, {0x062F, 0xFEA9, 0xFEAA, 0, 0},  {0x0630, 0xFEAB, 0xFEAC, 0, 0},
    {0x0631, 0xFEAD, 0xFEAE, 0, 0},      {0x0632, 0xFEAF, 0xFEB0, 0, 0},      {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8}, {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0}, {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8}, {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0}, {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4},
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8}, {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0}, {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8}, {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},
    {0x0648, 0xFEED, 0xFEEE, 0, 0},      {0x0649, 0xFEEF, 0xFEF0, 0, 0},      {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59}, {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D},
    {0x0698, 0xFB8A, 0xFB8B, 0, 0},      {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91},
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95}, {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF},
    {0x0640, 0x0640, 0x0640, 0x0640, 0x0640},  // tatweel joins both sides and keeps its shape
}};

const Forms* Find(char32_t c) {
  for (const auto& f : kForms)
    if (f.letter == c) return &f;
  return nullptr;
}

bool IsDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

bool JoinsNext(const Forms* f) { return f && f->initial != 0; }
bool JoinsPrevious(const Forms* f) { return f && f->final != 0; }

// Lam followed by one of the alefs: isolated and final ligature forms.
bool LamAlef(char32_t alef, char32_t& isolated, char32_t& final) {
  switch (alef) {
    case 0x0622: isolated = 0xFEF5; final = 0xFEF6; return true;
    case 0x0623: isolated = 0xFEF7; final = 0xFEF8; return true;
    case 0x0625: isolated = 0xFEF9; final = 0xFEFA; return true;
    case 0x0627: isolated = 0xFEFB; final = 0xFEFC; return true;
    default: return false;
  }
}

}  // namespace

std::u32string ArabicShaper::Shape(const std::u32string& input) {
  std::u32string text;
  text.reserve(input.size());
  for (char32_t c : input)
    if (!IsDiacritic(c)) text += c;

  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const Forms* f = Find(text[i]);
    if (!f) {
      out += text[i];
      continue;
    }
    const Forms* prev = i > 0 ? Find(text[i - 1]) : nullptr;
    const bool joinedBefore = JoinsNext(prev) && JoinsPrevious(f);
    char32_t iso = 0, fin = 0;
    if (text[i] == 0x0644 && i + 1 < text.size() && LamAlef(text[i + 1], iso, fin)) {
      out += joinedBefore ? fin : iso;
      ++i;
      continue;
    }
    const bool joinedAfter = i + 1 < text.size() && JoinsNext(f) && JoinsPrevious(Find(text[i + 1]));
    if (joinedBefore && joinedAfter) out += f->medial;
    else if (joinedBefore) out += f->final;
    else if (joinedAfter) out += f->initial;
    else out += f->isolated;
  }
  return out;
}

std::u32string Utf8ToUtf32(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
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
