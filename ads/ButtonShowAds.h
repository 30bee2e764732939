#pragma once
#include "ui/AbstractButton.h"

namespace ads {

class AdvertismentController;

/// A scene button that shows an interstitial, when ads are on and one is ready.
class ButtonShowAds : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;

 private:
  AdvertismentController* _advertismentController = nullptr;
};

}  // namespace ads
