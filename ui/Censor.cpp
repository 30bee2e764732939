#include "ui/Censor.h"

#include <optional>

#include "core/ArabicShaper.h"
#include "ui/CensorDictionary.h"

namespace ui {

namespace {

char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ, with Ё
  return c;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x00A0;
}

// Walks one pattern (prefix and stem letters in a row) along the lower-cased text.
// Letters never hold a space, so taking an optional space whenever one is there is
// exact and nothing but a step's choice of spelling ever needs going back over.
class Cursor {
 public:
  explicit Cursor(const std::u32string& text) : text_(text) {}

  bool Fragment(const CensorFragment& fragment) {
    for (const auto& spellings : fragment.steps) {
      bool fitted = false;
      for (const std::u32string& spelling : spellings) {
        const size_t start = pos_;
        const bool started = started_;
        if (Letters(spelling)) {
          fitted = true;
          break;
        }
        pos_ = start;
        started_ = started;
      }
      if (!fitted) return false;
    }
    if (fragment.lookahead == CensorLookahead::None) return true;
    size_t next = pos_;
    if (next < text_.size() && IsSpace(text_[next])) ++next;
    return next < text_.size() && CensorDictionary::InLookahead(fragment.lookahead, text_[next]);
  }

 private:
  bool Letters(const std::u32string& spelling) {
    for (char32_t letter : spelling) {
      if (started_ && pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
      if (pos_ >= text_.size() || !CensorDictionary::LetterMatches(letter, text_[pos_])) return false;
      ++pos_;
      started_ = true;
    }
    return true;
  }

  const std::u32string& text_;
  size_t pos_ = 0;
  bool started_ = false;  // no space may come before the first letter
};

bool StartsWith(const std::u32string& text, const CensorFragment* prefix, const CensorFragment& stem) {
  Cursor cursor(text);
  return (prefix == nullptr || cursor.Fragment(*prefix)) && cursor.Fragment(stem);
}

}  // namespace

bool Censor::ContainsObsceneLanguage(const std::string& str) {
  std::u32string text = core::Utf8ToUtf32(str);
  for (char32_t& c : text) c = Lower(c);
  for (const CensorFragment& stem : CensorDictionary::Badwords()) {
    if (StartsWith(text, nullptr, stem)) return true;
    for (const CensorFragment& prefix : CensorDictionary::Pretex())
      if (StartsWith(text, &prefix, stem)) return true;
  }
  return false;
}

}  // namespace ui
