/*
 * Fills a format in one pass from left to right; inserted text is not scanned again, so braces
 * inside an argument stay as they are.
 */
#include "plexa/FormatString.h"

#include <cctype>
#include <vector>

namespace plexa {

std::string FormatString(std::string_view format, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(format.size() + 32);
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
        index = index * 10 + static_cast<size_t>(format[j++] - '0');
      // "{}", "{x" and an index past the arguments fail this test, and the brace is then copied
      // like any other character.
      if (j > i + 1 && j < format.size() && format[j] == '}' && index < values.size()) {
        out += values[index];
        i = j;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace plexa
