#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RunLocal.h"
#include "factory/FactoryGamePhase.h"
#include "ui/AbstractDragAndDropTarget.h"

namespace kit {
class Sprite;
}

namespace factory {

class FactoryCakeForm;
class FactoryColorData;

/// The cake being made. The phases colour its dough, replace the dough piece by a form,
/// fill, strew and decorate it; it is also where the panels' drag items land, and it takes
/// an item only during that item's phase.
class FactoryCake : public ui::AbstractDragAndDropTarget<FactoryGamePhase> {
 public:
  static constexpr float StartFillingScale = 0.8f;
  static constexpr float MaxFillingScale = 1.0f;
  static constexpr float StepFillingScale = 0.2f;
  static constexpr float StrewFadeTime = 0.2f;

  /// The sprites of the unformed dough piece.
  std::vector<engine::Ref<kit::Sprite>> _doughSprites;
  /// Where the form object is placed; never inside the cake object.
  engine::Ref<engine::GameObject> _doughRootTransform;
  /// Destroyed when a form is chosen.
  engine::Ref<engine::GameObject> _doughPiece;

  /// The cake of the scene; set when it is created.
  static FactoryCake* Instance() { return _instance->get(); }

  void Awake() override;

  /// True exactly when the id is the current phase of the run.
  bool Compare(FactoryGamePhase id) override;

  engine::GameObject* DoughRoot() const { return _doughRootTransform.get(); }
  /// The form object; while none is known, the first one among the cake's children.
  FactoryCakeForm* DoughForm();
  /// The colour row last applied to the dough; null before the first.
  const FactoryColorData* DoughColor() const { return _doughColor; }
  float FillingScale() const { return _scale; }

  /// Colours the dough (and its form) with a row of the colour table. A row the table
  /// lacks leaves the colours and DoughColor as they were.
  void ChangeColor(int colorSet, int colorId, float time);
  /// The mixed dough turns white over one second.
  void DoughMixed();
  /// Replaces the dough piece (or the form) with the form's template and hangs the cake
  /// under it. A missing template changes nothing (logged).
  void DoughFormed(int formId);
  /// One injection: the first grows the form to full size, later ones pulse it.
  void Filling();
  /// Shows a strew, fading out the one shown before.
  void Strewing(int strewId);
  /// Takes the form's outline as the cake's collider, so drops follow the form.
  void ChangeColliders();

 private:
  engine::Routine StrewingRoutine(int strewId);

  inline static engine::RunLocal<engine::Ref<FactoryCake>> _instance;
  const FactoryColorData* _doughColor = nullptr;
  engine::Ref<FactoryCakeForm> _doughForm;
  float _scale = StartFillingScale;
  bool _isStrewed = false;
};

}  // namespace factory
