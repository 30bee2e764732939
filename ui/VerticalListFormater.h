#pragma once
#include <vector>

#include "engine/Object.h"
#include "kit/Label.h"
#include "ui/AbstractTextFormater.h"

namespace ui {

/// Stacks labels downwards, `_offset` apart, skipping empty ones, and reports the column's extent.
class VerticalListFormater : public AbstractTextFormater {
 public:
  float _offset = 0;
  std::vector<engine::Ref<kit::Label>> _list;

  void Rebuild() override;

  /// The column's downward extent after the last pass, with one gap more than between the
  /// rows: negative for a positive `_offset`.
  float Height() const { return _height; }

 private:
  float _height = 0;
};

}  // namespace ui
