#pragma once
#include <string>
#include <vector>

#include "factory/DecorStepData.h"
#include "factory/FactoryGamePhase.h"
#include "factory/GlazeStepData.h"
#include "factory/TaskData.h"

namespace factory {

/// What the player chose in one factory run, and its score against the order. A field no
/// phase wrote keeps 0, which is a real id (red, Dough, nuts) and scores like a choice.
class TaskComparingData {
 public:
  /// Dough colour, form, filling and strew; other phases are ignored. The last write wins.
  void SetData(FactoryGamePhase phase, int id);
  /// Glaze layers (layer 0 first) and decor pieces; other phases are ignored.
  void SetData(FactoryGamePhase phase, const std::vector<int>& ids);

  /// The mean of the terms of the typed steps the order holds, in [0, 1]; 0 for an order
  /// without typed steps.
  float Compare(const TaskData& task) const;
  /// Layers match position by position over the longer of the two lists; two empty lists match.
  float CompareGlaze(const GlazeStepData& step) const;
  /// How many ordered pieces were made, each made piece answering one ordered piece.
  float CompareDecor(const DecorStepData& step) const;

  std::string ToString() const;

  int DoughColor() const { return _doughColor; }
  int DoughForm() const { return _doughForm; }
  int Filling() const { return _filling; }
  int Strew() const { return _strew; }
  const std::vector<int>& Glaze() const { return _glaze; }
  const std::vector<int>& Decor() const { return _decor; }

 private:
  int _doughColor = 0;
  int _doughForm = 0;
  int _filling = 0;
  std::vector<int> _glaze;
  int _strew = 0;
  std::vector<int> _decor;
};

}  // namespace factory
