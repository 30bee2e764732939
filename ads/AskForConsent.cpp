/*
 * Answers consent questions by checking age first, then region, then the stored answer.
 */
#include "ads/AskForConsent.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "sdk/DeviceLocale.h"

namespace ads {

// An unknown age does not count as young, and neither does exactly 16.
bool AskForConsent::YoungUser() const { return _coppa->AgeExists() && _coppa->UserAge() < 16; }

bool AskForConsent::AskingNeeded() {
  const std::string region = sdk::DeviceLocale::Region();
  return std::find(_countryCodes.begin(), _countryCodes.end(), region) != _countryCodes.end();
}

bool AskForConsent::ConsentExists() const {
  // True here means no question is pending, not that the user agreed.
  if (YoungUser() || !AskingNeeded()) return true;
  return _consentExists.Value();
}

bool AskForConsent::ConsentResult() const {
  if (YoungUser()) return false;
  if (AskingNeeded()) return _consentResult.Value();
  return true;
}

void AskForConsent::SetConsentResult(bool result) {
  // Both values are stored before the event, so listeners that read back see the new answer.
  _consentExists.Value(true);
  _consentResult.Value(result);
  onConsentAnswer_.Raise(result);
}

void AskForConsent::ClearValues() {
  engine::PlayerPrefs::DeleteKey(ConsentExistsPrefs);
  engine::PlayerPrefs::DeleteKey(ConsentResultPrefs);
}

}  // namespace ads
