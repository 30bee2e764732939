#pragma once
#include <cstddef>

#include "app/autoplay/AutoplayStrategy.h"

namespace engine {
class Scene;
}

namespace app::autoplay {

/// The tester's visit at the first main menu: when the debug panel's open button can be
/// tapped, it opens the panel, taps each module button in order and closes it; then it taps
/// the mediation test screen's hidden show button once and, if the screen opened, closes it.
/// It never touches the panel's own hidden button (a click there switches the panel off)
/// and never holds a hidden button.
class TesterStrategy : public AutoplayStrategy {
 public:
  static constexpr const char* OpenButtonName = "DebugPanelOpenButton";
  static constexpr const char* ModuleButtonName = "DebugModuleButton";
  static constexpr const char* CloseButtonName = "DebugPanelCloseButton";
  static constexpr const char* ShowButtonName = "MediationTestSuiteShowButton";
  static constexpr const char* ScreenCloseButtonName = "MediationTestSuiteCloseButton";

  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  enum class Step { Open, Modules, Close, Show, CloseScreen, Done };

  mutable Step _step = Step::Open;
  const engine::Scene* _menu = nullptr;
  size_t _module = 0;
};

}  // namespace app::autoplay
