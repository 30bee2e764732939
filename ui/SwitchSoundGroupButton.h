#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"
#include "ui/SoundGroup.h"

namespace ui {

class SoundManager;

/// Switches sound groups on and off; its looks follow the first group's saved switch.
class SwitchSoundGroupButton : public AbstractButton {
 public:
  std::vector<SoundGroup> _groups;
  /// Shown while the first group is on.
  std::vector<engine::Ref<engine::GameObject>> _activatedSprite;
  /// Shown while the first group is off.
  std::vector<engine::Ref<engine::GameObject>> _deactivatedSprite;

  void Inject(di::Container& c) override;
  void Awake() override;

 protected:
  /// Flips every listed group in order, then refreshes the looks.
  void ButtonAction() override;

 private:
  void Refresh();

  engine::Ref<SoundManager> _soundManager;
};

}  // namespace ui
