/*
 * Links a button press to the sound manager's group switches, then shows one of two sets of
 * objects to match.
 */
#include "ui/SwitchSoundGroupButton.h"

#include "di/Container.h"
#include "ui/SoundManager.h"

namespace ui {

void SwitchSoundGroupButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _soundManager = c.Resolve<SoundManager>();
}

void SwitchSoundGroupButton::Awake() {
  AbstractButton::Awake();
  Refresh();
}

void SwitchSoundGroupButton::ButtonAction() {
  // Each group flips from its own state, so groups that differ stay different: on and off become
  // off and on.
  if (SoundManager* sounds = _soundManager.get())
    for (SoundGroup group : _groups) sounds->SwitchSoundGroupState(group);
  Refresh();
}

void SwitchSoundGroupButton::Refresh() {
  SoundManager* sounds = _soundManager.get();
  // Without groups or a manager the objects keep their present visibility.
  if (_groups.empty() || !sounds) return;
  bool on = sounds->GetSoundGroupState(_groups.front());
  for (auto& go : _activatedSprite)
    if (auto* g = go.get()) g->SetActive(on);
  for (auto& go : _deactivatedSprite)
    if (auto* g = go.get()) g->SetActive(!on);
}

}  // namespace ui
