/*
 * Frames the label text with sprite tags. The base refresh runs first and sets the plain text
 * again, so tags do not pile up over repeated refreshes; tracing comes last so that it includes
 * them.
 */
#include "ui/LocalizationLabelWithBorderSprites.h"

#include "kit/Label.h"

namespace ui {

namespace {

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// "{0}<sprite name=\"{1}\">{2}": leading space, sprite name, trailing space.
std::string Part(const std::string& spriteName, const char* before, const char* after) {
  // A blank name drops the space as well, so the text gets no stray gap on that side.
  if (IsBlank(spriteName)) return {};
  return std::string(before) + "<sprite name=\"" + spriteName + "\">" + after;
}

}  // namespace

void LocalizationLabelWithBorderSprites::Refresh(const std::string& languageCode) {
  RefreshLabels(languageCode);
  const std::string left = Part(_leftSymbol, "", " ");
  const std::string right = Part(_rightSymbol, " ", "");
  for (auto& ref : _labels)
    if (kit::Label* label = ref.get()) label->text = left + label->text + right;
  TraceLabels();
}

}  // namespace ui
