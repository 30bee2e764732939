/*
 * Holds the references to the pallet's parts and hands them out through getters; it has no
 * behaviour of its own, so moving and switching the parts is left to its users.
 */
#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/AbstractFactoryTool.h"

namespace kit {
class Sprite;
}

namespace factory {

/// The pallet tool ("Pallet") the cake is packed on.
class FactoryPallet : public AbstractFactoryTool {
 public:
  engine::Ref<engine::GameObject> _pallet;
  engine::Ref<engine::GameObject> _palletCase;
  engine::Ref<engine::GameObject> _cover;
  engine::Ref<engine::GameObject> _coverShadow;
  std::vector<engine::Ref<engine::GameObject>> _shadowsToHide;
  engine::Ref<kit::Sprite> _shadowsToShow;

  // The pointer getters give null for a reference that is not set.
  engine::GameObject* Pallet() const { return _pallet.get(); }
  engine::GameObject* PalletCase() const { return _palletCase.get(); }
  engine::GameObject* Cover() const { return _cover.get(); }
  engine::GameObject* CoverShadow() const { return _coverShadow.get(); }
  // This is the tool's own list, not a copy, so it must not be used after the tool is gone.
  const std::vector<engine::Ref<engine::GameObject>>& ShadowsToHide() const { return _shadowsToHide; }
  kit::Sprite* ShadowsToShow() const { return _shadowsToShow.get(); }
};

}  // namespace factory
