#pragma once
#include "core/SerializedPrefsInt.h"
#include "engine/Event.h"

namespace core {

/// The user's age from the first-run age window. The presence of the key, not its value,
/// means an age is known; ads wait for it.
class COPPA {
 public:
  static constexpr const char* UserAgePrefs = "USER_AGE";

  engine::Sink<> OnAgeUpdate() { return engine::Sink<>(_onAgeUpdate); }

  bool AgeExists() const;
  /// 0 when no age is stored.
  int UserAge() const { return _age.Value(); }
  /// Younger than 13.
  bool IsUnderAge() const { return UserAge() <= UnderAgeValue; }
  /// Stores the age at once, then tells the listeners, also when it did not change.
  void SetAge(int age);

 private:
  static constexpr int UnderAgeValue = 12;
  SerializedPrefsInt _age{UserAgePrefs, 0};
  engine::Event<> _onAgeUpdate;
};

}  // namespace core
