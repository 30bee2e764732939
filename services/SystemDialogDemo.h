#pragma once
#include "engine/Component.h"

namespace ui {
class ISystemDialogService;
}

namespace services {

/// Three immediate-mode buttons that show native dialogs with one, two and three answers,
/// each answer and the dismiss written to the engine log. No scene holds it.
class SystemDialogDemo : public engine::Behaviour {
 public:
  void Inject(di::Container& c) override;
  void OnGUI() override;

 private:
  void ShowDialog(int answers);

  ui::ISystemDialogService* _systemDialogService = nullptr;
};

}  // namespace services
