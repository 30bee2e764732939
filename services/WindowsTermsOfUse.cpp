/*
 * Switches the notice on and off; the stored flag is cleared in Hide(), so merely showing the
 * window does not mark it as done.
 */
#include "services/WindowsTermsOfUse.h"

namespace services {

void WindowsTermsOfUse::Awake() {
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
}

void WindowsTermsOfUse::Show() {
  if (engine::GameObject* window = _window.get()) window->SetActive(true);
}

void WindowsTermsOfUse::Hide() {
  _needToShow.Value(false);
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
}

}  // namespace services
