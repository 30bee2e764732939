/*
 * Keeps the placed pieces in _decor, oldest first, and compares their ids with the ordered ones
 * after each placing or removal. UsedDecor and RemoveDecor both end in CheckCharacterReaction,
 * which passes the result to the guide when it differs from the last one. OnExit records the ids
 * of the pieces still there and disables them.
 */
#include "factory/FactoryGamePhaseDecor.h"

#include <algorithm>

#include "factory/DecorStepData.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/FactoryPanelPartDecor.h"

namespace factory {

engine::Routine FactoryGamePhaseDecor::OnEnter() {
  _stepData = TakeStepData<DecorStepData>();
  if (auto* cake = FactoryCake::Instance()) cake->ChangeColliders();
  co_await RideToStation(0.5);
  ShowPanel();
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
  ShowGuide(true);
}

void FactoryGamePhaseDecor::UsedDecor(FactoryPanelPartDecor& panelPart, FactoryGamePanelDecorFragment*) {
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
  std::erase_if(_decor, [](const engine::Ref<FactoryPanelPartDecor>& d) { return !d; });
  // Tested before the new piece is added: with 16 on the cake, 16 > 15 drops the oldest and the
  // new one makes 16 again.
  if (static_cast<int>(_decor.size()) > MaxDecorCount) RemoveDecor(*_decor.front().get());
  _decor.emplace_back(&panelPart);
  FactoryCake* cake = FactoryCake::Instance();
  FactoryCakeForm* form = cake ? cake->DoughForm() : nullptr;
  if (engine::GameObject* parent = form ? form->DecorParent() : nullptr)
    panelPart.transform().SetParent(&parent->transform(), true);
  engine::Vector3 p = panelPart.transform().localPosition();
  // The counter does not go back when a piece is removed, so no depth is used twice: the first
  // piece gets z 0, the third -0.1.
  panelPart.transform().SetLocalPosition({p.x, p.y, static_cast<float>(_decorCounter) * DecorDepthStep});
  ++_decorCounter;
  CheckCharacterReaction();
}

void FactoryGamePhaseDecor::RemoveDecor(FactoryPanelPartDecor& panelPart) {
  // Off the list before the check below, so the piece being destroyed no longer counts towards the
  // order.
  std::erase_if(_decor, [&](const engine::Ref<FactoryPanelPartDecor>& d) { return !d || d.get() == &panelPart; });
  engine::Destroy(&panelPart.gameObject());
  CheckCharacterReaction();
}

void FactoryGamePhaseDecor::CheckCharacterReaction() {
  const bool covered = CheckDecor();
  if (covered == _compared) return;
  _compared = covered;
  SetGuideReaction(covered);
}

std::vector<int> FactoryGamePhaseDecor::DecorIds() const {
  std::vector<int> ids;
  for (const auto& d : _decor)
    if (d) ids.push_back(static_cast<int>(d->DecorId()));
  return ids;
}

bool FactoryGamePhaseDecor::CheckDecor() const {
  std::vector<int> placed = DecorIds();
  if (!_stepData) return true;
  for (int ordered : _stepData->DecorIds) {
    auto it = std::find(placed.begin(), placed.end(), ordered);
    if (it == placed.end()) return false;
    // A matched piece is used up: an order of 2, 2 against placed 2, 3 fails at the second 2.
    // Extra pieces do not matter.
    placed.erase(it);
  }
  return true;
}

std::vector<FactoryPanelPartDecor*> FactoryGamePhaseDecor::Decor() const {
  std::vector<FactoryPanelPartDecor*> out;
  for (const auto& d : _decor)
    if (d) out.push_back(d.get());
  return out;
}

engine::Routine FactoryGamePhaseDecor::OnExit() {
  if (auto* controller = FactoryGameConroller::Instance())
    controller->ComparingData().SetData(FactoryGamePhase::decor, DecorIds());
  for (const auto& d : _decor)
    if (d) d->DisableDecor(Phase());
  HidePanel(true);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  co_await engine::WaitForSeconds(1);
}

}  // namespace factory
