/*
 * Rewrites the labels from the controller's text on each refresh: font, then text with its
 * direction, then alignment, then maximum size. `RefreshLabels` is separate from `TraceLabels` so
 * that a subclass can change the text in between and still have the final text traced. The
 * controller is used unchecked and must be there before a refresh, while the font holder may be
 * null.
 */
#include "ui/LocalizationLabel.h"

#include <optional>

#include "core/IDebugService.h"
#include "di/Container.h"
#include "kit/Label.h"
#include "ui/FontsHolder.h"
#include "ui/ILocalizationController.h"
#include "ui/LocalizedLabelText.h"

namespace ui {

void LocalizationLabel::Inject(di::Container& c) {
  AbstractLocalizedObjects::Inject(c);
  _debugService = c.TryResolve<core::IDebugService>();
  _fontsHolder = c.TryResolve<FontsHolder>();
}

void LocalizationLabel::Awake() {
  // Must run before the first refresh, which would overwrite the size read here. The first label's
  // size becomes the default for all labels, or 0 when there is no first label.
  kit::Label* first = _labels.empty() ? nullptr : _labels.front().get();
  _defaultParams = CustomRichTextParams("default", first ? first->fontSizeMax : 0);
}

void LocalizationLabel::Refresh(const std::string& languageCode) {
  RefreshLabels(languageCode);
  TraceLabels();
}

void LocalizationLabel::RefreshLabels(const std::string& languageCode) {
  if (_fontsHolder) {
    for (auto& ref : _labels) {
      kit::Label* label = ref.get();
      if (!label || !_fontsHolder->NeedToCustomFont(label->font)) continue;
      if (std::optional<std::string> font = _fontsHolder->GetCurrentFont()) label->font = *font;
    }
  }

  std::string text = _localizationController->GetText(_key);
  const bool arabic = _localizationController->IsArabic();
  if (arabic) {
    text = LocalizedLabelText::ShapeArabic(text, _debugService);
    for (auto& ref : _labels) {
      if (kit::Label* label = ref.get()) {
        label->isRightToLeftText = true;
        label->text = text;
      }
    }
  } else {
    // Undoes the direction an earlier Arabic refresh may have set.
    for (auto& ref : _labels)
      if (kit::Label* label = ref.get()) label->isRightToLeftText = false;
    for (auto& ref : _labels)
      if (kit::Label* label = ref.get()) label->text = text;
  }

  if (_isArabicAlligment)
    for (auto& ref : _labels)
      if (kit::Label* label = ref.get()) LocalizedLabelText::MirrorAlignment(*label, arabic);

  // The first entry for the code wins. Otherwise the default applies, which also restores the size
  // after a language that had its own.
  const CustomRichTextParams* params = &_defaultParams;
  for (const auto& custom : _customParams) {
    if (custom.LocalizationCode == languageCode) {
      params = &custom;
      break;
    }
  }
  for (auto& ref : _labels)
    if (kit::Label* label = ref.get()) label->fontSizeMax = params->FontAutoSizeMax;
}

void LocalizationLabel::TraceLabels() const {
  for (const auto& ref : _labels)
    if (const kit::Label* label = ref.get()) LocalizedLabelText::Trace(*label, _key);
}

}  // namespace ui
