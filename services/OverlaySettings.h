#pragma once
#include <memory>

#include "canvas/Image.h"
#include "canvas/Text.h"
#include "core/SerializedPrefsFloat.h"
#include "engine/Object.h"

namespace services {

class AnalyticsLogView;
class DebugBaseButton;

/// The analytics log shown over the game: its switch and its background's stored alpha.
class OverlaySettings {
 public:
  static constexpr float OverlayAlphaStep = 0.05f;
  static constexpr const char* OverlayAlphaPrefsName = "ANALYTICS_OVERLAY_ALPHA";

  /// Set on the template.
  engine::Ref<AnalyticsLogView> _commonAnalyticsLogView;
  engine::Ref<DebugBaseButton> _button;
  engine::Ref<canvas::Image> _overlayBg;
  engine::Ref<canvas::Text> _alphaLabel;

  void Init();
  void IncAlpha() { RefreshAlpha(OverlayAlphaStep); }
  void DecAlpha() { RefreshAlpha(-OverlayAlphaStep); }
  float Alpha() const { return _overlayAlpha ? _overlayAlpha->Value() : 0.3f; }

 private:
  void Toggle();
  void RefreshButton();
  void RefreshAlpha(float change);

  std::unique_ptr<core::SerializedPrefsFloat> _overlayAlpha;
  bool _enableLogView = false;
};

}  // namespace services
