#include "factory/FactoryGamePanelDecor.h"

#include <algorithm>

#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "factory/DecorStepData.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/StaticData.h"
#include "factory/TaskData.h"
#include "tween/Tween.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryGamePanelDecor::Inject(di::Container& c) {
  _soundManager = &c.Resolve<ui::SoundManager>();
  // Without the catalogue every piece counts as open, as the catalogue treats ids it lacks.
  _decorsConfig = c.TryResolve<DecorsConfigHolder>();
}

bool FactoryGamePanelDecor::IsOpen(FactoryDecorsId id) const { return !_decorsConfig || !_decorsConfig->locked(id); }

void FactoryGamePanelDecor::Show() {
  FactoryGamePanel::Show();

  // A fresh fill each time, so a second show never runs past the slots.
  for (auto& fragment : _panelFragments)
    if (auto* f = fragment.get()) f->DestroyDecor();
  _activeDecor.clear();
  const size_t slots = std::min(SlotCount, _panelFragments.size());

  const DecorStepData* step = nullptr;
  if (const auto& task = factory::StaticData::Current().CurrentTaskData) step = task->GetStepData<DecorStepData>(FactoryGamePhase::decor);
  if (step)
    for (int id : step->DecorIds) {
      if (_activeDecor.size() >= slots) break;
      const auto decorId = static_cast<FactoryDecorsId>(id);
      // A best-form order may ask for a piece still locked: its slot takes an open one, as the refill draws.
      if (!IsOpen(decorId)) {
        if (auto record = RandomOpenRecord()) Fill(_activeDecor.size(), *record);
        continue;
      }
      // An ordered piece missing from the pool leaves its slot to the random fill.
      if (auto record = OrderedRecord(decorId)) Fill(_activeDecor.size(), *record);
    }

  while (_activeDecor.size() < slots) {
    auto record = RandomOpenRecord();
    if (!record) break;
    Fill(_activeDecor.size(), *record);
  }
}

void FactoryGamePanelDecor::Hide(bool) { FactoryGamePanel::Hide(false); }

void FactoryGamePanelDecor::Fill(size_t slot, const FactoryGamePanelDecorData& decorData) {
  if (auto* fragment = _panelFragments[slot].get()) fragment->Init(decorData);
  _activeDecor.push_back(decorData);
}

std::optional<FactoryGamePanelDecorData> FactoryGamePanelDecor::OrderedRecord(FactoryDecorsId id) const {
  for (const auto& record : _decorData)
    if (record.DecorId() == id) return record;
  return std::nullopt;
}

std::optional<FactoryGamePanelDecorData> FactoryGamePanelDecor::RandomOpenRecord() const {
  std::vector<const FactoryGamePanelDecorData*> open;
  for (const auto& record : _decorData)
    if (IsOpen(record.DecorId())) open.push_back(&record);
  if (open.empty()) {
    engine::Log::Error("The decor panel has no open piece to offer");
    return std::nullopt;
  }
  return *open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
}

void FactoryGamePanelDecor::DecorUsed(FactoryGamePanelDecorFragment& fragment, const FactoryGamePanelDecorData& decorData) {
  StartRoutine(RefillRoutine(&fragment, decorData));
}

engine::Routine FactoryGamePanelDecor::RefillRoutine(engine::Ref<FactoryGamePanelDecorFragment> fragment,
                                                     FactoryGamePanelDecorData oldData) {
  if (!fragment) co_return;
  tween::Kill(fragment->transform());
  tween::LocalMoveY(fragment->transform(), SlotOutY, SlotSlideTime);
  Whoosh();
  co_await engine::WaitForSeconds(SlotSlideTime);
  if (!fragment) co_return;

  if (auto record = RandomOpenRecord()) {
    fragment->Init(*record);
    _activeDecor.push_back(*record);
  }
  if (auto it = std::find(_activeDecor.begin(), _activeDecor.end(), oldData); it != _activeDecor.end())
    _activeDecor.erase(it);
  // The pool keeps each piece once, so the draw stays even however often pieces are used.
  if (std::find(_decorData.begin(), _decorData.end(), oldData) == _decorData.end()) _decorData.push_back(oldData);

  tween::Kill(fragment->transform());
  tween::LocalMoveY(fragment->transform(), SlotInY, SlotSlideTime);
  Whoosh();
}

void FactoryGamePanelDecor::Whoosh() {
  if (auto* sounds = _soundManager.get()) sounds->PlaySfx(WhooshSound);
}

}  // namespace factory
