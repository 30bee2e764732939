/*
 * Runs the math gate's panel: Show connects to the gate's results and activates the object,
 * ResultHandler either puts up the next question or closes the panel and runs the transition, and
 * Hide clears the connection and deactivates the object. The canvas refreshes its state after each
 * of these changes of visibility.
 */
#include "crosspromo/PlexaParentalControlView.h"

#include "canvas/Text.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "services/MathParentalControl.h"
#include "ui/ILocalizationController.h"

namespace plexa {

void PlexaParentalControlView::Inject(di::Container& c) {
  _localizationController = c.TryResolve<ui::ILocalizationController>();
  _crosspromoAdsViewController = gameObject().GetComponentInParent<CrosspromoAdsViewController>();  // its canvas
  _parentalControl = c.TryResolve<services::MathParentalControl>();
}

void PlexaParentalControlView::OnEnable() {
  if (auto* title = _titleLabel.get(); title && _localizationController) title->text = _localizationController->GetText(TitleKey);
}

void PlexaParentalControlView::Show() {
  // Without the math gate there is no question to ask, so the panel stays closed and no transition
  // runs.
  if (!_parentalControl) {
    Hide();
    return;
  }
  _result = _parentalControl->OnParentalControlResult().Subscribe([this](bool r) { ResultHandler(r); });
  gameObject().SetActive(true);
  if (_crosspromoAdsViewController) _crosspromoAdsViewController->RefreshState();
  if (auto* q = _questionLabel.get()) q->text = _parentalControl->Question();
}

void PlexaParentalControlView::ResultHandler(bool result) {
  if (!result) {
    if (auto* q = _questionLabel.get()) q->text = _parentalControl->Question();
    return;
  }
  // Closing comes before the transition, so whatever that opens finds the panel hidden and the
  // canvas state refreshed.
  Hide();
  if (const auto& transition = _parentalControl->Transition()) transition();
}

void PlexaParentalControlView::Hide() {
  _result = {};
  gameObject().SetActive(false);
  if (_crosspromoAdsViewController) _crosspromoAdsViewController->RefreshState();
}

}  // namespace plexa
