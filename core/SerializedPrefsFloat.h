/*
 * Reads and writes a float preference directly in PlayerPrefs, passing the default as the fallback
 * of each read and never writing it back itself.
 */
#pragma once
#include "core/SerializedPrefsValue.h"
#include "engine/Prefs.h"

namespace core {

class SerializedPrefsFloat final : public SerializedPrefsValue<float> {
 public:
  using SerializedPrefsValue::SerializedPrefsValue;
  using SerializedPrefsValue::Value;
  float GetValue() const override { return engine::PlayerPrefs::GetFloat(_prefsName, _defaultValue); }
  void SetValue(const float& value) override { engine::PlayerPrefs::SetFloat(_prefsName, value); }
};

}  // namespace core
