#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace ui {

class SoundManager;

/// A button with a pressed and a released look and a sound for each.
class PushedButton : public AbstractButton {
 public:
  /// Shown while the button is not held.
  engine::Ref<engine::GameObject> _buttonOff;
  /// Shown while the button is held.
  engine::Ref<engine::GameObject> _buttonOn;

  static constexpr const char* PressedSound = "s_gamebuttonPressed";
  static constexpr const char* ReleasedSound = "s_gamebuttonAction";

  void Inject(di::Container& c) override;

 protected:
  void Released() override;
  void ButtonPressed() override;

 private:
  void SetLook(bool pressed);
  void Play(const char* key);

  engine::Ref<SoundManager> _soundManager;
};

}  // namespace ui
