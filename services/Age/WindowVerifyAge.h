#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "services/AbstractLogoWindow.h"

namespace core {
class COPPA;
}

namespace services {
class AgeInputView;
class AgeAcceptButton;
}  // namespace services

namespace services::Logo::DefaultScreens::Age {

/// The age question answered on a digit keypad. Shown until an age is stored.
class WindowVerifyAge : public AbstractLogoWindow {
 public:
  /// Set in the scene.
  engine::Ref<engine::GameObject> _window;
  engine::Ref<AgeInputView> _ageInputView;
  engine::Ref<AgeAcceptButton> _ageAcceptButton;

  void Inject(di::Container& c) override;

  bool NeedToShow() override;
  void Show() override;
  void Hide() override;

  /// Stores the keypad's age and ends the window (spelled so).
  void Compete();

  /// The age on the keypad.
  std::string TraceAnswer() const override;

 private:
  core::COPPA* _coppa = nullptr;
  engine::Connection _valueChanged;
};

}  // namespace services::Logo::DefaultScreens::Age
