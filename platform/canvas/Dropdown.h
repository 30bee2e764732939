#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace canvas {

/// A drop-down of text options. The value is the index of the option shown, 0 at first.
class Dropdown : public engine::Behaviour {
 public:
  const std::vector<std::string>& options() const { return options_; }
  /// The value is kept; it refers to whatever options are added next.
  void ClearOptions() { options_.clear(); }
  void AddOption(std::string option) { options_.push_back(std::move(option)); }
  void AddOptions(const std::vector<std::string>& options);

  int value() const { return value_; }
  /// Clamped to the options; raises `onValueChanged` only when the value changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  /// Picks an option as a player would.
  void Select(int index) { SetValue(index); }
  /// The text of the option shown; empty without options.
  std::string captionText() const;

  engine::Event<int> onValueChanged;

 private:
  int Clamp(int v) const;
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace canvas
