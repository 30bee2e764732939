#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace core {
class IDebugService;
}
namespace kit {
class Label;
}

namespace ui {

class ILocalizationController;

/// Shapes the fixed text of its labels as Arabic, whatever the app language, once per
/// component: the first enable that finds labels does it, later enables do nothing.
class ArabicFixerLabel : public engine::Behaviour {
 public:
  /// Set on the template.
  std::vector<engine::Ref<kit::Label>> _labels;

  void Inject(di::Container& c) override;
  void OnEnable() override;

  static constexpr const char* NoLabelsMessage = "ArabicFixerLabel: Labels is null";

 private:
  core::IDebugService* _debugService = nullptr;
  // Injected as the other localised components are; the fixed text needs no language.
  ILocalizationController* _localizationController = nullptr;
  bool _alreadyFixed = false;
};

}  // namespace ui
