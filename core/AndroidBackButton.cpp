#include "core/AndroidBackButton.h"

#include "physics/Input.h"

namespace core {

engine::Event<>& AndroidBackButton::Event() {
  static engine::Event<> event;
  return event;
}

void AndroidBackButton::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !Event().empty()) Event().Raise();
}

}  // namespace core
