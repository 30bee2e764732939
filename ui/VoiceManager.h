#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "ui/Voice.h"

namespace di {
class Container;
}
namespace core {
class LevelChanger;
}

namespace ui {

class SoundManager;

/// Keeps spoken voices from talking over each other: one plays at a time; equal priority
/// waits its turn, lower is refused at once (its callback runs), higher cuts in.
class VoiceManager : public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;
  using Callback = std::function<void()>;

  static constexpr int32_t PopupPriority = 20;
  static constexpr int32_t TutorialPriority = 10;
  static constexpr int32_t RightWrongPriority = -10;

  void Inject(di::Container& c);
  void Initialize() override;
  void Dispose() override;

  void PlayPopupVoice(const std::string& key, const std::string& tag, Callback callback);
  void PlayTutorialVoice(const std::string& key, const std::string& tag, Callback callback);
  void PlayRightWrongVoice(const std::string& key, const std::string& tag, Callback callback);
  void PlayVoice(const std::string& key, const std::string& tag, Callback callback, int32_t priority);

  /// Stops the voice now playing (its callback runs); the next queued voice starts.
  void StopCurrentVoice();
  /// Drops the queue, then stops the voice now playing; nothing starts.
  void StopCurrentVoiceAndQueue(bool withCallbacks);
  void ClearQueue(bool withCallbacks);

  /// A voice is playing (or being started).
  bool IsBusy() const { return _currentVoice.has_value(); }
  size_t QueuedCount() const { return _voicesQueue.size(); }

 private:
  void Play(Voice voice);
  /// Stops the current voice's sound and runs its callback; true when there was one.
  bool StopCurrent();
  void PlayNextIfIdle();
  void VoiceEnded(uint64_t play);
  void VoiceStopped(uint64_t play);

  core::LevelChanger* _levelChanger = nullptr;
  SoundManager* _soundManager = nullptr;
  std::optional<Voice> _currentVoice;
  std::deque<Voice> _voicesQueue;
  // Tells the current voice's end and stop reports from those of voices already let go.
  uint64_t _currentPlay = 0;
  engine::Connection _startLoad;
};

}  // namespace ui
