#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "tween/Tween.h"
#include "ui/SoundGroup.h"
#include "ui/SoundKeyType.h"

namespace engine {
class AudioSource;
}

namespace ui {

class SoundManager;
struct SoundItem;

/// One pooled player: plays one row at a time and answers the manager's commands while it plays.
class SoundItemPoolObject : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  /// Set on the template.
  engine::AudioSource* _audioSource = nullptr;

  std::string SoundKey;
  std::string SoundTag;
  ui::SoundGroup SoundGroup = ui::SoundGroup::Sfx;
  bool DontDestroyOnLoad = false;

  void Inject(di::Container& c) override;

  /// Starts the row. `callback` runs once when the sound has played to its end, after this
  /// player is back in the pool. `onStopped` runs when the sound ends any other way after it
  /// started (a stop command, a language change), never at the release of a scene load.
  /// Returns this player, or null when the clip could not be found (the player is free again).
  SoundItemPoolObject* Play(const SoundItem& row, ui::SoundGroup group, const std::string& tag, bool isLoop,
                            bool dontDestroyOnLoad, Callback callback, Callback onStopped = {});
  /// Back to the pool at once, without the end callback. With `notifyStopped` the stop hook
  /// given to Play runs afterwards.
  void ReleaseObject(bool notifyStopped = false);

  /// The volume factor over the row's volume.
  float Volume() const { return _factor; }
  void Volume(float factor);
  /// Seconds of the current clip; 0 without one.
  float ClipLength() const;
  /// True from Play until the release.
  bool InUse() const { return _inUse; }

 private:
  void HandleStopAll();
  void HandleStopGroup(ui::SoundGroup group);
  void HandleStop(SoundKeyType type, const std::string& key, float time);
  void HandleGroupState(ui::SoundGroup group, bool state);
  void HandleVolume(SoundKeyType type, const std::string& key, float volume, float time);
  bool Addressed(SoundKeyType type, const std::string& key) const;
  void MoveVolume(float target, float time, bool stopAtEnd);
  void StopNow();
  engine::Routine EndRoutine(float length);

  SoundManager* _soundManager = nullptr;
  Callback _callback;
  Callback _onStopped;
  float _volume = 1.0f;
  // The factor is kept apart from the source's volume so a row of volume 0 reads back cleanly.
  float _factor = 1.0f;
  bool _inUse = false;
  // The running volume tween ends in a stop.
  bool _stopPending = false;
  tween::Tween _volumeTween;
  engine::Connections _commands;

  friend class SoundManager;
};

}  // namespace ui
