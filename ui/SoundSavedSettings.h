#pragma once
#include "core/SerializedPrefsBool.h"
#include "di/Lifecycle.h"

namespace di {
class Container;
}

namespace ui {

class SoundManager;

/// The three saved sound switches. Every write is stored, then mirrored on the mixer.
class SoundSavedSettings : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  static constexpr const char* SfxStatePrefsName = "IS_SFX_ENABLED";
  static constexpr const char* MusicStatePrefsName = "IS_MUSIC_ENABLED";
  static constexpr const char* VoiceStatePrefsName = "IS_VOICE_ENABLED";

  void Inject(di::Container& c);
  /// Mirrors the saved switches on the mixer, so muted groups stay muted across runs.
  void Initialize() override;

  bool SfxEnabled() const { return _sfxEnabled.Value(); }
  void SfxEnabled(bool value);
  bool MusicEnabled() const { return _musicEnabled.Value(); }
  void MusicEnabled(bool value);
  bool VoiceEnabled() const { return _voiceEnabled.Value(); }
  void VoiceEnabled(bool value);

 private:
  void RefreshMixer() const;

  core::SerializedPrefsBool _sfxEnabled{SfxStatePrefsName, true};
  core::SerializedPrefsBool _musicEnabled{MusicStatePrefsName, true};
  core::SerializedPrefsBool _voiceEnabled{VoiceStatePrefsName, true};
  SoundManager* _soundManager = nullptr;
};

}  // namespace ui
