/*
 * Arbitrates voice requests by priority over a single current slot and a first-in, first-out
 * queue. A request is played, queued, refused or allowed to interrupt; the sound manager's end and
 * stop reports then free the slot and start the next voice. Callbacks may call back in, so state
 * is updated before they run.
 */
#include "ui/VoiceManager.h"

#include <utility>

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "ui/SoundManager.h"

namespace ui {

void VoiceManager::Inject(di::Container& c) {
  // Optional: without a level changer, voices are simply not stopped when a level starts loading.
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _soundManager = &c.Resolve<SoundManager>();
}

void VoiceManager::Initialize() {
  if (_levelChanger) _startLoad = _levelChanger->OnStartLoad().Subscribe([this](core::LevelId) { StopCurrentVoice(); });
}

void VoiceManager::Dispose() { _startLoad.Disconnect(); }

void VoiceManager::PlayPopupVoice(const std::string& key, const std::string& tag, Callback callback) {
  PlayVoice(key, tag, std::move(callback), PopupPriority);
}

void VoiceManager::PlayTutorialVoice(const std::string& key, const std::string& tag, Callback callback) {
  PlayVoice(key, tag, std::move(callback), TutorialPriority);
}

void VoiceManager::PlayRightWrongVoice(const std::string& key, const std::string& tag, Callback callback) {
  PlayVoice(key, tag, std::move(callback), RightWrongPriority);
}

// While a tutorial voice (10) plays, a right-or-wrong voice (-10) is refused and its callback runs
// at once, while a popup voice (20) stops it and empties the queue. An empty key is ignored
// without running the callback.
void VoiceManager::PlayVoice(const std::string& key, const std::string& tag, Callback callback, int32_t priority) {
  if (key.empty()) return;
  Voice voice(key, tag, std::move(callback), priority);
  if (!_currentVoice) {
    Play(std::move(voice));
    return;
  }
  const int32_t current = _currentVoice->Priority();
  if (priority == current) {
    // A repeat of the key now playing is dropped without its callback; keys already waiting in the
    // queue are not compared.
    if (key != _currentVoice->Key()) _voicesQueue.push_back(std::move(voice));
  } else if (priority < current) {
    if (voice.Callback()) voice.Callback()();
  } else {
    StopCurrent();
    ClearQueue(true);
    // A callback above may already have started a voice of its own.
    if (!_currentVoice) Play(std::move(voice));
    else PlayVoice(voice.Key(), voice.Tag(), voice.Callback(), voice.Priority());
  }
}

void VoiceManager::StopCurrentVoice() {
  if (StopCurrent()) PlayNextIfIdle();
}

void VoiceManager::StopCurrentVoiceAndQueue(bool withCallbacks) {
  if (!_currentVoice) return;
  // Emptied before the stop, so no waiting voice is left to follow the current one.
  ClearQueue(withCallbacks);
  StopCurrent();
}

void VoiceManager::ClearQueue(bool withCallbacks) {
  if (withCallbacks) {
    while (!_voicesQueue.empty()) {
      // Taken out before its callback runs, so the callback may change the queue; voices it adds
      // are drained by this same loop.
      Voice voice = std::move(_voicesQueue.front());
      _voicesQueue.pop_front();
      if (voice.Callback()) voice.Callback()();
    }
  }
  _voicesQueue.clear();
}

void VoiceManager::Play(Voice voice) {
  // Each start gets a new number, and a report carrying an older one is ignored, even if the same
  // key is playing again.
  const uint64_t play = ++_currentPlay;
  // Copied because the voice is moved into the slot before the sound manager is called.
  const std::string key = voice.Key();
  const std::string tag = voice.Tag();
  _currentVoice.emplace(std::move(voice));
  SoundItemPoolObject* player = _soundManager->PlayVoice(
      key, tag, [this, play] { VoiceEnded(play); }, [this, play] { VoiceStopped(play); });
  // Unknown key or no clip: nothing will ever report its end, so it is over now.
  if (!player) VoiceStopped(play);
}

bool VoiceManager::StopCurrent() {
  if (!_currentVoice) return false;
  Voice voice = std::move(*_currentVoice);
  // Cleared before the stop, so the player's own stop report is not taken for a second stop.
  _currentVoice.reset();
  _soundManager->StopSound(SoundKeyType::key, voice.Key(), 0.0f);
  if (voice.Callback()) voice.Callback()();
  return true;
}

void VoiceManager::PlayNextIfIdle() {
  if (_currentVoice || _voicesQueue.empty()) return;
  Voice next = std::move(_voicesQueue.front());
  _voicesQueue.pop_front();
  Play(std::move(next));
}

// After a natural end the next queued voice starts before the callback, so a request made in the
// callback competes with that voice.
void VoiceManager::VoiceEnded(uint64_t play) {
  if (!_currentVoice || play != _currentPlay) return;
  Voice finished = std::move(*_currentVoice);
  _currentVoice.reset();
  PlayNextIfIdle();
  if (finished.Callback()) finished.Callback()();
}

// After a stop the callback comes first, so a voice it starts goes ahead of the queue and
// PlayNextIfIdle then does nothing.
void VoiceManager::VoiceStopped(uint64_t play) {
  if (!_currentVoice || play != _currentPlay) return;
  Voice stopped = std::move(*_currentVoice);
  _currentVoice.reset();
  if (stopped.Callback()) stopped.Callback()();
  PlayNextIfIdle();
}

}  // namespace ui
