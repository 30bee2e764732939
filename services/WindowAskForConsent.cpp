/*
 * Asks the consent question and shows the page that fits the answer. Awake() prepares the start
 * page inside a window that is still inactive, and Show() only switches that window on.
 * ConsentGetResult() then swaps the page groups, keeps the answer for TraceAnswer() and passes it
 * to the consent store.
 */
#include "services/WindowAskForConsent.h"

#include "ads/IAskForConsent.h"
#include "di/Container.h"

namespace services {

void WindowAskForConsent::Inject(di::Container& c) {
  AbstractLogoWindow::Inject(c);
  _askForConsent = c.TryResolve<ads::IAskForConsent>();
}

void WindowAskForConsent::Awake() {
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
  SetAll(_startPageObjs, true);
  SetAll(_agreePageObjs, false);
  SetAll(_disagreePageObjs, false);
}

// With no consent service resolved the question is skipped, since there is nothing to ask for an
// earlier answer or to record a new one.
bool WindowAskForConsent::NeedToShow() { return !IsPremium() && _askForConsent && !_askForConsent->ConsentExists(); }

void WindowAskForConsent::Show() {
  if (engine::GameObject* window = _window.get()) window->SetActive(true);
}

void WindowAskForConsent::Hide() {
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
}

void WindowAskForConsent::ConsentGetResult(bool result) {
  _result = result;
  SetAll(_startPageObjs, false);
  SetAll(_disagreePageObjs, !result);
  SetAll(_agreePageObjs, result);
  if (_askForConsent) _askForConsent->SetConsentResult(result);
}

std::string WindowAskForConsent::TraceAnswer() const {
  if (!_result) return "-";
  return *_result ? "yes" : "no";
}

void WindowAskForConsent::SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& ref : objects)
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
}

}  // namespace services
