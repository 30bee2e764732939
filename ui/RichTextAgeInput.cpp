/*
 * Reduces typed text to an age by dropping other characters first.
 */
#include "ui/RichTextAgeInput.h"

namespace ui {

std::string RichTextAgeInput::FilterAge(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  // Done before the cut, so "012" becomes "12" and not "1".
  if (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
  if (digits.size() > 2) digits.resize(2);
  return digits;
}

}  // namespace ui
