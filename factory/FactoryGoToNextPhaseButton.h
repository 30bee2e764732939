#pragma once
#include "core/SerializedPrefsString.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RunLocal.h"
#include "kit/Sprite.h"
#include "ui/PushedButton.h"

namespace ui {
class SoundManager;
}

namespace factory {

/// The one next-step button of the factory: it drops in once a phase's choice is made, and a
/// click ends the phase subscribed to it, with one of six guide lines (never the same twice
/// in a row, also across restarts).
class FactoryGoToNextPhaseButton : public ui::PushedButton {
 public:
  /// Faded in and out with the button.
  engine::Ref<kit::Sprite> _shadow;

  static constexpr const char* LastVoicePrefs = "TobbinNextStepLast";
  static constexpr const char* VoicePrefix = "sound.tobbin.nextStep";
  static constexpr int VoiceCount = 6;

  /// The scene's button; none before it is created and once it is destroyed.
  static FactoryGoToNextPhaseButton* Instance() { return _instance->get(); }

  void Inject(di::Container& c) override;
  void Awake() override;

  /// Raised when the button is clicked.
  engine::Sink<> OnClick() { return engine::Sink<>(_onClick); }

  /// Drops the button in after `delay` seconds; pressable `delay` + 0.5 s after the call.
  /// While it is already up, only blocks presses for half a second.
  void Show(float delay);
  void Hide();
  void SetColliderEnable(bool state);

  /// Shown, its show finished and its collider on: a press now reaches the phase.
  bool IsReady() const;
  bool IsShowed() const { return _isShowed; }

 protected:
  void ButtonAction() override;

 private:
  engine::Routine ShowRoutine(float delay);
  engine::Routine HideRoutine();
  void FadeShadow(float alpha, float time);

  inline static engine::RunLocal<engine::Ref<FactoryGoToNextPhaseButton>> _instance;
  engine::Event<> _onClick;
  engine::Ref<ui::SoundManager> _soundManager;
  core::SerializedPrefsString _lastVoice{LastVoicePrefs, ""};
  bool _isShowed = false;
  bool _showFinished = false;
};

}  // namespace factory
