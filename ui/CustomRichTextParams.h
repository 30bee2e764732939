#pragma once
#include <string>
#include <utility>

namespace ui {

/// A localised label's settings for one language.
struct CustomRichTextParams {
  /// A language code, or "default" for the label's own default.
  std::string LocalizationCode;
  /// The labels' maximum size for automatic font sizing.
  float FontAutoSizeMax = 0;

  CustomRichTextParams() = default;
  CustomRichTextParams(std::string localizationCode, float fontAutoSizeMax)
      : LocalizationCode(std::move(localizationCode)), FontAutoSizeMax(fontAutoSizeMax) {}
};

}  // namespace ui
