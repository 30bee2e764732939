/*
 * Compares the displayed star count with the house's price and swaps the locked and unlocked
 * objects when the answer changes. Init copies the price before it compares; while enabled, the
 * house compares again on each star change.
 */
#include "delivery/CityHouse.h"

#include <string>

#include "delivery/CurrencyController.h"
#include "di/Container.h"
#include "ui/PopupManager.h"

namespace delivery {

void CityHouse::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void CityHouse::OnEnable() {
  AbstractButton::OnEnable();
  _starsChange = CurrencyController::OnStarsCountChange().Subscribe([this] { RefreshState(); });
}

void CityHouse::OnDisable() {
  AbstractButton::OnDisable();
  _starsChange.Disconnect();
}

void CityHouse::Init() {
  _price = price;
  if (kit::Label* label = _priceTxt.get()) label->text = std::to_string(_price);
  RefreshState();
}

void CityHouse::RefreshState() {
  const bool locked = CurrencyController::Stars() < _price;
  // With price 10, the step from 9 to 10 stars unlocks; later steps of the count stop here.
  if (locked == _isLocked) return;
  _isLocked = locked;
  if (_locked) _locked->SetActive(locked);
  if (_unlocked) _unlocked->SetActive(!locked);
}

}  // namespace delivery
