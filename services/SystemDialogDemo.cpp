/*
 * Draws three buttons on each GUI pass and opens a system dialog with as many answers as the
 * pressed button's position, one to three. Without a dialog service the buttons still appear, but
 * a press does nothing.
 */
#include "services/SystemDialogDemo.h"

#include <string>
#include <vector>

#include "canvas/GUI.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "ui/ISystemDialogService.h"

namespace services {

void SystemDialogDemo::Inject(di::Container& c) { _systemDialogService = c.TryResolve<ui::ISystemDialogService>(); }

void SystemDialogDemo::OnGUI() {
  // Sizes are fractions of the screen, read again on each pass: at a width of 1000 a button is 350
  // wide.
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  canvas::GUI::skin().button.fontSize = static_cast<int>(w * 0.035f);
  const char* labels[] = {"Dialog with one\npossible answer", "Dialog with two\npossible answers",
                          "Dialog with three\npossible answers"};
  // Tops are 0.175 apart and buttons 0.15 high, which leaves a gap of 0.025.
  const float tops[] = {0.05f, 0.225f, 0.4f};
  for (int i = 0; i < 3; ++i)
    if (canvas::GUI::Button({0.1f * w, tops[i] * h, 0.35f * w, 0.15f * h}, labels[i])) ShowDialog(i + 1);
}

void SystemDialogDemo::ShowDialog(int answers) {
  if (!_systemDialogService) return;
  std::vector<ui::MobileSystemDialogButton> buttons;
  for (int i = 1; i <= answers; ++i) {
    const std::string answer = "Answer " + std::to_string(i);
    // Captures a copy, since the loop's string is gone when the answer is clicked.
    buttons.emplace_back(answer, [answer] { engine::Log::Info(answer + " click"); });
  }
  _systemDialogService->Show(
      ui::MobileSystemDialog("Dialog title", "Dialog body", std::move(buttons), [] { engine::Log::Info("dissmis"); }));
}

}  // namespace services
