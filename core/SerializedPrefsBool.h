#pragma once
#include "core/SerializedPrefsValue.h"
#include "engine/Prefs.h"

namespace core {

/// Kept as the integer 1 or 0; any non-zero integer reads true.
class SerializedPrefsBool final : public SerializedPrefsValue<bool> {
 public:
  using SerializedPrefsValue::SerializedPrefsValue;
  using SerializedPrefsValue::Value;
  bool GetValue() const override { return engine::PlayerPrefs::GetInt(_prefsName, _defaultValue ? 1 : 0) != 0; }
  void SetValue(const bool& value) override { engine::PlayerPrefs::SetInt(_prefsName, value ? 1 : 0); }
};

}  // namespace core
