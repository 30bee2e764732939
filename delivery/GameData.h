#pragma once
#include <memory>

#include "core/SerializedPrefsInt.h"
#include "di/Lifecycle.h"

namespace delivery {

/// The gameplay cycle number under "Common.GameplayCycleNumber". The app does not bind it,
/// so nothing in the game loop reads or writes that key.
class GameData : public di::IInitializable {
 public:
  static constexpr const char* CycleNumberPrefs = "Common.GameplayCycleNumber";

  void Initialize() override { _cycleNumber = std::make_unique<core::SerializedPrefsInt>(CycleNumberPrefs, 0); }

  /// 0 before Initialize.
  int CycleNumber() const { return _cycleNumber ? _cycleNumber->Value() : 0; }
  void SetCycleNumber(int value) {
    if (_cycleNumber) _cycleNumber->Value(value);
  }

 private:
  std::unique_ptr<core::SerializedPrefsInt> _cycleNumber;
};

}  // namespace delivery
