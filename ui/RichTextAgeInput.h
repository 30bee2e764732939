#pragma once
#include "ui/RichTextInput.h"

namespace ui {

/// The age field: at most two digits, without a leading zero ("05" reads 5, "0" stays).
class RichTextAgeInput : public RichTextInput {
 public:
  static std::string FilterAge(const std::string& text);

 protected:
  std::string FilterText(const std::string& text) override { return FilterAge(text); }
};

}  // namespace ui
