/*
 * Counts idle time for a target component on the same object and speaks its hint while shown. The
 * controller's right action zeroes the count, and the target's own action is passed to the
 * controller as a right action.
 */
#include "ui/AbstractTutorialObject.h"

#include <vector>

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/ITutorialObject.h"
#include "ui/TutorialController.h"
#include "ui/VoiceManager.h"

namespace ui {

void AbstractTutorialObject::Inject(di::Container& c) {
  _tutorialController = c.TryResolve<TutorialController>();
  _voiceManager = c.TryResolve<VoiceManager>();
}

void AbstractTutorialObject::Awake() {
  // The first component that implements ITutorialObject becomes the target; others are ignored.
  for (const auto& component : gameObject().components()) {
    if (auto* target = dynamic_cast<ITutorialObject*>(component.get())) {
      _tutorialComponent = component.get();
      _tutorialObject = target;
      return;
    }
  }
}

// The handle guards the raw interface pointer, which would dangle once its component is destroyed.
ITutorialObject* AbstractTutorialObject::Target() const { return _tutorialComponent ? _tutorialObject : nullptr; }

bool AbstractTutorialObject::IsAvailable() const {
  ITutorialObject* target = Target();
  return target && target->IsAvailable() && _timer > _showDelayTime;
}

void AbstractTutorialObject::OnEnable() {
  TutorialController* controller = Controller();
  if (!controller) return;
  controller->RegisterForTutorial(this);
  _links += controller->OnRightAction.Subscribe([this] { _timer = 0; });
  if (ITutorialObject* target = Target())
    _links += target->OnTutorAction().Subscribe([this] {
      if (TutorialController* c = Controller()) c->RightAction();
    });
}

// The timer is kept, so idle time counted before a disable carries over to the next enable.
void AbstractTutorialObject::OnDisable() {
  if (TutorialController* controller = Controller()) controller->UnregisterFromTutorial(this);
  _links.Clear();
}

void AbstractTutorialObject::Update() {
  TutorialController* controller = Controller();
  ITutorialObject* target = Target();
  if (!controller || !target || !controller->IsTimerActive() || !target->IsAvailable()) return;
  // With a 7 s delay, a timer at 6.99 grows by a 0.02 s frame to 7.01, passes the strict test in
  // IsAvailable and then stands still until a right action.
  if (_timer > _showDelayTime) return;
  _timer += engine::Time::deltaTime();
}

void AbstractTutorialObject::ShowTutorial() {
  _isShowed = true;
  InvokeRepeating("PlayTutorialVoice", 0.1f, _voiceSettings._voiceRepeatRate, [this] { PlayTutorialVoice(); });
}

void AbstractTutorialObject::HideTutorial() {
  // The name has to match the one given to InvokeRepeating, or the voice would go on after the
  // hint is hidden.
  _isShowed = false;
  CancelInvoke("PlayTutorialVoice");
}

void AbstractTutorialObject::PlayTutorialVoice() {
  const std::vector<std::string>& voices = _voiceSettings._voices;
  if (voices.empty()) return;
  std::string voice;
  if (voices.size() == 1) {
    voice = voices.front();
  } else {
    // Leaves out every copy of the last key, so none plays twice running: after "a", a list of a,
    // b, c offers b and c.
    std::vector<const std::string*> others;
    for (const std::string& key : voices)
      if (key != _previousTutorialVoice) others.push_back(&key);
    // A list of one key written twice has nothing new to say.
    if (others.empty()) return;
    voice = *others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  }
  if (_voiceManager) _voiceManager->PlayTutorialVoice(voice, "", {});
  _previousTutorialVoice = voice;
}

}  // namespace ui
