/*
 * Declares a button whose tap goes through a virtual step, so a derived button can change the
 * destination and keep the tap handling.
 */
#pragma once
#include "ui/AbstractButton.h"

namespace plexa::crosspromo {
class YoutubeController;
}

namespace plexa::crosspromo::Common::Social::Youtube {

/// Opens the app's video channel.
class YoutubeOpenButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override { Transition(); }
  virtual void Transition();

 private:
  YoutubeController* _youtubeController = nullptr;
};

}  // namespace plexa::crosspromo::Common::Social::Youtube
