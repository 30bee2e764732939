/*
 * Fixes the sound behaviour at compile time: the voice queue is on, and a new voice lets the
 * previous one continue.
 */
#pragma once

namespace ui {

enum class VoiceInterruptType { ContinuePrevious = 0, InterruptPrevious = 1 };

/// Build-wide sound constants.
class SoundSettings {
 public:
  static constexpr bool IosIgnoreMuteButton() { return false; }
  static constexpr bool VoiceQueueEnabled() { return true; }
  static constexpr ui::VoiceInterruptType VoiceInterruptType() { return ui::VoiceInterruptType::ContinuePrevious; }
};

}  // namespace ui
