/*
 * Turns a sound key into a playing, pooled player: the key finds a table row, the row's clip goes
 * into a cache, and a player taken from the pool starts with that row. Stop and volume commands
 * only raise events, while queries, level changes and language changes walk the players in use.
 * The cache is keyed by row index, so the table must keep its order once loaded. Inject has to
 * come before Awake and OnEnable, which use what it resolves, and nothing plays until Awake has
 * filled the table and built the pool.
 */
#include "ui/SoundManager.h"

#include <algorithm>
#include <utility>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "core/IAssetBundleHolder.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/ILocalizationController.h"
#include "ui/SoundSavedSettings.h"

namespace ui {

namespace {

bool IsKnownGroup(ui::SoundGroup group) {
  return group == SoundGroup::Sfx || group == SoundGroup::Music || group == SoundGroup::Voice;
}

// An item that lists no level matches none, so it is not preloaded and leaves the cache at the
// next level load.
bool ListsLevel(const SoundItem& item, core::LevelId level) {
  return std::find(item._scenes.begin(), item._scenes.end(), level) != item._scenes.end();
}

// Voice clips are authored under a "/ru/" folder; each language has the same layout.
std::string ForLanguage(std::string path, const std::string& code) {
  const std::string from = "/ru/";
  const std::string to = "/" + code + "/";
  // The search resumes behind the inserted text, otherwise the code "ru" would match its own
  // replacement forever. With "en", "a/ru/b/ru/c" becomes "a/en/b/en/c".
  for (size_t pos = path.find(from); pos != std::string::npos; pos = path.find(from, pos + to.size()))
    path.replace(pos, from.size(), to);
  return path;
}

}  // namespace

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

// The four services are optional: later code tests each pointer before using it.
void SoundManager::Inject(di::Container& c) {
  _diContainer = &c;
  _localizationController = c.TryResolve<ILocalizationController>();
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _savedSettings = c.TryResolve<SoundSavedSettings>();
  _assetBundlesHolder = c.TryResolve<core::IAssetBundleHolder>();
}

void SoundManager::Awake() {
  _soundsDictionary = SoundConfigLoader::LoadConfig();
  // Without the prefab the pool stays null; PlaySound then returns null and PlayersInUse gives an
  // empty list.
  if (const engine::Template* prefab = engine::Templates::Find(SoundItemObjectPrefabPath))
    _soundItemPool = std::make_unique<core::GenericPool<SoundItemPoolObject>>(_diContainer, *prefab, 5, &transform());
  else
    engine::Log::Error(std::string("Sound player template missing: ") + SoundItemObjectPrefabPath);
  _masterMixer = engine::AudioMixer::Load(MasterMixerPath);
}

void SoundManager::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing the handlers twice.
  _subscriptions.Clear();
  if (_localizationController)
    _subscriptions += _localizationController->OnLocalizationChange().Subscribe(
        [this](const std::string& code) { LocalizationChanged(code); });
  if (_levelChanger) {
    _subscriptions += _levelChanger->OnStartLoad().Subscribe([this](core::LevelId level) { StartLoad(level); });
    _subscriptions += _levelChanger->OnEndLoad().Subscribe([this](core::LevelId level) { EndLoad(level); });
  }
}

void SoundManager::OnDisable() { _subscriptions.Clear(); }

SoundItemPoolObject* SoundManager::PlaySound(const std::string& key, ui::SoundGroup group, const std::string& tag,
                                             bool isLoop, bool dontDestroyOnLoad, Callback callback,
                                             Callback onStopped) {
  if (key.empty()) return nullptr;
  const SoundItem* row = FindRow(key);
  if (!row || !_soundItemPool) return nullptr;
  // A failed load is not checked here, so Play may be given a row that has no cached clip.
  LoadSound(*row);
  SoundItemPoolObject* player = _soundItemPool->GetObjectFromPool();
  if (!player) return nullptr;
  player->_soundManager = this;
  return player->Play(*row, group, tag, isLoop, dontDestroyOnLoad, std::move(callback), std::move(onStopped));
}

SoundItemPoolObject* SoundManager::PlaySfx(const std::string& key, const std::string& tag, Callback callback,
                                           bool isLoop, bool dontDestroyOnLoad) {
  return PlaySound(key, SoundGroup::Sfx, tag, isLoop, dontDestroyOnLoad, std::move(callback));
}

SoundItemPoolObject* SoundManager::PlayVoice(const std::string& key, const std::string& tag, Callback callback,
                                             Callback onStopped) {
  return PlaySound(key, SoundGroup::Voice, tag, false, false, std::move(callback), std::move(onStopped));
}

SoundItemPoolObject* SoundManager::PlayMusic(const std::string& key) {
  // The shared tag lets one StopSound or ChangeSoundVolume call of type tag address the music,
  // whatever its key.
  return PlaySound(key, SoundGroup::Music, MusicTag, true, false, nullptr);
}

void SoundManager::StopAll() { _onStopAllSounds.Raise(); }
void SoundManager::StopSoundGroup(ui::SoundGroup group) { _onStopSoundGroup.Raise(group); }
void SoundManager::StopSound(SoundKeyType type, const std::string& key, float time) {
  _onStopSound.Raise(type, key, time);
}
void SoundManager::ChangeSoundVolume(SoundKeyType type, const std::string& key, float volume, float time) {
  _onChangeSoundVolume.Raise(type, key, volume, time);
}

bool SoundManager::SwitchSoundGroupState(ui::SoundGroup group) {
  // Without this test an unknown value would still reach SetGroupState, which raises its event
  // even when no case matched.
  if (!IsKnownGroup(group)) return true;
  SetGroupState(group, !GetSoundGroupState(group));
  // The state is read back because SetGroupState stores nothing without saved settings; the answer
  // then stays true.
  return GetSoundGroupState(group);
}

// Falls back to on, both without saved settings and for a value outside the three groups.
bool SoundManager::GetSoundGroupState(ui::SoundGroup group) const {
  if (!_savedSettings) return true;
  switch (group) {
    case SoundGroup::Sfx: return _savedSettings->SfxEnabled();
    case SoundGroup::Music: return _savedSettings->MusicEnabled();
    case SoundGroup::Voice: return _savedSettings->VoiceEnabled();
  }
  return true;
}

void SoundManager::SetGroupState(ui::SoundGroup group, bool value) {
  if (!_savedSettings) return;
  switch (group) {
    case SoundGroup::Sfx: _savedSettings->SfxEnabled(value); break;
    case SoundGroup::Music: _savedSettings->MusicEnabled(value); break;
    case SoundGroup::Voice: _savedSettings->VoiceEnabled(value); break;
  }
  // Raised after the write, so a listener that asks for the group's state gets the new one.
  _onChangeSoundGroupState.Raise(group, value);
}

bool SoundManager::IsPlayed(const std::string& key) const {
  for (SoundItemPoolObject* p : PlayersInUse())
    if (p->SoundKey == key) return true;
  return false;
}

bool SoundManager::IsPlayedTag(const std::string& tag) const {
  for (SoundItemPoolObject* p : PlayersInUse())
    if (p->SoundTag == tag) return true;
  return false;
}

bool SoundManager::IsPlayedGroup(ui::SoundGroup group) const {
  for (SoundItemPoolObject* p : PlayersInUse())
    if (p->SoundGroup == group) return true;
  return false;
}

float SoundManager::GetClipLength(const std::string& key) const {
  for (SoundItemPoolObject* p : PlayersInUse())
    if (p->SoundKey == key) return p->ClipLength();
  return 0.0f;
}

bool SoundManager::IsClipExists(const std::string& key) {
  const SoundItem* row = FindRow(key);
  return row && LoadAudioClip(*row) != nullptr;
}

std::shared_ptr<engine::AudioClip> SoundManager::GetClip(const std::string& key) {
  const SoundItem* row = FindRow(key);
  if (!row) return nullptr;
  LoadSound(*row);
  // FindRow points into the table, so the distance from its start is the cache key: the third row
  // gives 2. An absent entry here means the load has just failed.
  auto it = _clipsData.find(static_cast<size_t>(row - _soundsDictionary.data()));
  return it == _clipsData.end() ? nullptr : it->second;
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadAudioClip(const SoundItem& item) const {
  // Without a controller the code is "ru", which leaves the authored path as it is.
  const std::string code = _localizationController ? _localizationController->CurrentLanguageCode() : "ru";
  // A resources path takes precedence: once it is set the bundle is not tried, even if this load
  // yields null.
  if (!item.ClipResourcesPath.empty()) return engine::AudioClip::Load(ForLanguage(item.ClipResourcesPath, code));
  if (!item.ClipAssetBundlePath.empty() && _assetBundlesHolder)
    return _assetBundlesHolder->LoadAudioClip(ForLanguage(item.ClipAssetBundlePath, code));
  return nullptr;
}

void SoundManager::ReleaseSound(SoundItemPoolObject* player) {
  if (!player || !_soundItemPool || !_soundItemPool->IsObjectExistInPool(player)) return;
  // A player still holding its sound is let go properly, so it answers no further command.
  if (player->InUse()) {
    player->ReleaseObject(false);
    return;
  }
  // Reached only by a player that holds no sound, so there is nothing to let go before it returns
  // to the pool.
  _soundItemPool->ReleaseObject(player);
}

void SoundManager::StartLoad(core::LevelId level) {
  for (SoundItemPoolObject* p : PlayersInUse())
    if (!p->DontDestroyOnLoad) p->ReleaseObject(false);
  // Erasing drops only the cache's share of a clip; the clip lives on while another shared pointer
  // holds it.
  std::erase_if(_clipsData, [&](const auto& entry) { return !ListsLevel(_soundsDictionary[entry.first], level); });
}

// Rows that the previous level also used survived StartLoad, and LoadSound skips them, so only
// missing clips are loaded.
void SoundManager::EndLoad(core::LevelId level) {
  for (const SoundItem& row : _soundsDictionary)
    if (ListsLevel(row, level)) LoadSound(row);
}

// The language comes from the controller through LoadAudioClip, not from the argument, so the
// controller must already report the new code when it announces the change.
void SoundManager::LocalizationChanged(const std::string& code) {
  (void)code;
  // The cache is rebuilt before the voices stop, so a voice queued behind a stopped one
  // starts in the new language.
  for (auto it = _clipsData.begin(); it != _clipsData.end();) {
    if (auto clip = LoadAudioClip(_soundsDictionary[it->first])) {
      it->second = std::move(clip);
      ++it;
    } else {
      // A clip that fails to load in the new language is dropped rather than kept in the old one;
      // the next LoadSound for that row tries again. Erase already yields the next entry, so only
      // the other branch advances.
      it = _clipsData.erase(it);
    }
  }
  for (SoundItemPoolObject* p : PlayersInUse())
    if (p->SoundGroup == SoundGroup::Voice) p->StopNow();
}

// Scans in table order, so later rows with a duplicate key can't be reached by key. The pointer is
// valid only while the table is unchanged.
const SoundItem* SoundManager::FindRow(const std::string& key) const {
  for (const SoundItem& row : _soundsDictionary)
    if (row.SoundId == key) return &row;
  return nullptr;
}

// The item must be an element of the table itself, not a copy, because its address gives the
// index. A failed load leaves no entry, so the next call tries again.
void SoundManager::LoadSound(const SoundItem& item) {
  const size_t index = static_cast<size_t>(&item - _soundsDictionary.data());
  if (_clipsData.contains(index)) return;
  if (auto clip = LoadAudioClip(item)) _clipsData[index] = std::move(clip);
}

// Gives callers their own list, so they can release or stop players while walking it, although
// that may change which ones are active. Nulls are removed because callers dereference each entry
// untested.
std::vector<SoundItemPoolObject*> SoundManager::PlayersInUse() const {
  if (!_soundItemPool) return {};
  std::vector<SoundItemPoolObject*> players = _soundItemPool->GetAllActiveObjects();
  std::erase(players, nullptr);
  return players;
}

}  // namespace ui
