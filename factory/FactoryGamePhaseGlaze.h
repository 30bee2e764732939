#pragma once
#include <deque>
#include <vector>

#include "core/DataBind.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace ui {
class SoundManager;
}

namespace factory {

class FactoryCakeForm;
class FactoryGamePanelColor;
class FactoryGlaze;
class GlazeStepData;

/// The glaze machine comes down over the cake and the player glazes the form's layers
/// bottom first, one colour each from the colour panel. Each next-step press closes the
/// current layer; only the press after the last one ends the phase.
class FactoryGamePhaseGlaze : public FactoryGamePhaseBehavior {
 public:
  /// Its id is the colour set of the glaze colours.
  core::DataBind _colorSet;
  /// The panel whose choices the phase takes.
  engine::Ref<FactoryGamePanelColor> _pickColorPanel;
  /// Shown under the machine while a layer is glazed.
  engine::Ref<engine::GameObject> _shadow;
  /// The guide's order preview anchor; the preview is found among its children.
  engine::Ref<engine::GameObject> _taskWP;

  static constexpr const char* GlazeSound = "s_glaze";
  static constexpr float MachineDownY = 9.4f;
  static constexpr float MachineUpY = 15;
  static constexpr float ShadowDownX = -11;
  static constexpr float ShadowUpX = -28;

  void Inject(di::Container& c) override;

  /// A colour from the panel for the layer being glazed.
  void ChooseColor(int colorId);
  /// Starts the next layer, or exits when none is left.
  void StartGlazeStep();
  /// Closes the current layer; the phase ends after the last.
  void GoToNext() override;

  /// The colour chosen for each started layer, in layer order (0 until one is chosen).
  const std::vector<int>& GlazesIds() const { return _glazesIds; }
  /// A colour is being poured or a layer closed.
  bool IsAnimating() const { return _isAnimating; }

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  engine::Routine ColoringRoutine(int colorId);
  engine::Routine CloseLayerRoutine();
  void MoveMachine(float machineY, float shadowX);
  /// The form of the preview under _taskWP; null (logged once per layer) without one.
  FactoryCakeForm* PreviewForm();
  int PreviewLayers();
  int CurrentLayerIndex() const;

  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<FactoryGlaze> _factoryGlaze;
  bool _isAnimating = false;
  // The cake's form and the indices of its layers still to glaze; the current layer is an
  // index too, so a form destroyed meanwhile is never touched.
  engine::Ref<FactoryCakeForm> _doughForm;
  int _currentGlaze = -1;
  std::deque<int> _glazes;
  std::vector<int> _glazesIds;
  const GlazeStepData* _stepData = nullptr;
  int _glazesCount = 0;
  engine::Ref<FactoryCakeForm> _cakeForm;
  int _numberOfGlazesUsed = 0;
  bool _noPreviewLogged = false;
  engine::Connection _chooseColor;
};

}  // namespace factory
