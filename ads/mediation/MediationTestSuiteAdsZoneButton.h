#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace canvas {
class Image;
class Text;
}  // namespace canvas

namespace ads::mediation {

class IAdsZone;
class MediationController;
class MediationTestSuiteController;

/// One zone of the test screen: its colour tells loaded, loading or not loaded; a click
/// shows a loaded zone or loads it by hand.
class MediationTestSuiteAdsZoneButton : public engine::Behaviour {
 public:
  static constexpr engine::Color LoadedColor{0.57f, 1, 0.53f, 1};
  static constexpr engine::Color LoadingColor{1, 0.51f, 0, 1};
  static constexpr engine::Color NotLoadedColor{1, 0.32f, 0.38f, 1};

  /// Set on the template.
  engine::Ref<canvas::Text> _label;
  engine::Ref<canvas::Image> _image;
  /// The template's binding of its canvas button to Click.
  engine::Connections _bindings;

  void Inject(di::Container& c) override;
  void Init(std::shared_ptr<IAdsZone> adsZone) { _adsZone = std::move(adsZone); }
  IAdsZone* Zone() const { return _adsZone.get(); }
  void Click();
  void Update() override;

 private:
  MediationTestSuiteController* _testSuiteController = nullptr;
  MediationController* _mediationController = nullptr;
  std::shared_ptr<IAdsZone> _adsZone;
};

}  // namespace ads::mediation
