#pragma once
#include <string>
#include <utility>

namespace core {

/// One preference key with its default. It keeps no copy of the value: every read and
/// write goes to the store, so wrappers on the same key always agree.
template <class T>
class SerializedPrefsValue {
 public:
  SerializedPrefsValue(std::string prefsName, T defaultValue)
      : _prefsName(std::move(prefsName)), _defaultValue(std::move(defaultValue)) {}
  virtual ~SerializedPrefsValue() = default;

  /// One store read.
  T Value() const { return GetValue(); }
  /// One store write.
  void Value(const T& value) { SetValue(value); }

  const std::string& prefsName() const { return _prefsName; }
  const T& defaultValue() const { return _defaultValue; }

  virtual T GetValue() const = 0;
  virtual void SetValue(const T& value) = 0;

 protected:
  const std::string _prefsName;
  const T _defaultValue;
};

}  // namespace core
