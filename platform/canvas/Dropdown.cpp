/*
 * Setters clamp the index to the options, and listeners hear only real changes.
 */
#include "canvas/Dropdown.h"

#include <algorithm>

namespace canvas {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
}

int Dropdown::Clamp(int v) const {
  // With three options 7 becomes 2; an empty list would give std::clamp an upper bound below the
  // lower.
  if (options_.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
  int v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) { value_ = Clamp(value); }

std::string Dropdown::captionText() const {
  // Clearing options keeps the value, so it can lie past the end.
  if (value_ < 0 || value_ >= static_cast<int>(options_.size())) return {};
  return options_[static_cast<size_t>(value_)];
}

}  // namespace canvas
