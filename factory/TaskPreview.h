#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/FactoryGamePhase.h"
#include "factory/TaskData.h"

namespace kit {
class Sprite;
}

namespace factory {

class FactoryCakeForm;

/// A small cake that shows an order as far as a chosen phase: the plain dough until the
/// form phase, then the ordered form with its colours, filling, glaze, strew and decor. All
/// its colouring is immediate.
class TaskPreview : public core::BaseSceneBehaviour {
 public:
  /// The phases a preview shows, in the order they are applied.
  inline static const std::vector<FactoryGamePhase> Phases{FactoryGamePhase::doughColor, FactoryGamePhase::doughForm,
                                                           FactoryGamePhase::filling,    FactoryGamePhase::glaze,
                                                           FactoryGamePhase::strew,      FactoryGamePhase::decor};

  /// Takes the order and the two copies; either copy may be missing (the preview then shows
  /// what it can).
  TaskPreview* Init(std::shared_ptr<const TaskData> task, engine::GameObject* dough, engine::GameObject* form);
  /// Shows the order up to the phase. A phase outside Phases changes nothing and returns null.
  TaskPreview* FillingToPhase(FactoryGamePhase phase);
  /// The whole order.
  TaskPreview* Filling() { return FillingToPhase(FactoryGamePhase::decor); }
  FactoryCakeForm* GetFactoryCakeForm() const { return _cakeForm.get(); }

  engine::GameObject* Dough() const { return _dough.get(); }
  engine::GameObject* Form() const { return _form.get(); }
  /// The decor copies made for the preview; made once, on the first decor fill.
  const std::vector<engine::Ref<engine::GameObject>>& Decor() const { return _decor; }

 private:
  using Setter = void (TaskPreview::*)(FactoryGamePhase, bool);

  void SetDoughColor(FactoryGamePhase phase, bool enabled);
  void SetDoughForm(FactoryGamePhase phase, bool enabled);
  void SetFillingColor(FactoryGamePhase phase, bool enabled);
  void SetGlazeColor(FactoryGamePhase phase, bool enabled);
  void SetStrew(FactoryGamePhase phase, bool enabled);
  void SetDecor(FactoryGamePhase phase, bool enabled);

  std::map<FactoryGamePhase, Setter> _actions;
  std::shared_ptr<const TaskData> _task;
  engine::Ref<engine::GameObject> _dough;
  engine::Ref<engine::GameObject> _form;
  engine::Ref<FactoryCakeForm> _cakeForm;
  std::vector<engine::Ref<kit::Sprite>> _doughSprites;
  std::vector<engine::Ref<engine::GameObject>> _decor;
};

}  // namespace factory
