/*
 * Fills the label each time the popup shows, as the player's stars over the price: 3 stars against
 * a price of 5 reads "3/5".
 */
#include "delivery/PopupMoreStars.h"

#include <string>

#include "delivery/CurrencyController.h"

namespace delivery {

void PopupMoreStars::OnShow(Action callback) {
  PopupScreenWindow::OnShow(std::move(callback));
  if (kit::Label* label = _starsLabel.get())
    label->text = std::to_string(CurrencyController::Stars()) + "/" + std::to_string(*Price);
}

}  // namespace delivery
