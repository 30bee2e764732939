#pragma once
#include "engine/Prefs.h"

namespace core {

/// The progress counter: finished deliveries. Only the end-of-delivery popup raises it;
/// the content catalogue reads it straight from the preference store.
class CakeCount {
 public:
  static constexpr const char* PrefsKey = "CakeCount";
  static constexpr int DefaultValue = 0;

  static int Value() { return engine::PlayerPrefs::GetInt(PrefsKey, DefaultValue); }
  static void Increment() { engine::PlayerPrefs::SetInt(PrefsKey, Value() + 1); }
};

}  // namespace core
