#pragma once
#include <string>
#include <vector>

namespace ui {

/// What a fragment demands of the letter right after it, without taking it.
enum class CensorLookahead { None, Consonant, Vowel };

/// One word or word part, spelled in lower-case Cyrillic. Each step holds one or more
/// spellings; the first spelling that fits is kept and never retried, so a step is an
/// atomic choice. Adjacent letters, across steps and fragments, may stand one space apart.
struct CensorFragment {
  std::vector<std::vector<std::u32string>> steps;
  CensorLookahead lookahead = CensorLookahead::None;
};

/// The word filter's lists: prefixes that may stand before a stem, and the stems.
class CensorDictionary {
 public:
  static const std::vector<CensorFragment>& Pretex();
  static const std::vector<CensorFragment>& Badwords();

  /// Whether the (already lower-cased) code point `c` can stand for the Cyrillic `letter`:
  /// the letter itself or one of its Latin and digit look-alikes.
  static bool LetterMatches(char32_t letter, char32_t c);
  /// Whether `c` can stand for one of the letters of the look-ahead's class.
  static bool InLookahead(CensorLookahead lookahead, char32_t c);
};

}  // namespace ui
