/*
 * Connects the speed-up button to a replaceable action for as long as the furnace is enabled.
 */
#include "factory/FactoryFurnace.h"

#include "kit/UIItem.h"

namespace factory {

void FactoryFurnace::OnEnable() {
  engine::GameObject* button = _speedUpButton.get();
  // A missing button, or one without a UIItem, simply leaves no subscription.
  if (kit::UIItem* item = button ? button->GetComponent<kit::UIItem>() : nullptr)
    _speedUpClick = item->OnClick().Subscribe([this] { Click(); });
}

void FactoryFurnace::OnDisable() { _speedUpClick.Disconnect(); }

void FactoryFurnace::Click() {
  // Calling an empty std::function would throw.
  if (_clickAction) _clickAction();
}

}  // namespace factory
