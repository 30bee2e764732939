#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "core/SerializedPrefsValue.h"
#include "engine/Time.h"

namespace core {

/// A date kept as text "yyyy.MM.dd hh.mm.ss tt zzz" in the device's local offset.
/// The AM/PM designators are always "AM" and "PM": with the device language's own
/// designators (empty in some languages) afternoon times would read back twelve hours
/// early, and a change of language would make stored dates unreadable.
class SerializedPrefsTime : public SerializedPrefsValue<engine::Time::Clock::time_point> {
 public:
  using TimePoint = engine::Time::Clock::time_point;

  SerializedPrefsTime(std::string prefsName, TimePoint defaultValue);
  using SerializedPrefsValue::Value;

  /// Text that does not parse reads as the default (with a warning in the log).
  TimePoint GetValue() const override;
  void SetValue(const TimePoint& value) override;

  /// The stored text of an instant, at the given offset from UTC (whole seconds).
  static std::string Format(TimePoint value, std::chrono::minutes offset);
  /// The instant the text names; none when it does not match the format exactly.
  static std::optional<TimePoint> Parse(const std::string& text);

 private:
  const std::string _format = "yyyy.MM.dd hh.mm.ss tt zzz";
};

}  // namespace core
