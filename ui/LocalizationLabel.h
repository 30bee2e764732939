#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/AbstractLocalizedObjects.h"
#include "ui/CustomRichTextParams.h"

namespace core {
class IDebugService;
}
namespace kit {
class Label;
}

namespace ui {

class FontsHolder;

/// Shows the text of a key in the current language on its labels: shaped and right to left
/// for Arabic, with the labels' maximum font size per language and, when a font holder is
/// bound, the language's font.
class LocalizationLabel : public AbstractLocalizedObjects {
 public:
  /// Set on the template.
  std::vector<engine::Ref<kit::Label>> _labels;
  std::string _key;
  std::vector<CustomRichTextParams> _customParams;
  /// Spelled so. A left- or right-aligned label reads left-aligned in left-to-right languages
  /// and right-aligned in right-to-left ones, whichever of the two its template had.
  bool _isArabicAlligment = false;

  void Inject(di::Container& c) override;
  /// Takes the default parameters from the first label.
  void Awake() override;

 protected:
  void Refresh(const std::string& languageCode) override;

  /// The text, direction, alignment and size of every label, without the trace line.
  void RefreshLabels(const std::string& languageCode);
  /// One trace line per label.
  void TraceLabels() const;

  core::IDebugService* _debugService = nullptr;
  FontsHolder* _fontsHolder = nullptr;
  CustomRichTextParams _defaultParams;
};

}  // namespace ui
