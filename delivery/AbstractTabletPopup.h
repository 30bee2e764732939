#pragma once
#include "engine/Object.h"
#include "ui/PopupScreenFullscreen.h"

namespace services {
class BaseEventsSender;
}
namespace ui {
class SoundManager;
}

namespace delivery {

/// What both tablets share: on showing, the screen and (when a button is ad-gated) a
/// rewarded-ad offer go to analytics, a voice asks the player to choose, and a hint repeats
/// every 6 s while no voice plays.
class AbstractTabletPopup : public ui::PopupScreenFullscreen {
 public:
  static constexpr float TutorDelay = 6;

  void Inject(di::Container& c) override;
  void TutorPlay();

 protected:
  AbstractTabletPopup(const char* screenId, const char* chooseVoice, const char* tutorVoice)
      : _screenId(screenId), _chooseVoice(chooseVoice), _tutorVoice(tutorVoice) {}

  /// The tablet's show: analytics, the voice, the hint, then the full-screen show.
  void ShowTablet(bool anyAds, Action callback);
  /// Stops both voices at once and the hint.
  void StopVoices();

  engine::Ref<ui::SoundManager> _soundManager;
  services::BaseEventsSender* _baseEventsSender = nullptr;

 private:
  const char* _screenId;
  const char* _chooseVoice;
  const char* _tutorVoice;
};

}  // namespace delivery
