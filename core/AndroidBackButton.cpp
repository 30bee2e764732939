#include "core/AndroidBackButton.h"

#include "engine/RunLocal.h"
#include "physics/Input.h"

namespace core {

engine::Event<>& AndroidBackButton::Event() {
  // Kept by the run, not by the object: buttons may subscribe before a scene places it.
  static engine::RunLocal<engine::Event<>> event;
  return *event;
}

void AndroidBackButton::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !Event().empty()) Event().Raise();
}

}  // namespace core
