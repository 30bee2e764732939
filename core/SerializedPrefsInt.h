/*
 * Keeps an int preference in PlayerPrefs with no conversion; the default goes along with each read
 * as its fallback, and reading stores nothing here.
 */
#pragma once
#include "core/SerializedPrefsValue.h"
#include "engine/Prefs.h"

namespace core {

class SerializedPrefsInt final : public SerializedPrefsValue<int> {
 public:
  using SerializedPrefsValue::SerializedPrefsValue;
  using SerializedPrefsValue::Value;
  int GetValue() const override { return engine::PlayerPrefs::GetInt(_prefsName, _defaultValue); }
  void SetValue(const int& value) override { engine::PlayerPrefs::SetInt(_prefsName, value); }
};

}  // namespace core
