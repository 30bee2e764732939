/*
 * Turns a decor record into a piece in the slot and tells the panel when that piece has gone. Init
 * keeps the record; releasing the slot hands it to the panel, whose refill later calls Init again.
 */
#include "factory/FactoryGamePanelDecorFragment.h"

#include <string>

#include "di/Container.h"
#include "engine/Log.h"
#include "factory/FactoryGamePanelDecor.h"
#include "factory/FactoryPanelPartDecor.h"

namespace factory {

// Expects an emptied slot: _decor is overwritten and an earlier piece is not destroyed here.
void FactoryGamePanelDecorFragment::Init(const FactoryGamePanelDecorData& decorData) {
  _decorData = decorData;
  const engine::Template& prefab = decorData.DecorPrefab();
  if (!prefab || !_diContainer) {
    engine::Log::Error("Decor slot " + name() + " cannot make a piece for " + std::string(EnumName(decorData.DecorId())));
    return;
  }
  engine::GameObject* wp = _decorWp ? _decorWp.get() : &gameObject();
  engine::GameObject* copy = _diContainer->InstantiatePrefab(prefab, &wp->transform());
  if (!copy) return;
  auto* piece = copy->GetComponentInChildren<FactoryPanelPartDecor>(true);
  if (!piece) {
    engine::Log::Error("Decor template " + prefab.name + " has no FactoryPanelPartDecor");
    engine::Destroy(copy);
    return;
  }
  _decor = copy;
  copy->transform().SetLocalPosition({});
  piece->SetDecorFragment(this);
}

void FactoryGamePanelDecorFragment::UsedDecor() {
  DestroyDecor();
  ReleasedDecor();
}

// Drops the reference without destroying, so a piece placed on the cake lives on.
void FactoryGamePanelDecorFragment::ReleasedDecor() {
  // The piece has left the slot; the refill brings the next one.
  _decor.reset();
  if (auto* panel = _panel.get()) panel->DecorUsed(*this, _decorData);
}

void FactoryGamePanelDecorFragment::DestroyDecor() {
  if (engine::GameObject* decor = _decor.get()) engine::Destroy(decor);
  _decor.reset();
}

FactoryPanelPartDecor* FactoryGamePanelDecorFragment::Decor() const {
  engine::GameObject* decor = _decor.get();
  // A piece already marked for destruction still has an object, but counts as gone here.
  if (!decor || decor->destroyPending()) return nullptr;
  return decor->GetComponentInChildren<FactoryPanelPartDecor>(true);
}

}  // namespace factory
