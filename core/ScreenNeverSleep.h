#pragma once
#include "di/Lifecycle.h"
#include "engine/Application.h"

namespace core {

/// Keeps the screen on. No installer binds it: the common installer sets the same.
class ScreenNeverSleep : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  void Initialize() override { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }
};

}  // namespace core
