/*
 * Looks up the age key, and saves an age before notifying listeners.
 */
#include "core/COPPA.h"

#include "engine/Prefs.h"

namespace core {

bool COPPA::AgeExists() const { return engine::PlayerPrefs::HasKey(UserAgePrefs); }

void COPPA::SetAge(int age) {
  _age.Value(age);
  _onAgeUpdate.Raise();
}

}  // namespace core
