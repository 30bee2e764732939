#include "app/autoplay/TesterStrategy.h"

#include "app/autoplay/CanvasTap.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace app::autoplay {

namespace {

// Taps a canvas button by name when a finger would reach it; false when it cannot now.
bool TapCanvas(const Screen& screen, Finger& finger, const char* name) {
  engine::GameObject* button = screen.FindFirst(name);
  auto point = button ? CanvasPoint(*button) : std::nullopt;
  if (!point) return false;
  finger.Tap(*button, *point);
  return true;
}

}  // namespace

bool TesterStrategy::Applies(const Screen& screen) const {
  if (_step == Step::Done) return false;
  const engine::Scene* scene = screen.world().activeScene();
  // Only the first visit: once the menu has been left, the visit is over (checked every
  // frame, so a later menu scene at the same address is not taken for it).
  if (_menu && scene != _menu) _step = Step::Done;
  return _step != Step::Done && scene && scene->name() == "MainMenu";
}

void TesterStrategy::Play(const Screen& screen, Finger& finger) {
  if (!_menu) _menu = screen.world().activeScene();
  switch (_step) {
    case Step::Open:
      // A disabled panel shows no open button: straight on to the test screen.
      if (!screen.FindFirst(OpenButtonName)) _step = Step::Show;
      else if (TapCanvas(screen, finger, OpenButtonName)) _step = Step::Modules;
      return;
    case Step::Modules: {
      const auto buttons = screen.Find(ModuleButtonName);
      if (_module >= buttons.size()) {
        _step = Step::Close;
        Play(screen, finger);
        return;
      }
      if (auto point = CanvasPoint(*buttons[_module])) {
        finger.Tap(*buttons[_module], *point);
        ++_module;
      }
      return;
    }
    case Step::Close:
      if (TapCanvas(screen, finger, CloseButtonName)) _step = Step::Show;
      return;
    case Step::Show: {
      engine::GameObject* show = screen.FindFirst(ShowButtonName);
      if (auto point = show ? Screen::Reachable(*show) : std::nullopt) {
        finger.Tap(*show, *point);
        _step = Step::CloseScreen;
      }
      return;
    }
    case Step::CloseScreen:
      // In a release build the tap unlocks nothing and no screen opens: play on.
      TapCanvas(screen, finger, ScreenCloseButtonName);
      _step = Step::Done;
      return;
    case Step::Done:
      return;
  }
}

}  // namespace app::autoplay
