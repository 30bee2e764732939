#pragma once
#include <string>

#include "factory/FactoryGamePhase.h"

namespace factory {

/// One step of an order: the phase it stands for. A plain step carries no ordered content.
/// Steps are built whole and never change.
class BaseStepData {
 public:
  explicit BaseStepData(FactoryGamePhase phase) : GamePhase(phase) {}
  virtual ~BaseStepData() = default;

  /// Debug text: "Phase = <name>".
  virtual std::string ToString() const;

  const FactoryGamePhase GamePhase;
};

}  // namespace factory
