#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Dropdown.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace services {

/// A drop-down whose options each run an action when picked.
class DebugBaseDropDown : public engine::Behaviour {
 public:
  using Values = std::vector<std::pair<std::string, std::function<void()>>>;

  /// Set on the template.
  engine::Ref<canvas::Dropdown> _dropdown;

  void OnEnable() override {
    if (_dropdown) _listening = _dropdown->onValueChanged.Subscribe([this](int i) { OnValueChanged(i); });
  }
  void OnDisable() override { _listening.Disconnect(); }

  /// One option per entry, labelled with its key, in order.
  void Init(Values values) {
    _values = std::move(values);
    if (!_dropdown) return;
    for (const auto& [label, action] : _values) _dropdown->AddOption(label);
  }
  canvas::Dropdown* Dropdown() const { return _dropdown.get(); }

 private:
  void OnValueChanged(int index) {
    if (index >= 0 && index < static_cast<int>(_values.size()) && _values[index].second) _values[index].second();
  }

  Values _values;
  engine::Connection _listening;
};

}  // namespace services
