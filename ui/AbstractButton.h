#pragma once
#include "engine/Object.h"
#include "ui/AbstractToucheObject.h"

namespace di {
class Container;
}

namespace ui {

class SoundManager;

/// Base of every button: a click plays the click sound, then runs ButtonAction.
class AbstractButton : public AbstractToucheObject {
 public:
  /// Whether a click plays the click sound; set per button on its template.
  bool _touchSound = true;

  static constexpr const char* ClickSound = "ui_click";

  /// Subclasses that override it call this one too.
  void Inject(di::Container& c) override;

  /// Runs the button's job directly: no sound, no pressed look.
  void SimulateClick() { ButtonAction(); }

 protected:
  AbstractButton() = default;

  void Presed() override;
  void Action() override;
  void Released() override {}

  virtual void ButtonPressed() {}
  /// The button's job.
  virtual void ButtonAction() {}

 private:
  // Absent on an object the container did not inject: the button then stays silent.
  engine::Ref<SoundManager> _soundManager;
};

}  // namespace ui
