#pragma once
#include "core/DataBind.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace ui {
class SoundManager;
}

namespace factory {

class FactoryGamePanelColor;
class FactoryInjector;
class FillingStepData;

/// The fourth phase: each colour picked on the panel brings the injector out with that
/// filling, which it injects into the cake; the guide reacts, the pick is recorded, and the
/// next-step button, shown once the first injection starts, ends the phase.
class FactoryGamePhaseFilling : public FactoryGamePhaseBehavior {
 public:
  /// Its id is the colour set of the filling colours.
  core::DataBind _colorSet;
  /// The panel whose choices the phase listens to.
  engine::Ref<FactoryGamePanelColor> _pickColorPanel;
  /// Where the injector stands when out, and when away.
  engine::Ref<engine::GameObject> _injectorShowWp;
  engine::Ref<engine::GameObject> _injectorHideWp;

  static constexpr const char* InjectorSound = "s_injector";
  static constexpr float PusherInjectY = 0.74f;
  static constexpr float PusherRestY = 7.36f;

  void Inject(di::Container& c) override;

  /// A colour picked on the panel; ignored during an injection and for the pick still waiting.
  void ChooseColor(int colorId);
  /// An injection is under way.
  bool IsAnimated() const { return _isAnimated; }

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  engine::Routine ShowInjector(int colorId);
  engine::Routine HideInjector();
  engine::Routine InjectionCoroutine();
  void MoveInjector(engine::Vector3 world, float time);

  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<FactoryInjector> _injector;
  const FillingStepData* _stepData = nullptr;
  engine::Vector3 _swypeTargetDirection;
  int _currentColorId = -1;
  bool _isShowed = false;
  bool _isAnimated = false;
  engine::Connection _chooseColor;
};

}  // namespace factory
