/*
 * Runs the glazing one layer at a time, driven by colour picks and next-step presses. OnEnter
 * queues the layer indices of the cake's form; StartGlazeStep takes the next one, adds a 0 entry
 * to _glazesIds and lowers the machine. A pick runs ColoringRoutine, which overwrites that entry;
 * a press runs CloseLayerRoutine, which raises the machine and either starts another layer or
 * calls Exit. _isAnimating keeps picks out while a pour or a close is running, and OnExit hands
 * the collected colours over for comparison.
 */
#include "factory/FactoryGamePhaseGlaze.h"

#include "engine/Log.h"
#include "factory/CharacterTobbin.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGlaze.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/GlazeStepData.h"
#include "factory/TaskPreview.h"
#include "media/ParticleSystem.h"
#include "tween/Shortcuts.h"
#include "ui/SoundKeyType.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryGamePhaseGlaze::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

engine::Routine FactoryGamePhaseGlaze::OnEnter() {
  _factoryGlaze = LoadTool<FactoryGlaze>("Glaze");
  _stepData = TakeStepData<GlazeStepData>();
  FactoryCake* cake = FactoryCake::Instance();
  _doughForm = cake ? cake->DoughForm() : nullptr;
  _glazes.clear();
  if (FactoryCakeForm* form = _doughForm.get())
    for (int i = 0; i < static_cast<int>(form->Glazes().size()); ++i) _glazes.push_back(i);
  else
    engine::Log::Warning("The cake has no form to glaze");
  ShowPanel();
  co_await engine::WaitForSeconds(0.5);
  if (auto* panel = _pickColorPanel.get())
    _chooseColor = panel->OnChooseColor().Subscribe([this](int colorId) { ChooseColor(colorId); });
  // The total has to be taken while the queue is still full, since StartGlazeStep pops the first
  // index at once and CurrentLayerIndex subtracts what is left from this total.
  _glazesCount = static_cast<int>(_glazes.size());
  StartGlazeStep();
  ShowGuide(true);
}

// Looks the preview up on first use and keeps it. While none is found each call searches again,
// but the warning is logged a single time.
FactoryCakeForm* FactoryGamePhaseGlaze::PreviewForm() {
  if (!_cakeForm) {
    TaskPreview* preview = _taskWP ? _taskWP->GetComponentInChildren<TaskPreview>() : nullptr;
    _cakeForm = preview ? preview->GetFactoryCakeForm() : nullptr;
  }
  if (!_cakeForm && !_noPreviewLogged) {
    _noPreviewLogged = true;
    engine::Log::Warning("No order preview under the glaze's preview anchor; its layers are not shown");
  }
  return _cakeForm.get();
}

int FactoryGamePhaseGlaze::PreviewLayers() {
  FactoryCakeForm* form = PreviewForm();
  return form ? static_cast<int>(form->Glazes().size()) : 0;
}

// Valid once StartGlazeStep has popped a layer. With three layers the first step leaves two
// queued, giving 3 - 2 - 1 = 0, and the last leaves none, giving 2.
int FactoryGamePhaseGlaze::CurrentLayerIndex() const { return _glazesCount - static_cast<int>(_glazes.size()) - 1; }

void FactoryGamePhaseGlaze::MoveMachine(float machineY, float shadowX) {
  if (FactoryGlaze* glaze = _factoryGlaze.get()) {
    if (engine::GameObject* machine = glaze->GlazeMachine()) tween::LocalMoveY(machine->transform(), machineY, 0.5f);
    if (engine::GameObject* shadow = glaze->GlazeMachineShadow()) tween::LocalMoveX(shadow->transform(), shadowX, 0.5f);
  }
}

void FactoryGamePhaseGlaze::StartGlazeStep() {
  if (_glazes.empty()) {
    if (auto* shadow = _shadow.get()) shadow->SetActive(false);
    Exit();
    return;
  }
  if (auto* guide = CharacterTobbin::Instance()) guide->ResetReaction();
  _glazesIds.push_back(0);
  _currentGlaze = _glazes.front();
  _glazes.pop_front();
  // PreviewLayers also fills _cakeForm, and a count above zero means it is set, so this test must
  // come before the dereference.
  if (_numberOfGlazesUsed < PreviewLayers()) _cakeForm->SetNearPosition(CurrentLayerIndex());
  if (auto* shadow = _shadow.get()) shadow->SetActive(true);
  MoveMachine(MachineDownY, ShadowDownX);
  ++_numberOfGlazesUsed;
}

void FactoryGamePhaseGlaze::ChooseColor(int colorId) {
  if (_isAnimating) return;
  StartRoutine(ColoringRoutine(colorId));
}

engine::Routine FactoryGamePhaseGlaze::ColoringRoutine(int colorId) {
  if (!IsWorking() || _glazesIds.empty()) co_return;
  const size_t layer = _glazesIds.size() - 1;
  // The guide reacts only if the order has an id for this layer: with two layers started, ColorIds
  // needs at least two entries and the pick is compared with entry 1.
  if (_stepData && _stepData->ColorIds && _stepData->ColorIds->size() >= _glazesIds.size())
    SetGuideReaction(colorId == (*_stepData->ColorIds)[layer]);
  // Another pick for the same layer replaces the earlier one, which keeps one entry per started
  // layer.
  _glazesIds.back() = colorId;

  _isAnimating = true;
  engine::ParticleSystem* particles = _factoryGlaze ? _factoryGlaze->GlazeMachineParticles() : nullptr;
  if (particles) particles->Play();
  if (_soundManager) _soundManager->PlaySfx(GlazeSound);
  if (const FactoryColorData* row = FactoryGameConroller::ColorsDictionary().GetColor(_colorSet.Id(), colorId)) {
    const engine::Color color = row->Color();
    if (FactoryCakeForm* form = _doughForm.get()) form->SetGlazeLayerColor(_currentGlaze, color, 1);
    if (particles) particles->startColor = color;
  }
  if (IsWorking())
    if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);

  co_await engine::WaitForSeconds(1);
  // The machine is looked up again because it may have been destroyed during the wait, which would
  // leave the earlier pointer dangling.
  if (_factoryGlaze && _factoryGlaze->GlazeMachineParticles()) _factoryGlaze->GlazeMachineParticles()->Stop();
  if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, GlazeSound, 0.2f);
  _isAnimating = false;
}

void FactoryGamePhaseGlaze::GoToNext() {
  if (_numberOfGlazesUsed < PreviewLayers()) _cakeForm->ReturnStartPosition(CurrentLayerIndex());
  StartRoutine(CloseLayerRoutine());
}

engine::Routine FactoryGamePhaseGlaze::CloseLayerRoutine() {
  // The state and the flag both shut out colour picks while the machine rises; they are restored
  // only if another layer follows.
  SetState(FactoryGamePhaseState::Exiting);
  _isAnimating = true;
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  MoveMachine(MachineUpY, ShadowUpX);
  co_await engine::WaitForSeconds(1);
  if (_glazes.empty()) {
    if (auto* shadow = _shadow.get()) shadow->SetActive(false);
    Exit();
    co_return;
  }
  StartGlazeStep();
  _isAnimating = false;
  SetState(FactoryGamePhaseState::Working);
}

engine::Routine FactoryGamePhaseGlaze::OnExit() {
  if (auto* controller = FactoryGameConroller::Instance())
    controller->ComparingData().SetData(FactoryGamePhase::glaze, _glazesIds);
  _chooseColor.Disconnect();
  HidePanel(false);
  MoveMachine(MachineUpY, ShadowUpX);
  co_await engine::WaitForSeconds(1);
  if (_factoryGlaze) _factoryGlaze->Destroy();
}

}  // namespace factory
