/*
 * Keeps the saved sound switches and the master mixer in step: a setter stores its value first,
 * then RefreshMixer reads all three switches back and sets each group's level to 0 dB or the
 * mixer's minimum.
 */
#include "ui/SoundSavedSettings.h"

#include "audio/AudioMixer.h"
#include "di/Container.h"
#include "ui/SoundManager.h"

namespace ui {

namespace {
float Decibels(bool on) { return on ? 0.0f : engine::AudioMixer::kMinDecibels; }
}  // namespace

void SoundSavedSettings::Inject(di::Container& c) { _soundManager = c.TryResolve<SoundManager>(); }

void SoundSavedSettings::Initialize() { RefreshMixer(); }

void SoundSavedSettings::SfxEnabled(bool value) {
  _sfxEnabled.Value(value);
  RefreshMixer();
}

void SoundSavedSettings::MusicEnabled(bool value) {
  _musicEnabled.Value(value);
  RefreshMixer();
}

void SoundSavedSettings::VoiceEnabled(bool value) {
  _voiceEnabled.Value(value);
  RefreshMixer();
}

void SoundSavedSettings::RefreshMixer() const {
  // Until the manager has loaded its mixer this does nothing; the switches are stored all the
  // same, and the next refresh applies them.
  if (!_soundManager || !_soundManager->MasterMixer()) return;
  engine::AudioMixer& mixer = *_soundManager->MasterMixer();
  mixer.SetFloat("SfxVolume", Decibels(SfxEnabled()));
  mixer.SetFloat("MusicVolume", Decibels(MusicEnabled()));
  mixer.SetFloat("VoiceVolume", Decibels(VoiceEnabled()));
}

}  // namespace ui
