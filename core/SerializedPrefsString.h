/*
 * Keeps a string preference in PlayerPrefs as it is, with no check or conversion; the default is
 * the fallback of each read, returned by value.
 */
#pragma once
#include <string>

#include "core/SerializedPrefsValue.h"
#include "engine/Prefs.h"

namespace core {

class SerializedPrefsString final : public SerializedPrefsValue<std::string> {
 public:
  using SerializedPrefsValue::SerializedPrefsValue;
  using SerializedPrefsValue::Value;
  std::string GetValue() const override { return engine::PlayerPrefs::GetString(_prefsName, _defaultValue); }
  void SetValue(const std::string& value) override { engine::PlayerPrefs::SetString(_prefsName, value); }
};

}  // namespace core
