#pragma once
#include <string>

namespace ui {

/// The word filter: does a text begin with a listed obscene stem, bare or behind one
/// listed prefix? Case and Latin or digit look-alikes do not hide a word, nor do single
/// spaces between its letters. Only the very start of the text is looked at.
class Censor {
 public:
  static bool ContainsObsceneLanguage(const std::string& str);
};

}  // namespace ui
