#pragma once
#include <deque>
#include <memory>

#include "core/BaseSceneBehaviour.h"
#include "engine/Object.h"
#include "factory/FactoryColorsSet.h"

namespace factory {

class FactoryCakeForm;
class FactoryCakeGlaze;
class FactoryColorData;
class TaskData;

/// Dresses a display cake at random when its scene starts: dough colour, form, filling,
/// glaze colours and strew, drawn from the whole content tables, whatever is unlocked.
class CakeRequestGenerator : public core::BaseSceneBehaviour {
 public:
  /// The form copy's scale (x and y).
  float _scale = 1.0f;

  static constexpr int kFormLayer = 10;

  void Start() override;

  /// Draws a new cake: a new form copy under this object, coloured and strewn.
  void GenerateRequest();
  /// The dough colour becomes that colour; a form present takes it over `time` seconds.
  void ChangeColor(FactoryColorsSet set, int colorId, float time);

  /// The form; when unset, the first one among this object's children.
  FactoryCakeForm* DoughForm();
  void SetDoughForm(FactoryCakeForm* form);
  /// The dough colour's row; null before the first draw.
  const FactoryColorData* DoughColor() const { return _doughColor; }
  /// Nothing sets an order here.
  std::shared_ptr<const TaskData> CurrentTask() const { return _currentTask; }

 private:
  engine::Ref<FactoryCakeForm> _doughForm;
  const FactoryColorData* _doughColor = nullptr;
  std::deque<FactoryCakeGlaze*> _glazes;
  std::shared_ptr<const TaskData> _currentTask;
  int _currentColorId = -1;
};

}  // namespace factory
