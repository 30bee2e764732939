/*
 * Looks up the channel controller at injection and passes each tap on to it; if the lookup gave
 * null, a tap does nothing.
 */
#include "crosspromo/Common/Social/Youtube/YoutubeOpenButton.h"

#include "di/Container.h"
#include "crosspromo/YoutubeController.h"

namespace plexa::crosspromo::Common::Social::Youtube {

void YoutubeOpenButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _youtubeController = c.TryResolve<YoutubeController>();
}

void YoutubeOpenButton::Transition() {
  if (_youtubeController) _youtubeController->TransitionToChannel();
}

}  // namespace plexa::crosspromo::Common::Social::Youtube
