#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/TutorialVoiceSettings.h"

namespace ui {

class ITutorialObject;
class TutorialController;
class VoiceManager;

/// An idle hint on a scene object: counts the time the player leaves the object alone and,
/// once past `_showDelayTime`, is ready to be shown by the controller, speaking its hint
/// at a fixed rate while it shows.
class AbstractTutorialObject : public engine::Behaviour {
 public:
  /// Seconds of idleness before the object is ready.
  float _showDelayTime = 7.0f;
  TutorialVoiceSettings _voiceSettings;

  void Inject(di::Container& c) override;

  /// The target may be hinted and the object has waited longer than its delay.
  virtual bool IsAvailable() const;
  bool IsShowed() const { return _isShowed; }
  /// Idle seconds counted so far.
  float Timer() const { return _timer; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Called by the controller only.
  virtual void ShowTutorial();
  virtual void HideTutorial();

 protected:
  virtual void PlayTutorialVoice();

  ITutorialObject* Target() const;
  TutorialController* Controller() const { return _tutorialController.get(); }

 private:
  engine::Ref<TutorialController> _tutorialController;
  VoiceManager* _voiceManager = nullptr;
  engine::Ref<engine::Component> _tutorialComponent;  // the component behind _tutorialObject
  ITutorialObject* _tutorialObject = nullptr;
  float _timer = 0;
  std::string _previousTutorialVoice;
  bool _isShowed = false;
  engine::Connections _links;
};

}  // namespace ui
