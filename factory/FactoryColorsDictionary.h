#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "factory/AbstractData.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryColorsSet.h"

namespace factory {

/// One concrete colour: a colour id in one use.
class FactoryColorData {
 public:
  int ColorId() const { return _colorId; }
  int ColorSet() const { return _colorSet; }
  /// The colour as floats, each byte divided by 255.
  engine::Color Color() const;

  struct Bytes {
    int r = 255, g = 255, b = 255, a = 255;
  };
  int _colorId = 0;
  int _colorSet = 0;
  Bytes _color;
};

void from_json(const nlohmann::json& j, FactoryColorData& d);

/// What each colour looks like in each use, and the names of colours and uses.
/// Loaded once, when made.
class FactoryColorsDictionary {
 public:
  FactoryColorsDictionary();

  /// The first row of that use and colour; null (with an error line) when there is none.
  const FactoryColorData* GetColor(int colorSet, int colorId) const;
  const FactoryColorData* GetColor(FactoryColorsSet set, FactoryColorsId id) const {
    return GetColor(static_cast<int>(set), static_cast<int>(id));
  }
  /// Empty text when the id has no name.
  std::string GetColorNameById(int colorId) const;
  std::string GetColorSetNameById(int colorSetId) const;

  const std::vector<FactoryColorData>& ColorsData() const { return _colorsData; }

 private:
  std::vector<AbstractData> _colorBindings;
  std::vector<AbstractData> _colorSetBindings;
  std::vector<FactoryColorData> _colorsData;
};

}  // namespace factory
