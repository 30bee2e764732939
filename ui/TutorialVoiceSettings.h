#pragma once
#include <string>
#include <vector>

namespace ui {

/// The spoken hints of a tutorial object.
struct TutorialVoiceSettings {
  /// Keys of the voice table.
  std::vector<std::string> _voices;
  /// Seconds between spoken hints.
  float _voiceRepeatRate = 10.0f;
};

}  // namespace ui
