/*
 * Drives the analytics overlay: a button flips the log view on and off, and a stored alpha sets
 * how opaque the background is. Init must run before the alpha is stepped, because it creates the
 * stored value that RefreshAlpha reads.
 */
#include "services/OverlaySettings.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "services/AnalyticsLogView.h"
#include "services/DebugBaseButton.h"

namespace services {

void OverlaySettings::Init() {
  _overlayAlpha = std::make_unique<core::SerializedPrefsFloat>(OverlayAlphaPrefsName, 0.3f);
  RefreshButton();
  if (DebugBaseButton* b = _button.get()) b->SetAction([this] { Toggle(); });
  // A change of zero puts the stored alpha on the image and label.
  RefreshAlpha(0);
}

void OverlaySettings::Toggle() {
  _enableLogView = !_enableLogView;
  RefreshButton();
  if (AnalyticsLogView* view = _commonAnalyticsLogView.get()) view->SetState(_enableLogView);
}

void OverlaySettings::RefreshButton() {
  if (DebugBaseButton* b = _button.get()) b->SetLabel(std::string("Log overlay: ") + (_enableLogView ? "enabled" : "disabled"));
}

// A step of 0.05 from 0.3 stores 0.35; from 1 it gives 1.05, clamped back to 1.
void OverlaySettings::RefreshAlpha(float change) {
  // Kept on the step's hundredths, so repeated steps land on 0 and 1 exactly.
  const float alpha = std::clamp(std::round((_overlayAlpha->Value() + change) * 100.0f) / 100.0f, 0.0f, 1.0f);
  _overlayAlpha->Value(alpha);
  if (canvas::Image* bg = _overlayBg.get()) bg->color = engine::Color{1, 1, 1, alpha};
  if (canvas::Text* label = _alphaLabel.get()) {
    std::ostringstream out;
    out << alpha;
    label->text = out.str();
  }
}

}  // namespace services
