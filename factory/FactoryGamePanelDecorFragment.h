#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/FactoryGamePanelDecorData.h"

namespace di {
class Container;
}

namespace factory {

class FactoryGamePanelDecor;
class FactoryPanelPartDecor;

/// One slot of the decor panel: holds the piece now offered there.
class FactoryGamePanelDecorFragment : public core::BaseSceneBehaviour {
 public:
  engine::Ref<FactoryGamePanelDecor> _panel;
  /// Where the piece sits; the slot's own object when unset.
  engine::Ref<engine::GameObject> _decorWp;

  void Inject(di::Container& c) override { _diContainer = &c; }

  /// Puts a new piece made from the record's template into the slot.
  void Init(const FactoryGamePanelDecorData& decorData);
  /// The piece in the slot is gone for good: destroy it and refill the slot.
  void UsedDecor();
  /// The piece left the slot (it is on the cake or about to vanish): refill the slot.
  void ReleasedDecor();
  void DestroyDecor();

  /// The piece now in the slot; null while the slot is empty.
  FactoryPanelPartDecor* Decor() const;
  const FactoryGamePanelDecorData& DecorData() const { return _decorData; }

 private:
  di::Container* _diContainer = nullptr;
  engine::Ref<engine::GameObject> _decor;
  FactoryGamePanelDecorData _decorData;
};

}  // namespace factory
