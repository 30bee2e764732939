#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace canvas {
class Text;
}
namespace services {
class MathParentalControl;
}
namespace ui {
class ILocalizationController;
}

namespace plexa {

class CrosspromoAdsViewController;

/// The math gate inside the cross-promotion canvas: a right answer closes it and runs the
/// pending transition; a wrong one shows the new question.
class PlexaParentalControlView : public engine::Behaviour {
 public:
  static constexpr const char* TitleKey = "Popup.ParentalControl.Title";
  /// Set on the template.
  engine::Ref<canvas::Text> _titleLabel;
  engine::Ref<canvas::Text> _questionLabel;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void Show();
  /// Also what the view's close button calls; the transition then stays pending.
  void Hide();

 private:
  void ResultHandler(bool result);

  ui::ILocalizationController* _localizationController = nullptr;
  CrosspromoAdsViewController* _crosspromoAdsViewController = nullptr;
  services::MathParentalControl* _parentalControl = nullptr;  // bound only with the math gate
  engine::Connection _result;
};

}  // namespace plexa
