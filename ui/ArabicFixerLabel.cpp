/*
 * Turns the text already in its listed labels into shaped right-to-left text when the component is
 * first enabled; a flag keeps shaped text from being shaped a second time.
 */
#include "ui/ArabicFixerLabel.h"

#include "core/IDebugService.h"
#include "core/StringExtensions.h"
#include "di/Container.h"
#include "kit/Label.h"
#include "ui/ILocalizationController.h"
#include "ui/LocalizedLabelText.h"

namespace ui {

void ArabicFixerLabel::Inject(di::Container& c) {
  _debugService = c.TryResolve<core::IDebugService>();
  _localizationController = c.TryResolve<ILocalizationController>();
}

void ArabicFixerLabel::OnEnable() {
  if (_alreadyFixed) return;
  if (_labels.empty()) {
    // Left unfixed, so the next enable looks again.
    if (_debugService) _debugService->Log(core::StringExtensions::Color(NoLabelsMessage, {1, 0, 0, 1}));
    return;
  }
  // Empty references are skipped, yet the flag after the loop is still set, so a list holding
  // nothing but empty ones is not tried again.
  for (auto& ref : _labels) {
    kit::Label* label = ref.get();
    if (!label) continue;
    std::string shaped = LocalizedLabelText::ShapeArabic(label->text, _debugService);
    label->isRightToLeftText = true;
    label->text = shaped;
    LocalizedLabelText::MirrorAlignment(*label, true);
  }
  _alreadyFixed = true;
}

}  // namespace ui
