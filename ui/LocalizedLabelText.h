#pragma once
#include <string>

namespace core {
class IDebugService;
}
namespace kit {
class Label;
}

namespace ui {

/// What the localised labels do to a rich-text label's direction and alignment.
class LocalizedLabelText {
 public:
  /// The text shaped as Arabic, laid out from left to right; an unequal count of "<" and ">"
  /// after shaping logs one line and keeps the text.
  static std::string ShapeArabic(const std::string& text, core::IDebugService* debugService);
  /// With `toRight`, an alignment whose name holds Left takes Right in its place; otherwise
  /// one holding Right takes Left. Centred and justified alignments stay.
  static void MirrorAlignment(kit::Label& label, bool toRight);
  /// The trace line of a refreshed label: "<object> <key> ltr|rtl: <shown>", breaks as "\n".
  static void Trace(const kit::Label& label, const std::string& key);

  static constexpr const char* TagsErrorMessage = "Localization error: tags commas not equals";
};

}  // namespace ui
