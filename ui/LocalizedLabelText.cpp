/*
 * Provides the stateless steps that labels share: Arabic shaping, alignment mirroring and tracing.
 */
#include "ui/LocalizedLabelText.h"

#include <algorithm>
#include <optional>

#include "core/IDebugService.h"
#include "core/StringExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "kit/Label.h"

namespace ui {

std::string LocalizedLabelText::ShapeArabic(const std::string& text, core::IDebugService* debugService) {
  std::string shaped = core::StringExtensions::FixArabicString(text);
  // Only the totals are compared, so the order of the brackets does not matter; without a debug
  // service a mismatch goes unlogged.
  if (std::count(shaped.begin(), shaped.end(), '<') != std::count(shaped.begin(), shaped.end(), '>') && debugService)
    debugService->Log(TagsErrorMessage);
  return shaped;
}

void LocalizedLabelText::MirrorAlignment(kit::Label& label, bool toRight) {
  // Works on the alignment's name: with `toRight`, "TopLeft" would become "TopRight". A second
  // call then finds no "Left" and returns, so repeated refreshes do not flip it back.
  std::string name(kit::ToString(label.alignment));
  const std::string from = toRight ? "Left" : "Right";
  const size_t at = name.find(from);
  if (at == std::string::npos) return;
  name.replace(at, from.size(), toRight ? "Right" : "Left");
  // A name that matches no alignment leaves the label as it was.
  if (std::optional<kit::TextAlignment> mirrored = kit::TextAlignmentFromName(name)) label.alignment = *mirrored;
}

void LocalizedLabelText::Trace(const kit::Label& label, const std::string& key) {
  std::string shown;
  for (char c : label.displayedText()) {
    // Escaped so that a multi-line label stays on one trace line.
    if (c == '\n') shown += "\\n";
    else shown += c;
  }
  engine::Log::Trace("text", label.gameObject().name + " " + key + (label.isRightToLeftText ? " rtl: " : " ltr: ") +
                                 shown);
}

}  // namespace ui
