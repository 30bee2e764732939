/*
 * Runs the deliverer choice: showing it tells the shared tablet opening whether any deliverer is
 * ad-gated, and hiding it restores input, stops the voices and takes back a choice made on one of
 * its buttons.
 */
#include "delivery/PopupZindlesTablet.h"

#include "delivery/CharacterConfigHolder.h"
#include "delivery/PopupTabletCharacterButton.h"
#include "di/Container.h"
#include "factory/StaticData.h"
#include "kit/UIInput.h"

namespace delivery {

void PopupZindlesTablet::Inject(di::Container& c) {
  AbstractTabletPopup::Inject(c);
  _zindlesConfig = c.TryResolve<CharacterConfigHolder>();
}

void PopupZindlesTablet::OnShow(Action callback) {
  // Stays false without a config, and one ad-gated deliverer is enough to make it true.
  bool anyAds = false;
  for (auto& b : _zindlesButtons)
    if (PopupTabletCharacterButton* button = b.get(); button && _zindlesConfig)
      anyAds = anyAds || _zindlesConfig->Status(button->ZindlesId()) == factory::ContentType::Ads;
  ShowTablet(anyAds, std::move(callback));
}

void PopupZindlesTablet::OnHide(Action callback) {
  // Turned on unconditionally, so input that was disabled while the tablet was open does not stay
  // off after it.
  kit::UIInput::SetEnabled(true);
  StopVoices();
  // A choice backed out of before its run started would make every later tablet ignore taps.
  for (auto& b : _zindlesButtons)
    if (PopupTabletCharacterButton* button = b.get(); button && button->Chose())
      factory::StaticData::Current().ChoosenZindle = core::ZindlesId::none;
  // Called directly, so the hide is reported as finished within this same call.
  if (callback) callback();
}

void PopupZindlesTablet::LockZindlesButtons() {
  for (auto& b : _zindlesButtons)
    if (PopupTabletCharacterButton* button = b.get()) button->SetColliderState(false);
}

}  // namespace delivery
