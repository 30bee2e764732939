#pragma once

namespace ui {

/// What the drag-and-drop items share.
struct DragAndDropConsts {
  /// Radius of the sphere swept along the view axis to find a drop target.
  static constexpr float CastRadius = 0.5f;
  /// Time an item takes to fly back to its origin.
  static constexpr float ReturnTime = 0.5f;
};

}  // namespace ui
