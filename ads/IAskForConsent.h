#pragma once
#include <functional>

#include "engine/Event.h"

namespace ads {

/// The consent store: whether the user's answer on personalised ads is known, and what it is.
class IAskForConsent {
 public:
  virtual ~IAskForConsent() = default;

  /// Raised with the answer when one is recorded.
  virtual engine::Sink<bool> OnConsentAnswer() = 0;
  /// An answer is known (asked, or asking is not needed).
  virtual bool ConsentExists() const = 0;
  /// Consent is given.
  virtual bool ConsentResult() const = 0;
  virtual void SetConsentResult(bool result) = 0;
  /// Forgets the recorded answer.
  virtual void ClearValues() = 0;
};

}  // namespace ads
