/*
 * Plays one sound row on an audio source and then hands the player back to the manager. Play
 * subscribes to the manager's commands, takes over the row's state and starts the source. The end
 * routine, a stop command or an outside caller then leads to ReleaseObject, which drops the
 * subscriptions, tween, callbacks and clip, and _inUse lets that happen once per play. Loudness is
 * a factor over the row's volume, moved by at most one tween, and _stopPending marks a tween that
 * ends in a stop.
 */
#include "ui/SoundItemPoolObject.h"

#include <utility>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tween/Shortcuts.h"
#include "ui/SoundItem.h"
#include "ui/SoundManager.h"

namespace ui {

void SoundItemPoolObject::Inject(di::Container& c) {
  _soundManager = c.TryResolve<SoundManager>();
  // A source already set is kept; the lookup only fills a gap.
  if (!_audioSource) _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

SoundItemPoolObject* SoundItemPoolObject::Play(const SoundItem& row, ui::SoundGroup group, const std::string& tag,
                                               bool isLoop, bool dontDestroyOnLoad, Callback callback,
                                               Callback onStopped) {
  if (!_soundManager || !_audioSource) return nullptr;
  // Old subscriptions go first, or a repeated Play would answer each command twice.
  _commands.Clear();
  _commands += _soundManager->OnStopAllSounds().Subscribe([this] { HandleStopAll(); });
  _commands += _soundManager->OnStopSoundGroup().Subscribe([this](ui::SoundGroup g) { HandleStopGroup(g); });
  _commands += _soundManager->OnStopSound().Subscribe(
      [this](SoundKeyType t, const std::string& k, float time) { HandleStop(t, k, time); });
  _commands += _soundManager->OnChangeSoundGroupState().Subscribe(
      [this](ui::SoundGroup g, bool state) { HandleGroupState(g, state); });
  _commands += _soundManager->OnChangeSoundVolume().Subscribe(
      [this](SoundKeyType t, const std::string& k, float volume, float time) { HandleVolume(t, k, volume, time); });

  SoundGroup = group;
  SoundKey = row.SoundId;
  SoundTag = tag;
  _volume = row.Volume;
  _callback = std::move(callback);
  _onStopped = std::move(onStopped);
  // Must be set before the clip lookup, since ReleaseObject does nothing for a player not in use
  // and the failure path below depends on it.
  _inUse = true;

  std::shared_ptr<engine::AudioClip> clip = _soundManager->GetClip(SoundKey);
  if (!clip) {
    engine::Log::Error("Start sound with null clip: " + SoundKey);
    ReleaseObject(false);
    return nullptr;
  }

  const auto& mixer = _soundManager->MasterMixer();
  _audioSource->outputAudioMixerGroup = mixer ? mixer->FindGroup(SoundGroupName(group)) : nullptr;
  _audioSource->SetClip(clip);
  _audioSource->loop = isLoop;
  DontDestroyOnLoad = dontDestroyOnLoad;
  Volume(1.0f);
  // A looping sound gets no end routine, so its end callback never runs; it plays until it is
  // stopped or released.
  if (!isLoop) StartRoutine(EndRoutine(clip->length()));
  _audioSource->Play();
  return this;
}

void SoundItemPoolObject::ReleaseObject(bool notifyStopped) {
  if (!_inUse) return;
  // Cleared before anything else, so a release made from within the calls below returns at once.
  _inUse = false;
  _commands.Clear();
  // A fade still running would otherwise act on the next sound this player is given.
  _volumeTween.Kill(false);
  _volumeTween = tween::Tween();
  _stopPending = false;
  // Moved out before the fields are cleared and called last, when the player already counts as
  // free.
  Callback stopped = notifyStopped ? std::move(_onStopped) : Callback();
  _callback = nullptr;
  _onStopped = nullptr;
  if (_audioSource) _audioSource->SetClip(nullptr);
  StopAllRoutines();
  if (_soundManager) _soundManager->ReleaseSound(this);
  if (stopped) stopped();
}

void SoundItemPoolObject::Volume(float factor) {
  _factor = factor;
  // A row volume of 0.5 with a factor of 0.4 sets the source to 0.2.
  if (_audioSource) _audioSource->SetVolume(_volume * factor);
}

float SoundItemPoolObject::ClipLength() const {
  return _audioSource && _audioSource->clip() ? _audioSource->clip()->length() : 0.0f;
}

engine::Routine SoundItemPoolObject::EndRoutine(float length) {
  co_await engine::WaitForSeconds(length);
  // The clip length is only the first wait; the source decides the real end and is asked once a
  // frame.
  while (_audioSource->isPlaying()) {
    co_await engine::EndOfFrame();
  }
  // Taken out now because the release clears the field, and run only after it.
  Callback callback = std::move(_callback);
  _callback = nullptr;
  ReleaseObject(false);
  if (callback) callback();
}

void SoundItemPoolObject::HandleStopAll() { StopNow(); }

void SoundItemPoolObject::HandleStopGroup(ui::SoundGroup group) {
  if (group == SoundGroup) StopNow();
}

void SoundItemPoolObject::HandleStop(SoundKeyType type, const std::string& key, float time) {
  if (Addressed(type, key)) MoveVolume(0.0f, time, true);
}

void SoundItemPoolObject::HandleVolume(SoundKeyType type, const std::string& key, float volume, float time) {
  // A sound fading out to its stop stays on its way out; replacing the fade would drop the stop.
  if (_stopPending) return;
  if (Addressed(type, key)) MoveVolume(volume, time, false);
}

void SoundItemPoolObject::HandleGroupState(ui::SoundGroup group, bool state) {
  if (group != SoundGroup) return;
  const float factor = state ? 1.0f : 0.0f;
  if (!_stopPending) {
    _volumeTween.Kill(false);
    _volumeTween = tween::Tween();
    Volume(factor);
    return;
  }
  // The switch sets the factor at once; the stop still ends the sound when it was due.
  const float left = _volumeTween.Duration() - _volumeTween.Elapsed();
  // If 0.5 s of a 2 s fade has passed, the factor jumps to 0 or 1 and a new fade takes the
  // remaining 1.5 s. That time is read above because MoveVolume kills the old tween.
  Volume(factor);
  MoveVolume(0.0f, left, true);
}

bool SoundItemPoolObject::Addressed(SoundKeyType type, const std::string& key) const {
  switch (type) {
    case SoundKeyType::key: return key == SoundKey;
    case SoundKeyType::tag: return key == SoundTag;
  }
  return false;
}

void SoundItemPoolObject::MoveVolume(float target, float time, bool stopAtEnd) {
  // One volume change at a time: a new one replaces whatever was still moving.
  _volumeTween.Kill(false);
  _volumeTween = tween::Tween();
  _stopPending = stopAtEnd;
  // Without a duration the target applies within this call, and so does the stop.
  if (time <= 0.0f) {
    Volume(target);
    if (stopAtEnd) StopNow();
    return;
  }
  // The tween starts from the current _factor, so a new move carries on from where the last one
  // was cut off.
  _volumeTween = tween::To([this] { return _factor; }, [this](float v) { Volume(v); }, target, time).SetTarget(this);
  if (stopAtEnd) _volumeTween.OnComplete([this] { StopNow(); });
}

void SoundItemPoolObject::StopNow() {
  // A stop that reaches a player already released must not run the release or its hook again.
  if (!_inUse) return;
  if (_audioSource) _audioSource->Stop();
  ReleaseObject(true);
}

}  // namespace ui
