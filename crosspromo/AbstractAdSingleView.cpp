#include "crosspromo/AbstractAdSingleView.h"

#include "di/Container.h"
#include "engine/GameObject.h"
#include "crosspromo/CrosspromoAdsViewController.h"

namespace plexa {

// The canvas this view lies on is the one bound view controller; resolving it here would
// re-enter its own creation.
void AbstractAdSingleView::Inject(di::Container&) {
  _adsViewController = gameObject().GetComponentInParent<CrosspromoAdsViewController>();
}

bool AbstractAdSingleView::IsShowed() const { return gameObject().activeSelf(); }

void AbstractAdSingleView::Show(const Args&) {
  gameObject().SetActive(true);
  if (_adsViewController) _adsViewController->RefreshState();
  _backButtonEnabled = false;
}

void AbstractAdSingleView::Hide() {
  gameObject().SetActive(false);
  if (_adsViewController) _adsViewController->RefreshState();
}

}  // namespace plexa
