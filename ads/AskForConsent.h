#pragma once
#include <array>
#include <string_view>

#include "ads/IAskForConsent.h"
#include "core/COPPA.h"
#include "core/SerializedPrefsBool.h"
#include "di/Container.h"
#include "di/Lifecycle.h"

namespace ads {

/// The consent store of a build that asks: a young user is known not to consent; outside the
/// listed regions there is nothing to ask; inside them the stored answer decides. Computed
/// on every read.
class AskForConsent : public IAskForConsent {
 public:
  using Interfaces = di::Interfaces<IAskForConsent>;
  static constexpr const char* ConsentExistsPrefs = "APPODEAL_CONSENT_EXISTS";
  static constexpr const char* ConsentResultPrefs = "APPODEAL_CONSENT_RESULT";

  void Inject(di::Container& c) { _coppa = &c.Resolve<core::COPPA>(); }

  engine::Sink<bool> OnConsentAnswer() override { return engine::Sink<bool>(onConsentAnswer_); }
  bool ConsentExists() const override;
  bool ConsentResult() const override;
  /// Stores the answer as known, then raises it.
  void SetConsentResult(bool result) override;
  void ClearValues() override;

 private:
  bool YoungUser() const;
  static bool AskingNeeded();

  static constexpr std::array<std::string_view, 36> _countryCodes{
      "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "MT", "SK", "DE", "IT",
      "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "GB", "CH", "NO", "IS", "LI", "GR", "US", "CA", "MX"};

  core::COPPA* _coppa = nullptr;
  core::SerializedPrefsBool _consentExists{ConsentExistsPrefs, false};
  core::SerializedPrefsBool _consentResult{ConsentResultPrefs, false};
  engine::Event<bool> onConsentAnswer_;
};

}  // namespace ads
