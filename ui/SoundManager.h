#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GenericPool.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "ui/SoundGroup.h"
#include "ui/SoundItem.h"
#include "ui/SoundItemPoolObject.h"
#include "ui/SoundKeyType.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine
namespace core {
class IAssetBundleHolder;
class LevelChanger;
}  // namespace core

namespace ui {

class ILocalizationController;
class SoundSavedSettings;

/// Plays every sound of the app by its key in the sound table, through pooled players.
/// Commands to playing sounds are broadcast to the players, each deciding whether it is addressed.
class SoundManager : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* MusicTag = "music";
  static constexpr const char* SoundItemObjectPrefabPath = "Sounds/SoundItemPoolObject";
  static constexpr const char* MasterMixerPath = "Sounds/MasterMixer";

  SoundManager();
  ~SoundManager() override;

  void Inject(di::Container& c) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Sink<> OnStopAllSounds() { return engine::Sink<>(_onStopAllSounds); }
  engine::Sink<ui::SoundGroup> OnStopSoundGroup() { return engine::Sink<ui::SoundGroup>(_onStopSoundGroup); }
  engine::Sink<SoundKeyType, const std::string&, float> OnStopSound() {
    return engine::Sink<SoundKeyType, const std::string&, float>(_onStopSound);
  }
  engine::Sink<ui::SoundGroup, bool> OnChangeSoundGroupState() {
    return engine::Sink<ui::SoundGroup, bool>(_onChangeSoundGroupState);
  }
  engine::Sink<SoundKeyType, const std::string&, float, float> OnChangeSoundVolume() {
    return engine::Sink<SoundKeyType, const std::string&, float, float>(_onChangeSoundVolume);
  }

  /// Plays the row `key` in the group. Unknown or empty key: nothing, and the callback never runs.
  /// Returns the player that started, or null when nothing plays. `onStopped`: see
  /// SoundItemPoolObject::Play.
  SoundItemPoolObject* PlaySound(const std::string& key, ui::SoundGroup group, const std::string& tag, bool isLoop,
                                 bool dontDestroyOnLoad, Callback callback, Callback onStopped = {});
  virtual SoundItemPoolObject* PlaySfx(const std::string& key, const std::string& tag = "", Callback callback = {},
                                       bool isLoop = false, bool dontDestroyOnLoad = false);
  virtual SoundItemPoolObject* PlayVoice(const std::string& key, const std::string& tag, Callback callback,
                                         Callback onStopped = {});
  /// Looped, under the tag "music".
  virtual SoundItemPoolObject* PlayMusic(const std::string& key);

  void StopAll();
  void StopSoundGroup(ui::SoundGroup group);
  /// Every addressed player fades to silence over `time` seconds (0: at once), then stops.
  void StopSound(SoundKeyType type, const std::string& key, float time);
  /// Every addressed player moves its volume factor to `volume` over `time` seconds.
  void ChangeSoundVolume(SoundKeyType type, const std::string& key, float volume, float time);

  /// Flips the group's saved switch and returns the new state; any other value: true, nothing stored.
  bool SwitchSoundGroupState(ui::SoundGroup group);
  bool GetSoundGroupState(ui::SoundGroup group) const;

  bool IsPlayed(const std::string& key) const;
  bool IsPlayedTag(const std::string& tag) const;
  bool IsPlayedGroup(ui::SoundGroup group) const;
  /// The clip length of the first player in use with that key, else 0.
  float GetClipLength(const std::string& key) const;
  /// The table has the key and its clip loads now (not cached).
  bool IsClipExists(const std::string& key);
  /// The cached clip of the first row with that key, loading it first; null when none.
  std::shared_ptr<engine::AudioClip> GetClip(const std::string& key);
  /// The row's clip for the current language, from the resources or the optional bundle holder.
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const SoundItem& item) const;
  /// Returns the player to the pool when it is in use; otherwise nothing.
  void ReleaseSound(SoundItemPoolObject* player);

  /// Scene-load start: every player not kept across loads goes back to the pool without
  /// callbacks, and the cache keeps only the rows of the level being loaded.
  void StartLoad(core::LevelId level);
  /// Scene-load end: the rows of the loaded level are loaded into the cache.
  void EndLoad(core::LevelId level);

  const std::shared_ptr<engine::AudioMixer>& MasterMixer() const { return _masterMixer; }

 private:
  void SetGroupState(ui::SoundGroup group, bool value);
  void LocalizationChanged(const std::string& code);
  const SoundItem* FindRow(const std::string& key) const;
  void LoadSound(const SoundItem& item);
  std::vector<SoundItemPoolObject*> PlayersInUse() const;

  engine::Event<> _onStopAllSounds;
  engine::Event<ui::SoundGroup> _onStopSoundGroup;
  engine::Event<SoundKeyType, const std::string&, float> _onStopSound;
  engine::Event<ui::SoundGroup, bool> _onChangeSoundGroupState;
  engine::Event<SoundKeyType, const std::string&, float, float> _onChangeSoundVolume;

  di::Container* _diContainer = nullptr;
  ILocalizationController* _localizationController = nullptr;
  core::LevelChanger* _levelChanger = nullptr;
  SoundSavedSettings* _savedSettings = nullptr;
  core::IAssetBundleHolder* _assetBundlesHolder = nullptr;

  std::unique_ptr<core::GenericPool<SoundItemPoolObject>> _soundItemPool;
  // Keyed by row index in the table: the first row of a key wins everywhere.
  std::map<size_t, std::shared_ptr<engine::AudioClip>> _clipsData;
  std::vector<SoundItem> _soundsDictionary;
  std::shared_ptr<engine::AudioMixer> _masterMixer;
  engine::Connections _subscriptions;

  friend class SoundItemPoolObject;
};

}  // namespace ui
