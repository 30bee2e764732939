/*
 * Reports a view's show, hide and click to the view controller, tagged with its ad type and the
 * source last given to Show.
 */
#include "crosspromo/AbstractAdTypeSingleView.h"

#include "crosspromo/CrosspromoAdsViewController.h"

namespace plexa {

void AbstractAdTypeSingleView::Show(const Args& args) {
  // Empty args keep the previous source; another type in args[0] throws std::bad_any_cast.
  if (!args.empty()) _mediationNetwork = std::any_cast<MediationNetwork>(args[0]);
  AbstractAdSingleView::Show(args);
  if (_adsViewController) _adsViewController->PushShowEvent(_adType(), _mediationNetwork);
}

void AbstractAdTypeSingleView::Hide() {
  AbstractAdSingleView::Hide();
  if (_adsViewController) _adsViewController->PushHideEvent(_adType(), _mediationNetwork);
}

void AbstractAdTypeSingleView::Click() {
  if (_adsViewController) _adsViewController->PushClickEvent(_adType(), _mediationNetwork);
}

}  // namespace plexa
